// The script steps a newcomer leans on: a press names why it cannot be made
// (and presses only the object named), waits give up with a clear line, and
// an unknown key lists the key names.

#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "tests/app/AppRunTest.h"
#include "tests/app/ScriptedGameTest.h"

namespace {

using ScriptStepsTest = app_test::ScriptedGameTest;

TEST_F(ScriptStepsTest, APressThatCannotBeMadeSaysWhy) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 click Canvas/Menu/Career\n"
                     "wait scene ingame within 20\n"
                     "after 0.5 click Canvas/EnginButton\n"
                     "wait line controls on within 5\n"         // the controls come up under the tip
                     "after 0 click MobileCarControl/Throttle\n"  // 6
                     "after 1.5 click Tip/Panel\n"
                     "after 1 click Canvas/Pause\n"               // 8: the pause panel, out of sight
                     "after 0 click Canvas/Pause/Retry\n"         // 9: its button
                     "after 0 click Canvas/Win/Buttons/Next\n"    // 10: the win panel is off
                     "after 0 click Canvas/HUD/Timer\n"           // 11: a label
                     "after 0 click Canvas/HUD/Nothing\n"         // 12
                     "after 0 hold Canvas/Pause/Menu 1\n"         // 13
                     "after 0 click Canvas/HUD\n"                 // 14: the HUD's container
                     "after 1 print\n",
                     40))
        << runner.waiting_for();
    const std::string expected[] = {
        "script line 6: cannot press MobileCarControl/Throttle: MobileCarControl/Throttle covered by Tip/Panel",
        "script line 8: cannot press Canvas/Pause: Canvas/Pause hidden (off the screen)",
        "script line 9: cannot press Canvas/Pause/Retry: Canvas/Pause/Retry hidden (off the screen)",
        "script line 10: cannot press Canvas/Win/Buttons/Next: Canvas/Win/Buttons/Next hidden (switched off)",
        "script line 11: cannot press Canvas/HUD/Timer: Canvas/HUD/Timer not pressable (it takes no press)",
        "script line 12: cannot press Canvas/HUD/Nothing: no object Canvas/HUD/Nothing",
        "script line 13: cannot press Canvas/Pause/Menu: Canvas/Pause/Menu hidden (off the screen)",
        "script line 14: cannot press Canvas/HUD: Canvas/HUD not pressable (it takes no press)",
    };
    for (const std::string& line : expected) EXPECT_TRUE(report_has(line)) << line;
    EXPECT_EQ(lines_starting("script line").size(), std::size(expected));
    // Nothing under those centres was pressed instead: the level did not restart or pause.
    EXPECT_EQ(lines_starting("scene ingame").size(), 1u);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(summaries[0].find(" paused no "), std::string::npos) << summaries[0];
}

TEST_F(ScriptStepsTest, AWaitThatIsNotMetFailsTheScriptAfterItsBound) {
    EXPECT_FALSE(play("wait scene Cover\n"
                      "after 0.5 wait line level 1 won within 2.5\n"
                      "print\n",
                      30));
    // play also returns false when its 30 s run out, so this tells a failed wait from a script
    // that is still going.
    EXPECT_TRUE(runner.failed());
    EXPECT_TRUE(report_has("script line 2: waited 2.5 s for line level 1 won; it did not come"));
    EXPECT_TRUE(summaries.empty());
}

TEST(ScriptStepLines, WaitBoundsListsAndKeysAreReadOrRefusedWithAReason) {
    struct Case {
        const char* line;
        bool ok;
        const char* error;  // a part of the error when refused
    };
    // The word within splits a wait into its text and its bound, so a missing text, a missing
    // number, a word in its place and -1 are each refused. The three key Up rows look for three
    // parts of the same message.
    const Case cases[] = {
        {"wait scene ingame within 20", true, ""},
        {"wait line node Tip within 0.5", true, ""},
        {"wait line within 3", false, "within <seconds>"},
        {"wait scene ingame within", false, "within <seconds>"},
        {"wait scene ingame within soon", false, "within <seconds>"},
        {"wait scene ingame within -1", false, "within <seconds>"},
        {"list", true, ""},
        {"after 1 list Canvas/Menu", true, ""},
        {"list Canvas/Menu Canvas/Setting", false, "cannot read"},
        {"key Up", false, "unknown key Up (keys: Escape, Return, Space"},
        {"key Up", false, "UpArrow"},
        {"key Up", false, "A to Z, Alpha0 to Alpha9, F1 to F12"},
    };
    for (const Case& c : cases) {
        busgame::ScriptRunner runner;
        std::string error;
        EXPECT_EQ(runner.load(c.line, error), c.ok) << c.line << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

using ListFlagTest = app_test::AppRunTest;

TEST_F(ListFlagTest, TheRunEndsWithWhatAPlayerCouldPressOnTheTitle) {
    busgame::AppOptions o;
    std::string error;
    // Going through parse checks the flags along with the run they lead to; the folder is set
    // afterwards, straight in the options.
    ASSERT_TRUE(busgame::GameApp::parse({"--seconds", "4", "--list"}, o, error)) << error;
    o.data_dir = dir.string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(busgame::GameApp::run(o), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    const auto listed = out.find("pressable Canvas/Menu/Career button\n");
    EXPECT_NE(listed, std::string::npos) << out;
    EXPECT_NE(out.find("pressable Canvas/Menu/Sound toggle\n"), std::string::npos) << out;
    // Compares positions in the output: the list must be printed before the closing summary.
    EXPECT_LT(listed, out.find("summary scene Cover")) << out;
    // The settings panel is closed: none of its buttons.
    EXPECT_EQ(out.find("pressable Canvas/SettingPanel"), std::string::npos) << out;
}

} // namespace

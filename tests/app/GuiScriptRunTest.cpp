// The immediate-mode GUI from a script: the overlay test scene lists its snow
// switcher's buttons, a script presses them by label and the shots show them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/AppRunTest.h"

namespace app_test {
namespace {

class GuiScriptRunTest : public AppRunTest {};

TEST_F(GuiScriptRunTest, TheSnowSwitchersButtonsAreListedPressedAndPictured) {
    busgame::AppOptions o;
    o.seconds = 30;
    o.data_dir = dir.string();
    // The shipped script, and a press of a button the switcher does not have.
    std::ifstream shipped("content/scripts/snow_switcher.txt");
    const std::string script = (dir / "snow_switcher.txt").string();
    std::ofstream(script) << std::string(std::istreambuf_iterator<char>(shipped), {}) << "after 0.5 gui NoSuchButton\n";
    o.script = script;
    testing::internal::CaptureStdout();
    busgame::GameApp::run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char* label : {"Blizzard", "FastSnow", "FluffySnow", "Close"})
        EXPECT_NE(out.find(std::string("pressable gui ") + label + " button"), std::string::npos) << label << "\n" << out;
    EXPECT_NE(out.find("cannot press GUI button NoSuchButton: no such button on the screen"), std::string::npos) << out;
    EXPECT_EQ(out.find("cannot press GUI button Blizzard"), std::string::npos) << out;
    bool found = false;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        found |= e.path().filename() == "blizzard.png";
    EXPECT_TRUE(found);
}

} // namespace
} // namespace app_test

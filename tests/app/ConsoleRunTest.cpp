// The developer console, played from the shipped script and from the flags.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "tests/app/AppRunTest.h"

namespace {

// Both tests judge the game by the text it prints: one plays a script through the fixture's run
// helper, the other checks the flag parser, then starts the game itself and keeps its exit code.
class ConsoleRunTest : public app_test::AppRunTest {};

TEST_F(ConsoleRunTest, TheScriptOpensTheConsoleAndAddsCoinsThroughADevelopmentCommand) {
    const std::string out = run(20, "content/scripts/console_coins.txt");
    // A fresh data folder starts with 500 coins, so adding 250 gives 750.
    EXPECT_NE(out.find("coins +250 (console) now 750"), std::string::npos) << out;
    EXPECT_NE(out.find("summary scene Cover paused no dialog none level 1 coins 750"), std::string::npos) << out;
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
}

TEST_F(ConsoleRunTest, TestScenesAreOnlyReachedByTheirFlagAndTypingNeedsAFocusedField) {
    busgame::AppOptions o;
    std::string error;
    EXPECT_TRUE(busgame::GameApp::parse({"--test-scene", "TestPathLog"}, o, error)) << error;
    EXPECT_TRUE(o.dev);
    // A name with a path in it is refused, and the error repeats it as typed.
    EXPECT_FALSE(busgame::GameApp::parse({"--test-scene", "../Cover"}, o, error));
    EXPECT_EQ(error, "no test scene ../Cover");
    const std::filesystem::path script = dir / "type.txt";
    // The temporary stream closes when this statement ends, so the script is on disk before the
    // run reads it.
    std::ofstream(script) << "after 0.5 type AddCoins 5\n";
    busgame::AppOptions r;
    r.seconds = 5;
    r.data_dir = dir.string();
    r.script = script.string();
    testing::internal::CaptureStdout();
    const int code = busgame::GameApp::run(r);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(code, 0);
    EXPECT_NE(out.find("script line 1: no text field has the focus"), std::string::npos) << out;
}

} // namespace

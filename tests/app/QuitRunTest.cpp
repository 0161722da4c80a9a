// Quitting from the title's exit dialog ends the run cleanly with its closing
// summary, although the script still waits for a level.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class QuitRunTest : public app_test::AppRunTest {};

TEST_F(QuitRunTest, LeavingTheGameEndsTheRunWithItsSummary) {
    std::string script = (dir / "quit.txt").string();
    std::ofstream(script) << "wait scene Cover\n"
                             "after 0.5 key Escape\n"
                             "after 0.5 click ExitGame/Panel/Yes\n"
                             "wait scene ingame\n";
    std::string out = run(20, script);
    EXPECT_NE(out.find("scene Cover at "), std::string::npos) << out;
    EXPECT_EQ(out.find("scene ingame at "), std::string::npos) << out;
    EXPECT_NE(out.find("summary scene Cover"), std::string::npos) << out;
}

} // namespace

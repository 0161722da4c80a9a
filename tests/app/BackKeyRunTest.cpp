// The back key (Escape, the phone's back button) in every scene with a way
// back: the help screen and the level list go back to the title, the level
// pauses and resumes, and the title opens its exit dialog.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ScriptedGameTest.h"

namespace {

using BackKeyRunTest = app_test::ScriptedGameTest;

TEST_F(BackKeyRunTest, HelpAndTheLevelListStepBackToTheTitle) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 click Canvas/Menu/Help\n"
                     "wait scene Help within 5\n"
                     "after 0.5 key Escape\n"
                     "wait scene Cover within 5\n"
                     "after 0.5 click Canvas/Menu/Help\n"
                     "wait scene Help within 5\n"
                     "after 0.5 click Canvas/HelpPanel/Play\n"
                     "wait scene LevelSelect within 5\n"
                     "after 0.5 key Escape\n"
                     "wait scene Cover within 5\n",
                     40))
        << runner.waiting_for();
    EXPECT_EQ(lines_starting("scene Cover at").size(), 3u);
}

TEST_F(BackKeyRunTest, InTheLevelItPausesAndResumes) {
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) +
                         "after 1 key Escape\n"
                         "wait line paused within 2\n"
                         "after 1 print\n"
                         "after 0 key Escape\n"
                         "wait line resumed within 2\n"
                         "after 0.5 print\n",
                     40))
        << runner.waiting_for();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_NE(summaries[0].find(" paused yes "), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[1].find(" paused no "), std::string::npos) << summaries[1];
}

TEST_F(BackKeyRunTest, OnTheTitleItOpensTheExitDialogUntilItIsClosed) {
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 key Escape\n"
                     "wait line dialog ExitGame opened within 2\n"
                     "after 0.5 print\n"
                     "after 0 click ExitGame/Panel/No\n"
                     "wait line dialog ExitGame closed within 2\n"
                     "after 0.5 print\n",
                     20))
        << runner.waiting_for();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_NE(summaries[0].find(" dialog ExitGame"), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[1].find(" dialog none"), std::string::npos) << summaries[1];
}

} // namespace

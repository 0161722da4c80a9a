#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "services/rateme/RatemeLevelHandler.h"
#include "support/EngineTest.h"
#include "ui/dialogs/MessageBox.h"

namespace {

class RatemeLevelHandlerTest : public testing_support::EngineTest {
protected:
    RatemeLevelHandlerTest() { content::register_content(engine()); }
    RatemeLevelHandler* handler() { return RatemeLevelHandler::GetInstance(); }
    // Wins a level and counts how often its action ran.
    void win(const std::string& level) {
        handler()->CompleteLevel(level, [this, level] { ran.push_back(level); });
    }
    MessageBox* open_box() { return engine::find_object_of_type<MessageBox>(); }
    std::vector<std::string> ran;
};

TEST_F(RatemeLevelHandlerTest, ActionRunsAtOnceWhileNotDueAndAfterNoWhenAsked) {
    win("1");
    win("2");
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(open_box(), nullptr);
    win("3");
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2"}));
    MessageBox* box = open_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->text(), "Are you enjoying City Bus Driver ?");
    step();
    ASSERT_TRUE(engine::UiTestDriver::click(*box->noButton->game_object()));
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(engine::prefs().get_string("Rateme_nowLevel"), "1,2,3");
}

} // namespace

// The level's flying gift as the game builds it: its fuel reward shows a
// "+ 100%" that rises and fades before the fuel is given with its sound.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/FlyingGiftUi.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "services/ads/FlyRewards.h"
#include "support/EngineTest.h"

namespace {

// The tank starts at 40 of 100, so the reward has room to show: the fuel must read 40 during the
// flight and 100 after it.
const char* const kUser = R"({
  "UserData": { "_schema": "UserData", "money": 0, "nowlevel": 1, "gameOil": 40.0, "MaxOil": 100.0,
                "nowcar": "car1", "nowScene": "scene1" }
})";

class FlyingGiftContentTest : public testing_support::EngineTest {
protected:
    // The user data and the audio manager are in place before the gift is built, and the step lets
    // the new objects start before a test looks at them.
    FlyingGiftContentTest() {
        engine().resources().register_text("game_data", kUser);
        engine::GameObject::create("AudioManager")->add_component<engine::AudioManager>();
        content::build_flying_gift();
        step();
    }
    // Counts the plays recorded so far without clearing them, so the second reward in a test is
    // expected to bring the count to 2.
    static int played(const std::string& group) {
        int n = 0;
        for (const auto& r : engine::AudioManager::played()) n += r.group == group;
        return n;
    }
    // Looks the copy up anew on each call, so a null result shows that the text has been removed.
    static engine::GameObject* flight() { return engine::GameObject::find("/GiftCanvas/FuelReward(Clone)"); }
};

TEST_F(FlyingGiftContentTest, TheFuelRewardFliesItsPercentBeforeTheFuelAndSound) {
    engine::GameObject* canvas = engine::GameObject::find("/GiftCanvas");
    ASSERT_TRUE(canvas);
    engine::Transform* label = canvas->transform()->find("FuelReward");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->game_object()->active_self()) << "no reward text stands on the screen before a gift pays";
    auto* table = engine::GameObject::find("/GiftCanvas/FlyGift")->get_component<FlyRewards>();
    ASSERT_TRUE(table);
    auto user = Main::Sington()->GetUserData();

    table->InvokeRandomAction();
    step();
    engine::GameObject* copy = flight();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->active_in_hierarchy());
    EXPECT_EQ(copy->get_component<engine::Text>()->text(), "+ 100%");
    const float start = copy->transform()->position().y;
    // Half a second falls within the flight: the text has already risen by more than 10, but
    // neither fuel nor sound has come.
    run_for(0.5);
    EXPECT_GT(copy->transform()->position().y, start + 10) << "the text rises";
    EXPECT_FLOAT_EQ(user->gameOil(), 40) << "given when the text has flown";
    EXPECT_EQ(played("GetReward"), 0);

    // This makes 1.7 s in all since the gift paid, the same time the second reward is given below.
    // The fuel stops at MaxOil, 100.
    run_for(1.2);
    EXPECT_FLOAT_EQ(user->gameOil(), 100);
    EXPECT_EQ(played("GetReward"), 1);
    EXPECT_FALSE(flight()) << "the flown text is gone";

    // A full tank is given nothing, but the text and the sound still come.
    table->InvokeRandomAction();
    // One step is enough for the new copy to appear, even though the tank is full.
    step();
    EXPECT_TRUE(flight());
    run_for(1.7);
    EXPECT_EQ(played("GetReward"), 2);
}

} // namespace

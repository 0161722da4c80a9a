// The flying gift's reward table: slices by weight, the first reward given
// once per device, and the game's fuel reward credited after its animation
// through the fuel singleton.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/FlyingGiftUi.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/GetRewardAnim.h"
#include "garage/OilAdder.h"
#include "services/ads/FlyRewards.h"
#include "services/ads/FlyRewardsDemo.h"
#include "support/EngineTest.h"

namespace {

// The tank starts at 40 of 100, so a fuel reward shows as a clear rise and its upper limit can be
// tested too.
const char* const kUser = R"({
  "UserData": { "_schema": "UserData", "money": 0, "nowlevel": 1, "gameOil": 40.0, "MaxOil": 100.0,
                "nowcar": "car1", "nowScene": "scene1" }
})";

// Each test gets an empty reward table on its own object; the engine owns the component and the
// fixture only keeps a pointer to it.
class FlyRewardsTest : public testing_support::EngineTest {
protected:
    FlyRewardsTest() {
        // Registered before anything asks for the user data, which is read from this resource.
        engine().resources().register_text("game_data", kUser);
        table = engine::GameObject::create("Gift")->add_component<FlyRewards>();
    }
    int CountPlayed(const std::string& group) {
        int n = 0;
        // The comparison adds 1 for a play of the group and 0 otherwise. The list covers the whole
        // test, so later checks expect running totals.
        for (const auto& r : engine::AudioManager::played()) n += r.group == group;
        return n;
    }
    FlyRewards* table = nullptr;
    std::vector<std::string> paid;
};

TEST_F(FlyRewardsTest, EachEntryOwnsASliceAsWideAsItsShare) {
    table->AddActionList([this] { paid.push_back("coins"); }, 1);
    table->AddActionList([this] { paid.push_back("fuel"); }, 3);
    ASSERT_EQ(table->actionRateList.size(), 2u);
    // With weights 1 and 3 the total is 4, so the first slice runs from 0 to 1/4 and the second
    // from 1/4 to 1. x is the start of a slice and y its end.
    EXPECT_FLOAT_EQ(table->actionRateList[0].y, 0.25f);
    EXPECT_FLOAT_EQ(table->actionRateList[1].x, 0.25f);
    struct Case {
        float r;
        int index;
    } cases[] = {{0.0f, 0}, {0.2499f, 0}, {0.25f, 1}, {0.999f, 1}, {1.0f, -1}};
    // A slice includes its start but not its end: 0.25 already belongs to the second entry, and
    // 1.0 lies in no slice and gives -1.
    for (const auto& c : cases) EXPECT_EQ(table->ActionIndexAt(c.r), c.index) << c.r;
    // Many draws: every one pays, about a quarter of them coins.
    for (int i = 0; i < 400; ++i) table->InvokeRandomAction();
    ASSERT_EQ(paid.size(), 400u);
    long coins = std::count(paid.begin(), paid.end(), "coins");
    // About 100 of 400 draws should be coins, with a standard deviation near 8.7. The limits lie
    // 40 away on either side, wide enough that chance alone will hardly ever fail the test.
    EXPECT_GT(coins, 60);
    EXPECT_LT(coins, 140);
    EXPECT_FALSE(log().contains("Null Action"));
}

TEST_F(FlyRewardsTest, ATableWithoutWeightPaysNothing) {
    table->InvokeRandomAction();
    EXPECT_TRUE(log().contains("Null Action"));
    // An entry with weight 0 is in the list but the total stays 0, so there is no slice to draw
    // from and the outcome is the same as for an empty table.
    table->AddActionList([this] { paid.push_back("x"); }, 0);
    table->InvokeRandomAction();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(log().count("Null Action"), 2);
}

TEST_F(FlyRewardsTest, TheFirstRewardIsGivenOncePerDevice) {
    // Gives both rewards a different word, so the order in paid tells which path each call took.
    auto setUp = [this](FlyRewards* t, bool onlyOnce) {
        t->onlyFirstGiftReward = onlyOnce;
        t->firstRewardAction = FlyRewards::ActionConfigure([this] { paid.push_back("first"); }, 1);
        t->AddActionList([this] { paid.push_back("drawn"); }, 1);
    };
    setUp(table, true);
    table->InvokeRandomAction();
    table->InvokeRandomAction();
    // The first reward takes the place of the draw in that call; it is not paid on top of it.
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "drawn"}));
    // This stored value is the mark for the device, and it outlives the component that set it.
    EXPECT_EQ(engine().prefs().get_int("GiftFlyRewardFirstReward"), 1);

    // Given already on this device: the draw happens in the same call.
    paid.clear();
    // A new component has no memory of its own, so only the stored mark can tell it that the first
    // reward was given.
    auto* again = engine::GameObject::create("Gift2")->add_component<FlyRewards>();
    setUp(again, true);
    again->InvokeRandomAction();
    EXPECT_EQ(paid, std::vector<std::string>{"drawn"});

    // Not only once: every component life gives it first.
    paid.clear();
    auto* every = engine::GameObject::create("Gift3")->add_component<FlyRewards>();
    // The mark from above is still 1, so this also shows that it is ignored when
    // onlyFirstGiftReward is off.
    setUp(every, false);
    every->InvokeRandomAction();
    every->InvokeRandomAction();
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "drawn"}));
}

TEST_F(FlyRewardsTest, TheGamesTableFillsTheTankAfterTheAnimation) {
    auto* go = engine::GameObject::create("Rewards");
    // Kept inactive until all fields are wired, because the component uses them when it starts,
    // filling the table and hiding the animation.
    go->set_active(false);
    auto* demo = go->add_component<FlyRewardsDemo>();
    demo->FlyRewardsAciton = table;
    demo->oilText = engine::GameObject::create("OilText", go->transform())->add_component<engine::Text>();
    demo->oilRewardAnim = engine::GameObject::create("OilAnim", go->transform())->add_component<GetRewardAnim>();
    demo->oilRewardAnim->animTime = 1.0f;
    demo->oilSoundEffect = "Fuel";
    go->set_active(true);
    step();
    EXPECT_FALSE(demo->oilRewardAnim->game_object()->active_self()) << "hidden at start";
    ASSERT_EQ(table->actionList.size(), 1u);
    // A single entry owns the whole range from 0 to 1 whatever its weight, so the random draws
    // below always give the fuel.
    EXPECT_FLOAT_EQ(table->actionList[0].weight, 100);

    auto user = Main::Sington()->GetUserData();
    table->InvokeRandomAction();
    EXPECT_EQ(demo->oilText->text(), "+ 100%");
    EXPECT_FLOAT_EQ(user->gameOil(), 40) << "credited once the animation has run";
    // Longer than the animTime of 1.0 s set above, so the credit at the end of the animation has
    // been made.
    run_for(1.2);
    // From 40 of 100 there is room for only 60 more, even though the text promises 100%.
    EXPECT_FLOAT_EQ(user->gameOil(), 100) << "up to the tank's size";
    EXPECT_EQ(CountPlayed("Fuel"), 1);
    // Through the fuel singleton, made on first use, which the gauges read.
    ASSERT_TRUE(OilAdder::sington);
    EXPECT_EQ(OilAdder::sington->game_object()->name(), "OilAdderSington");
    EXPECT_TRUE(OilAdder::sington->OilIsFull());

    // A full tank gets nothing, but the animation and its sound still play.
    table->InvokeRandomAction();
    run_for(1.2);
    EXPECT_FLOAT_EQ(user->gameOil(), 100);
    EXPECT_EQ(CountPlayed("Fuel"), 2);
}

// The level's own gift shows its fuel as "+ 100%" flying off before the tank
// fills with the "Buy" sound.
TEST_F(FlyRewardsTest, TheLevelsGiftShowsItsFuelFlyingBeforeTheTankFills) {
    content::build_flying_gift();
    step();
    auto* demo = engine::find_object_of_type<FlyRewardsDemo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(demo->oilText && demo->oilRewardAnim);
    // The scene builds its own table, so the draw goes through the one its component refers to;
    // the fixture's table stays empty and plays no part here.
    demo->FlyRewardsAciton->InvokeRandomAction();
    EXPECT_EQ(demo->oilText->text(), "+ 100%");
    EXPECT_EQ(demo->oilRewardAnim->Flying(), 1);
    auto user = Main::Sington()->GetUserData();
    // Checked while the text is still flying, to show that the credit waits for the end of the
    // animation.
    EXPECT_FLOAT_EQ(user->gameOil(), 40);
    // Takes the duration from the scene's own component, so the test holds if the scene is given
    // another one; the extra 0.2 s lets the end be processed.
    run_for(demo->oilRewardAnim->animTime + 0.2);
    EXPECT_FLOAT_EQ(user->gameOil(), 100);
    EXPECT_EQ(CountPlayed("Buy"), 1);
}

} // namespace

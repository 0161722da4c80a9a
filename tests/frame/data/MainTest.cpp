// The game-data store: the singleton, the shared user row, level keys, coins
// and the stock of unlock items, and progress kept across a restart.

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/DataTable.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UserDataData.h"
#include "tests/frame/data/GameDataFixture.h"

using gamedata_test::GameDataTest;

namespace {
// Looks the row up anew and overwrites its stock and price, so a case does not depend on what an
// earlier one left. The row belongs to the table above, where it starts with a stock of 3 and a
// price of 100.
std::shared_ptr<UnLockItemData> unlock_item(int goodCount, int coin) {
    auto item = DataExtensions::TryGetCustom<UnLockItemData>("carUnlock1");
    item->set_goodCount(goodCount);
    item->set_coin(coin);
    return item;
}
// Goes through the store on each call, so it reads the shared user row even after a restart or
// after the row was replaced.
int money() { return Main::Sington()->GetUserData()->money(); }
} // namespace

TEST_F(GameDataTest, SingtonMakesOnePersistentStore) {
    // Has to come before the first Sington call, since that call creates the store.
    EXPECT_FALSE(Main::mainSington);
    Main* data_store = Main::Sington();
    ASSERT_NE(data_store, nullptr);
    EXPECT_EQ(data_store->name(), "Main");
    EXPECT_EQ(Main::Sington(), data_store);
    EXPECT_EQ(engine().find_objects_of_type<Main>().size(), 1u);
    EXPECT_TRUE(engine::data_table().loaded()) << "creating the store loads the game data";

    // An ordinary scene load replaces the open scene and its objects; the store has to outlive it
    // under the same address.
    engine().scenes().add_to_build_list("Garage", [](engine::Scene&) {});
    engine().scenes().load_scene("Garage");
    step();
    EXPECT_TRUE(Main::mainSington);
    EXPECT_EQ(Main::Sington(), data_store);

    // A second copy destroys its own object.
    engine::Ref<engine::GameObject> second = engine::GameObject::create("Second");
    // The copy is gone after one step, and the Ref then tests false instead of dangling. The first
    // store stays the one in use.
    second->add_component<Main>();
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Main::Sington(), data_store);

    // Once its object is gone, the next call makes a new store with an empty cache.
    data_store->GetUserData();
    engine::destroy(data_store->game_object());
    step();
    EXPECT_FALSE(Main::mainSington);
    Main* next = Main::Sington();
    EXPECT_NE(next, nullptr);
    // The old store's cache was filled just before its object was destroyed, so a null here shows
    // that the cached row was not carried over.
    EXPECT_EQ(next->_userData, nullptr);
}

TEST_F(GameDataTest, SingtonUsesAStoreInTheSceneOrTheTemplate) {
    // The tag is set nowhere else, so finding it on the result proves that the object was built
    // from the template and not from scratch.
    engine().resources().register_template("Main", [](engine::GameObject& root) {
        root.set_tag("FromTemplate");
        root.add_component<Main>();
    });
    Main* made = Main::Sington();
    EXPECT_EQ(made->name(), "Main");
    EXPECT_EQ(made->tag(), "FromTemplate");
    EXPECT_EQ(engine().find_objects_of_type<Main>().size(), 1u);

    // The store made above would otherwise be returned again, and the search for one placed in the
    // scene would not be reached.
    restart_engine();
    engine::GameObject* placed = engine::GameObject::create("SceneStore");
    Main* in_scene = placed->add_component<Main>();
    // Asked before any step, so a placed store is found even ahead of its first frame. The count
    // of one below shows that no second store was made beside it.
    EXPECT_EQ(Main::Sington(), in_scene);
    EXPECT_EQ(engine().find_objects_of_type<Main>().size(), 1u);
}

TEST_F(GameDataTest, UserRowIsSharedForTheWholeRun) {
    auto user = Main::Sington()->GetUserData();
    ASSERT_TRUE(user);
    EXPECT_EQ(Main::Sington()->GetUserData(), user);
    user->set_money(1234);
    // A write through the pointer held here shows up through a separate call to the store, because
    // both reach the same row object.
    EXPECT_EQ(money(), 1234);
    // A cached row whose key was emptied is looked up again.
    user->set_Key("");
    auto fresh = Main::Sington()->GetUserData();
    EXPECT_NE(fresh, user);
    EXPECT_EQ(fresh->Key(), "UserData");
    // The new row object reads 1234 and not the 400 of the game data, so the value came from the
    // save that set_money wrote.
    EXPECT_EQ(fresh->money(), 1234);
}

TEST_F(GameDataTest, LevelKeyFollowsTheChosenMap) {
    struct Case {
        const char* nowScene;
        const char* key;
        const char* showName;
    };
    // Only the exact text "scene1" yields the plain key. The other names tried, including the
    // empty one and "Scene1" with a capital, yield the "scene2" prefix: level 3 becomes
    // "scene2level3".
    const Case cases[] = {{"scene1", "level3", "Level 3"},
                          {"scene2", "scene2level3", "Harbour 3"},
                          {"scene4", "scene2level3", "Harbour 3"},
                          {"", "scene2level3", "Harbour 3"},
                          {"Scene1", "scene2level3", "Harbour 3"}};
    Main* data_store = Main::Sington();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nowScene);
        // The scene name is set on the shared user row, which is where the store reads it, so the
        // next key already follows it.
        data_store->GetUserData()->set_nowScene(c.nowScene);
        EXPECT_EQ(data_store->GetLevelKey(3), c.key);
        auto level = data_store->GetNowLevelData(3);
        EXPECT_EQ(level->Key(), c.key);
        EXPECT_EQ(level->showName(), c.showName);
        EXPECT_NE(data_store->GetNowLevelData(3), level) << "looked up anew";
    }
}

TEST_F(GameDataTest, ThereIsNoLevelRowPastTheLastLevel) {
    Main* data_store = Main::Sington();
    data_store->GetUserData()->set_nowScene("scene1");
    EXPECT_TRUE(data_store->GetNowLevelData(3));
    // The table holds level3 but neither level999 nor level0. A key without a row gives a null
    // pointer, which callers must check before use.
    EXPECT_EQ(data_store->GetNowLevelData(999), nullptr);
    EXPECT_EQ(data_store->GetNowLevelData(0), nullptr);
}

TEST_F(GameDataTest, EarningAndPayingCoins) {
    EXPECT_EQ(money(), 400);
    // The count is taken after money() has created the store and loaded the data, so writes made
    // by that set-up do not blur the comparison.
    int writes = store().writes;
    Main::EarnMoney(0);
    EXPECT_EQ(store().writes, writes) << "no change, no write";
    ASSERT_EQ(engine::AudioManager::played().size(), 1u) << "but the sound still plays";
    EXPECT_EQ(engine::AudioManager::played()[0].group, "Buy");
    EXPECT_EQ(engine::AudioManager::played()[0].volume, 1.0f);

    Main::EarnMoney(250);
    EXPECT_EQ(money(), 650);
    EXPECT_EQ(engine::prefs().get_int("UserData_money"), 650);
    // Holding exactly the price is enough: 650 covers 650 but not 651. The overload for an unlock
    // item compares with its coin value in the same way.
    EXPECT_TRUE(Main::CheckEnoughtMoney(650));
    EXPECT_FALSE(Main::CheckEnoughtMoney(651));
    EXPECT_TRUE(Main::CheckEnoughtMoney(unlock_item(3, 650)));
    EXPECT_FALSE(Main::CheckEnoughtMoney(unlock_item(3, 651)));

    // A spend larger than the balance stops at zero, on the screen and in the
    // save alike, and says so; a later earning counts from zero.
    Main::PayMoeny(1000, false);
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(engine::prefs().get_int("UserData_money"), 0);
    EXPECT_TRUE(log().contains("a spend of 1000 coins is more than the 650 held"));
    Main::AdjustMoney(-1, false);
    EXPECT_EQ(money(), 0);
    // Counts from zero, giving 350. Had the debt been kept, the sum would be 650 - 1000 - 1 + 350
    // = -1.
    Main::AdjustMoney(350, true);
    EXPECT_EQ(money(), 350);

    // Sums beyond the int range stop at its ends.
    Main::EarnMoney(std::numeric_limits<int>::max());
    Main::EarnMoney(10);
    EXPECT_EQ(money(), std::numeric_limits<int>::max());
    // Paying a negative amount earns it. The smallest int is the hard case, as its positive
    // counterpart 2147483648 does not fit an int and so cannot be had by plain negation.
    Main::PayMoeny(std::numeric_limits<int>::min());
    EXPECT_EQ(money(), std::numeric_limits<int>::max());
}

TEST_F(GameDataTest, BuySoundPlaysOnlyWhenAsked) {
    Main::EarnMoney(10, false);
    Main::PayMoeny(10, false);
    // An unlimited item at price 0 changes neither balance nor stock, which leaves the sound as
    // the one effect to look for.
    Main::PayMoeny(unlock_item(-1, 0), false);
    EXPECT_TRUE(engine::AudioManager::played().empty());
    // Without the second argument the sound is on. The three calls here and the explicit
    // AdjustMoney make the four sounds expected below.
    Main::EarnMoney(10);
    Main::PayMoeny(10);
    Main::PayMoeny(unlock_item(-1, 0));
    Main::AdjustMoney(5, true);
    EXPECT_EQ(engine::AudioManager::played().size(), 4u);
    for (const auto& played : engine::AudioManager::played()) EXPECT_EQ(played.group, "Buy");
}

TEST_F(GameDataTest, PayingForAnItemTakesOneFromItsStock) {
    struct Case {
        int goodCount, after;
        bool sold_out_line, saved;
    };
    // A stock above zero drops by one and is saved. At -1, the unlimited mark, it stays and
    // nothing is written. At 0 or -4 it also stays, and the sold-out line is logged.
    const Case cases[] = {{3, 2, false, true}, {1, 0, false, true}, {-1, -1, false, false}, {0, 0, true, false},
                          {-4, -4, true, false}};
    // The five cases cost 100 each, so 1400 coins cover them. With too few, the balance would stop
    // at zero and the check for exactly 100 less would fail.
    Main::EarnMoney(1000, false);  // enough for every case
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goodCount);
        auto item = unlock_item(c.goodCount, 100);
        engine().log().clear();
        // Clears the count that unlock_item or the previous case may have saved. Otherwise the
        // has_value check below could find that entry and not one written by the payment.
        store().remove("carUnlock1_goodCount");
        int before = money();
        Main::PayMoeny(item);
        // The price is taken in every case, the sold-out ones included: PayMoeny does not refuse a
        // sale, so a caller has to check the stock beforehand.
        EXPECT_EQ(money(), before - 100);
        EXPECT_EQ(item->goodCount(), c.after);
        EXPECT_EQ(log().has(engine::LogLevel::Info, "carUnlock1 --> Good have been sell out. Shouldn't be sell again"),
                  c.sold_out_line);
        EXPECT_EQ(store().get("carUnlock1_goodCount").has_value(), c.saved);
        if (c.saved) EXPECT_EQ(engine::prefs().get_int("carUnlock1_goodCount"), c.after);
    }
}

TEST_F(GameDataTest, SellingUnlockItems) {
    // The null pointer is typed because SellUnlockItems is also called with car and item rows, and
    // a bare nullptr would not say which is meant. It logs an error and returns.
    Main::SellUnlockItems(std::shared_ptr<UnLockItemData>());
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "UnLockItemData Item is null"));

    // Through a row that has an unlock item: only that row's object changes.
    auto car = DataExtensions::TryGetCustom<CarData>("car1");
    auto earlier = DataExtensions::TryGetCustom<UnLockItemData>("carUnlock1");
    Main::SellUnlockItems(car);
    EXPECT_EQ(car->unLockItem()->goodCount(), 2);
    EXPECT_EQ(earlier->goodCount(), 3);
    // The object fetched earlier keeps its 3, while a new lookup reads 2: the sale reached the
    // save, but not row objects already handed out. Hold on to the right object or look it up
    // again.
    EXPECT_EQ(DataExtensions::TryGetCustom<UnLockItemData>("carUnlock1")->goodCount(), 2);
    Main::SellUnlockItems(DataExtensions::TryGetCustom<ItemData>("car1_Paint1"));  // unlimited
    EXPECT_EQ(DataExtensions::TryGetCustom<UnLockItemData>("carPaintUnlock")->goodCount(), -1);

    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces after it carry no type. Of the counts tried, 0 alone is unavailable.
    for (auto [count, available] : {std::pair{-1, true}, {0, false}, {1, true}, {7, true}, {-3, true}}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Main::CheckUnlockItemsAvailable(unlock_item(count, 100)), available);
    }
}

TEST_F(GameDataTest, RowsAndKeysThroughTheStore) {
    Main* data_store = Main::Sington();
    auto cars = data_store->GetAllCars();
    // Rows come in file order, not sorted by number or key.
    EXPECT_EQ(DataExtensions::GetKeysList(cars), (std::vector<std::string>{"car7", "car8", "car1"}));
    // Compares addresses, not contents: both calls must hand out a reference to one and the same
    // key list, without a copy.
    EXPECT_EQ(&data_store->GetKeysBySchema("Car"), &DataExtensions::GetKeysList("Car"));
    EXPECT_TRUE(data_store->GetKeysBySchema("Nothing").empty());
    auto items = data_store->GetAnyData<ItemData>("Item");
    EXPECT_EQ(DataExtensions::GetKeysList(items),
              (std::vector<std::string>{"car1_Paint1", "car1_Paint2", "car1_Wheel1"}));
    EXPECT_TRUE(data_store->GetAnyData<ItemData>("Nothing").empty());
    ASSERT_NE(data_store->GetGameDate(), nullptr);
    EXPECT_TRUE(data_store->GetGameDate()->contains("UserData"));
}

TEST_F(GameDataTest, ProgressSurvivesARestart) {
    const auto db = (data_dir() / "prefs.db").string();
    // The file-backed store has to be in place before the first change, or the coins would be
    // saved elsewhere and be lost to the second half of the test.
    engine().prefs().set_store(std::make_unique<engine::SqlitePrefsStore>(db));
    Main::EarnMoney(250, false);
    auto car = DataExtensions::TryGetCustom<CarData>("car7");
    car->set_isunlock(true);
    car->set_nowpaint(DataExtensions::TryGetCustom<ItemData>("car1_Paint2"));
    DataExtensions::TryGetCustom<ItemData>("car1_Paint2")->set_paintcolor({0.2f, 0.4f, 0.6f, 1});

    restart_engine();
    // The fixture's constructor registered its text with the previous engine. The new one needs
    // the text, and the store on the same database file, before the first lookup loads the data.
    engine().resources().register_text("game_data", gamedata_test::kGameData);
    engine().prefs().set_store(std::make_unique<engine::SqlitePrefsStore>(db));
    EXPECT_FALSE(Main::mainSington);
    // 400 from the game data plus the 250 earned, now read back from the file.
    EXPECT_EQ(money(), 650);
    auto again = DataExtensions::TryGetCustom<CarData>("car7");
    EXPECT_TRUE(again->isunlock());
    // The game data gives car7 the paint car1_Paint1, so this key can only come from the save. The
    // colour is checked with a small tolerance, as it is a float that went through storage.
    EXPECT_EQ(again->nowpaint()->Key(), "car1_Paint2");
    EXPECT_NEAR(again->nowpaint()->paintcolor().g, 0.4f, 1e-6f);
    // A car that was not touched keeps its game-data state, so the saved unlock belongs to car7
    // alone.
    EXPECT_FALSE(DataExtensions::TryGetCustom<CarData>("car8")->isunlock());
}

TEST_F(GameDataTest, GameDataWithoutTheUserRowSaysSo) {
    // Replaces the fixture's text before the first Sington call, which loads the table and reports
    // the absent row.
    use_game_data(R"({ "level1": { "_schema": "LevelData", "isunlock": true } })");
    Main::Sington();
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Game data \"game_data\" has no user row \"UserData\"; the "
                                                   "player's coins and level come from the save alone"));
}

// Purchases and rewards in the shipped garage played on a store that stops
// after each of their writes in turn (N = 0, 1, ...), as a killed app would,
// then a restart: the coins are always the old ones with nothing given, or
// the old ones plus what the play earned (minus what it paid) with the item
// given; never paid twice, never lost.

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/os/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UserDataData.h"
#include "garage/Garage.h"
#include "garage/lottery/LotteryReward.h"
#include "support/EngineTest.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"

namespace {

using Orvane::Widget::WidgetName;

class SaveKillTest : public testing_support::EngineTest {
protected:
    // A play from a sound state: `setup` brings the game to the moment before
    // the play (not counted), `play` is what the player does, `check` looks at
    // the game after the restart and answers whether the play was kept.
    struct Play {
        std::function<void()> setup;
        std::function<void()> play;
        std::function<bool()> check;
    };

    void Boot() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
        if (!game_data_.empty()) engine().resources().register_text("game_data", game_data_);
        engine().clock().set(2026, 4, 10, 9);
    }
    void FreshStart() {
        store().fail_after = -1;
        store().clear();
        restart_engine();
        Boot();
    }
    void Restart() {
        restart_engine();
        store().fail_after = -1;
        Boot();
    }
    void Open() {
        engine().scenes().load_scene("Garage");
        run_frames(20);
    }
    void PopAll() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        while (manager && manager->nowStackSize() > 0) manager->Pop();
        run_frames(20);
    }
    WidgetName Top() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        auto* top = manager ? manager->GetTopWidget() : nullptr;
        return top ? top->Id() : WidgetName::None;
    }
    bool Click(const std::string& path) { return engine::UiTestDriver::click(path); }
    static std::shared_ptr<UserDataData> User() { return Main::Sington()->GetUserData(); }
    static int Coins() { return User() ? User()->money() : -1; }
    static std::shared_ptr<CarData> Car(const std::string& key) { return DataExtensions::TryGetCustom<CarData>(key); }
    static std::shared_ptr<ItemData> Item(const std::string& key) { return DataExtensions::TryGetCustom<ItemData>(key); }

    // The shipped game data with some rows changed.
    void UseGameData(const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in("content/resources/game_data.json");
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(in);
        nlohmann::json plain = data;
        change(plain);
        for (auto& [key, value] : plain.items()) data[key] = value;
        game_data_ = data.dump();
    }

    // Plays once in full (it must be kept and make writes), then once for
    // each N with the store stopping after the play's N-th write.
    void KillAtEveryWrite(const Play& p) {
        FreshStart();
        p.setup();
        const int before = store().writes;
        p.play();
        const int writes = store().writes - before;
        ASSERT_GT(writes, 0);
        Restart();
        ASSERT_TRUE(p.check()) << "the play in full was not kept";
        int kept = 0;
        for (int n = 0; n <= writes; ++n) {
            SCOPED_TRACE(testing::Message() << "the store stops after write " << n << " of " << writes);
            FreshStart();
            p.setup();
            store().fail_after = store().writes + n;
            p.play();
            Restart();
            if (p.check()) ++kept;
        }
        // Stopped before its first write the play is lost as a whole, and with
        // all its writes it is kept.
        EXPECT_GE(kept, 1);
        EXPECT_LE(kept, writes);
    }

    std::string game_data_;
};

TEST_F(SaveKillTest, AVehicleBoughtWithCoinsIsPaidAndGivenTogether) {
    KillAtEveryWrite({[&] {
                          Open();
                          User()->set_money(3000);
                          PopAll();
                          ASSERT_TRUE(Click("Canvas/Screen/Right"));
                      },
                      [&] { ASSERT_TRUE(Click("Canvas/Screen/VehicleUnlock/Ways/Coin")); },
                      [&] {
                          const bool bought = Car("car2")->isunlock();
                          EXPECT_EQ(Coins(), bought ? 500 : 3000);
                          return bought;
                      }});
}

TEST_F(SaveKillTest, APaintBoughtWithCoinsIsPaidAndGivenTogether) {
    KillAtEveryWrite({[&] {
                          Open();
                          User()->set_money(1000);
                          PopAll();
                          ASSERT_TRUE(Click("Canvas/Screen/Tabs/Paint"));
                          run_for(0.5);
                          ASSERT_TRUE(Click("Canvas/Screen/PaintPanel/List/Container/Cell_7_2"));
                          run_for(0.5);
                      },
                      [&] { ASSERT_TRUE(Click("Canvas/PopUp/Panel/Ways/Coin")); },
                      [&] {
                          // A paint costs its own price from the game data.
                          const bool bought = Item("car1_Paint3")->isunlock();
                          EXPECT_EQ(Coins(), bought ? 1000 - Item("car1_Paint3")->money() : 1000);
                          return bought;
                      }});
}

TEST_F(SaveKillTest, TheDailyBonusIsPaidOnceWithItsClaim) {
    int old = 0;
    int reward = 0;
    // The day's reward, from a claim that is not stopped.
    FreshStart();
    Open();
    ASSERT_EQ(Top(), WidgetName::DailyPanel);
    old = Coins();
    ASSERT_TRUE(Click("Canvas/DailyPanel(Clone)/Claim"));
    run_for(4);
    reward = Coins() - old;
    ASSERT_GT(reward, 0);

    KillAtEveryWrite({[&] {
                          Open();
                          ASSERT_EQ(Top(), WidgetName::DailyPanel);
                          old = Coins();
                      },
                      [&] {
                          ASSERT_TRUE(Click("Canvas/DailyPanel(Clone)/Claim"));
                          run_for(4);
                      },
                      [&] {
                          const bool claimed = engine::prefs().get_int("HasGotReward") == 1;
                          EXPECT_EQ(Coins(), old + (claimed ? reward : 0));
                          // The panel opened again on the same day pays only a claim not yet recorded.
                          Open();
                          PopAll();
                          EXPECT_TRUE(Click("Canvas/TopBar/Daily"));
                          run_for(0.5);
                          Click("Canvas/DailyPanel(Clone)/Claim");
                          run_for(4);
                          EXPECT_EQ(Coins(), old + reward);
                          return claimed;
                      }});
}

TEST_F(SaveKillTest, ALotteryPrizeIsPaidOnceWithItsSpin) {
    auto open_lottery = [&]() -> LotteryReward* {
        Open();
        PopAll();
        EXPECT_TRUE(Click("Canvas/TopBar/Spin"));
        run_for(0.5);
        auto* panel = engine::UiTestDriver::find("Canvas/SpinPrizeWheelPanel(Clone)");
        return panel ? panel->get_component<LotteryReward>() : nullptr;
    };
    int old = 0;
    // The first free spin's cash pack, paid when its tip closes.
    KillAtEveryWrite({[&] {
                          ASSERT_TRUE(open_lottery());
                          old = Coins();
                      },
                      [&] {
                          ASSERT_TRUE(Click("Canvas/SpinPrizeWheelPanel(Clone)/Spin"));
                          run_for(14);
                      },
                      [&] {
                          // A cash pack whose tip was not closed is paid at the next garage visit.
                          Open();
                          const bool won = engine::prefs().get_int("HasGetRewardIndex") == 1;
                          EXPECT_EQ(Coins(), old + (won ? 100 : 0));
                          Open();
                          EXPECT_EQ(Coins(), old + (won ? 100 : 0));
                          return won;
                      }});
    // A vehicle: given with its stock taken and the spin counted.
    KillAtEveryWrite({[&] {
                          LotteryReward* screen = open_lottery();
                          ASSERT_TRUE(screen);
                          engine::prefs().set_int("HaveHasGotFirstFree", 1);
                          engine::prefs().set_int("HasGetRewardIndex", 5);
                          screen->RefreshData();
                          old = Coins();
                      },
                      [&] {
                          auto* screen = engine::UiTestDriver::find("Canvas/SpinPrizeWheelPanel(Clone)")
                                             ->get_component<LotteryReward>();
                          int index = -1;
                          for (std::size_t i = 0; i < screen->viewDatas.size(); ++i)
                              if (screen->viewDatas[i]->key == "Lottery12") index = static_cast<int>(i);
                          ASSERT_GE(index, 0);
                          screen->StartAction(index);
                          run_for(6);
                      },
                      [&] {
                          const bool won = Car("car8")->isunlock();
                          EXPECT_EQ(DataExtensions::TryGetCustom<UnLockItemData>("carUnlock7")->goodCount() == 0, won);
                          EXPECT_EQ(engine::prefs().get_int("HasGetRewardIndex"), won ? 6 : 5);
                          EXPECT_EQ(Coins(), old);
                          return won;
                      }});
}

TEST_F(SaveKillTest, TheLevelListsRewardIsPaidOnceWithItsMark) {
    UseGameData([](nlohmann::json& d) {
        d["level1"]["isLevelCompleted"] = true;
        d["level1"]["levelRewardItems"] = {"LevelRewardCoin2", "carUnlock2"};
    });
    int old = 0;
    KillAtEveryWrite({[&] {
                          engine::prefs().set_int("isOpenMenu", 1);
                          old = Coins();
                      },
                      [&] {
                          Open();
                          run_for(15);
                      },
                      [&] {
                          auto row = DataExtensions::TryGetCustom<LevelDataData>("level1");
                          const bool paid = row->hadRewarded();
                          EXPECT_EQ(Coins(), old + (paid ? 100 : 0));
                          EXPECT_EQ(Car("car3")->isunlock(), paid);
                          // The list opened again pays what is still owed, once.
                          engine::prefs().set_int("isOpenMenu", 1);
                          Open();
                          run_for(15);
                          EXPECT_EQ(Coins(), old + 100);
                          EXPECT_TRUE(Car("car3")->isunlock());
                          return paid;
                      }});
}

} // namespace

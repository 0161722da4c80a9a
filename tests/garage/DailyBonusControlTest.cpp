// What the top bar follows of the daily bonus: the red-point queries and the
// claim with its notifications and event.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "garage/DailyBonusControl.h"
#include "support/EngineTest.h"

namespace {

// Notes each notification with the claim state it finds.
class ClaimWatcher : public engine::Behaviour {
    ENGINE_COMPONENT(ClaimWatcher)
public:
    std::vector<std::string> seen;
    void FreshRedPointSymbol(const engine::Notification& n) { note("FreshRedPointSymbol", n); }
    void FreshCheckState(const engine::Notification& n) { note("FreshCheckState", n); }

private:
    // The flag is read at the moment the notification arrives, so an entry dates it against the
    // store: "claimed 0" came before HasGotReward was written, "claimed 1" after it. The sender's
    // part is added when the sender casts to DailyBonusControl.
    void note(const char* name, const engine::Notification& n) {
        seen.push_back(std::string(name) + (n.sender_as<DailyBonusControl>() ? " from bonus" : "") + " claimed " +
                       std::to_string(engine::prefs().get_int("HasGotReward")));
    }
};

} // namespace

// Observers are added by method name, so the strings bound here must match the names the test
// passes to add_observer.
ENGINE_CLASS(ClaimWatcher, engine::Behaviour, "ClaimWatcher") {
    c.method("FreshRedPointSymbol", &ClaimWatcher::FreshRedPointSymbol);
    c.method("FreshCheckState", &ClaimWatcher::FreshCheckState);
}

namespace {

class DailyBonusControlTest : public testing_support::EngineTest {
protected:
    // 31 + 28 + 31 + 10 = 100, as 2026 is no leap year; the expected NowDay and the red-point
    // cases count on this number.
    DailyBonusControlTest() { engine().clock().set(2026, 4, 10, 9); }  // day 100
};

TEST_F(DailyBonusControlTest, AClaimIsAnnouncedStartedThenStoredThenRaised) {
    auto* watcher = engine::GameObject::create("TopBar")->add_component<ClaimWatcher>();
    engine::notifications().add_observer(watcher, "FreshRedPointSymbol");
    engine::notifications().add_observer(watcher, "FreshCheckState");
    auto* bonus = engine::GameObject::create("DailyBonus")->add_component<DailyBonusControl>();
    std::vector<std::string> raised;
    // OnGetReward is static and the lambda holds a local vector by reference, so the listener has
    // to be removed before the test ends. Reading NowDay inside it shows that the day is already
    // stored when the event is raised.
    auto id = DailyBonusControl::OnGetReward.add_listener(
        [&] { raised.push_back("NowDay " + std::to_string(engine::prefs().get_int("NowDay"))); });

    bonus->GetRewards(true, false);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"FreshRedPointSymbol from bonus claimed 0",
                                                       "FreshCheckState from bonus claimed 1"}));
    EXPECT_EQ(raised, std::vector<std::string>{"NowDay 100"});
    EXPECT_FALSE(DailyBonusControl::HasGotAdsReward());

    bonus->GetRewards(false, true);
    EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
    EXPECT_EQ(raised.size(), 2u);
    DailyBonusControl::OnGetReward.remove_listener(id);
    bonus->GetRewards(true, false);
    EXPECT_EQ(raised.size(), 2u);
}

struct RedPointCase {
    int now_day;      // day of the last claim (0: never)
    int ads_claimed;  // "HasGotADsReward"
    bool red_point;
};

class RedPointTest : public DailyBonusControlTest, public testing::WithParamInterface<RedPointCase> {};

TEST_P(RedPointTest, TheRedPointShowsWhileSomethingIsLeftToClaimToday) {
    const RedPointCase& c = GetParam();
    // A day of 0 leaves the key unset, as on a device with no claim yet.
    if (c.now_day) engine::prefs().set_int("NowDay", c.now_day);
    engine::prefs().set_int("HasGotADsReward", c.ads_claimed);
    EXPECT_EQ(DailyBonusControl::CanShowRedPoint(), c.red_point);
}

// Today is day 100. {100, 0} still has the advert extra to claim, {100, 1} has nothing left, and
// in {99, 1} the advert flag dates from yesterday and no longer counts. No case sets HasGotReward.
INSTANTIATE_TEST_SUITE_P(Days, RedPointTest,
                         testing::Values(RedPointCase{0, 0, true}, RedPointCase{100, 0, true},
                                         RedPointCase{100, 1, false}, RedPointCase{99, 1, true}));

} // namespace

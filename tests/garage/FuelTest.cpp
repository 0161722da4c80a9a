// The fuel of free ride: the drain under the accelerator, the empty tank and
// its dialog, and the refill over the device clock across restarts.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "garage/OiShowlPanel.h"
#include "garage/OilAddCanvas.h"
#include "garage/OilAdder.h"
#include "garage/OilDPadAxis.h"
#include "garage/RefillStamp.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "tests/garage/EconomyFixture.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

using economy_test::EconomyTest;

class FuelTest : public EconomyTest {
protected:
    // Free ride (or the career) in the level scene, with a throttle and a brake pad.
    void drive(bool freeRide) {
        engine().prefs().set_int("NowTypeIndex", freeRide ? 1 : 0);
        load("ingame");
        throttle = engine::GameObject::create("Throttle")->add_component<OilDPadAxis>();
        throttle->axis_name = "Vertical";
        brake = engine::GameObject::create("Brake")->add_component<OilDPadAxis>();
        brake->axis_name = "Vertical";
        brake->set_axis_multiplier(-1);
        brake->isBreak = true;
        step();
    }
    // A level rule holding the player's car (neither is run: only the fuel touches them).
    VantorCarControllerV2* level_car() {
        engine::GameObject* holder = engine::GameObject::create("Rule");
        holder->set_active(false);
        auto* rule = holder->add_component<CarParkGameRule>();
        engine::GameObject* bus = engine::GameObject::create("Bus", holder->transform());
        bus->add_component<engine::Rigidbody>();
        auto* car = bus->add_component<VantorCarControllerV2>();
        rule->userCar = car;
        CarParkGameRule::single = rule;
        return car;
    }
    OilDPadAxis* throttle = nullptr;
    OilDPadAxis* brake = nullptr;
};

TEST_F(FuelTest, FuelBurnsOnlyWhileTheAcceleratorIsHeldInFreeRide) {
    drive(true);
    EXPECT_TRUE(throttle->useOil);
    EXPECT_FALSE(brake->useOil);
    brake->on_pointer_down(0);
    run_for(3);
    EXPECT_FLOAT_EQ(user()->gameOil(), 100);
    brake->on_pointer_up(0);

    throttle->on_pointer_down(1);
    EXPECT_TRUE(throttle->is_held());
    run_for(4.05);  // four ticks of 5
    EXPECT_FLOAT_EQ(user()->gameOil(), 80);
    throttle->on_pointer_up(1);
    run_for(3);
    EXPECT_FLOAT_EQ(user()->gameOil(), 80);
    // The tank stands still with the game clock.
    throttle->on_pointer_down(1);
    engine().time().set_time_scale(0);
    run_for(3);
    EXPECT_FLOAT_EQ(user()->gameOil(), 80);
}

TEST_F(FuelTest, TheCareerNeverBurnsFuel) {
    drive(false);
    EXPECT_FALSE(throttle->useOil);
    throttle->on_pointer_down(0);
    EXPECT_TRUE(throttle->is_held());
    run_for(5);
    EXPECT_FLOAT_EQ(user()->gameOil(), 100);
}

TEST_F(FuelTest, AnEmptyTankStopsTheBusTakesControlForTwentySecondsAndOpensTheDialogOnce) {
    engine().resources().register_template("OilAddCanvas",
                                           [](engine::GameObject& root) { root.add_component<OilAddCanvas>(); });
    auto dialogs = [] { return engine::find_objects_of_type<OilAddCanvas>().size(); };
    drive(true);
    VantorCarControllerV2* car = level_car();
    car->speed = 30;
    car->VehicleRigidbody()->set_velocity({0, 0, 8});
    engine::GameObject::create("Gauge")->add_component<OiShowlPanel>();
    user()->set_gameOil(3);
    step();
    throttle->on_pointer_down(0);
    run_for(1.0);  // 3 - 5 leaves -2 for a tick
    EXPECT_FLOAT_EQ(user()->gameOil(), -2);
    EXPECT_TRUE(car->canControl);
    run_for(1.3);  // the next tick empties the tank, the sequence follows 0.1 s later
    EXPECT_FLOAT_EQ(user()->gameOil(), 0);
    EXPECT_FALSE(car->canControl);
    EXPECT_FLOAT_EQ(car->speed, 0);
    EXPECT_FALSE(OilAdder::sington->decreaseOil);
    EXPECT_FALSE(throttle->is_held() && OilAdder::sington->OilPesent() > 0);
    run_for(0.2);  // the gauge opens the dialog 0.1 s after the post
    EXPECT_EQ(dialogs(), 1u);
    // The dialog is still open: further empty ticks do not open it again.
    throttle->on_pointer_up(0);
    throttle->on_pointer_down(0);
    EXPECT_FALSE(throttle->is_held());  // no throttle from an empty tank
    run_for(3);
    EXPECT_EQ(dialogs(), 1u);
    // Control comes back after 20 s of real time, the dialog still open.
    run_for(15);
    EXPECT_FALSE(car->canControl);
    run_for(2);
    EXPECT_TRUE(car->canControl);
    CarParkGameRule::single = nullptr;
}

TEST_F(FuelTest, ATankEmptiedAsTheLevelEndsIsArmedAgainInTheNextScene) {
    drive(true);
    engine::GameObject::create("Gauge")->add_component<OiShowlPanel>();
    user()->set_gameOil(0);
    throttle->on_pointer_down(0);
    run_for(1.12);  // the empty tick and the sequence, the dialog not yet open
    EXPECT_FALSE(OilAdder::sington->postOnBuyOil);
    load("Garage");
    run_for(0.5);
    EXPECT_TRUE(OilAdder::sington->postOnBuyOil);
    EXPECT_TRUE(engine::find_objects_of_type<OilAddCanvas>().empty());
}

TEST_F(FuelTest, TheDialogSellsFuelForCoinsAndCoversItsButtonsWhenTheTankIsFull) {
    load("Garage");
    OilAdder* oil = OilAdder::GetSington();
    step();
    user()->set_gameOil(50);
    engine::GameObject* go = engine::GameObject::create("OilAddCanvas");
    auto* dialog = go->add_component<OilAddCanvas>();
    dialog->cashMoneybuy = 400;
    dialog->watchADsMask = engine::GameObject::create("WatchMask");
    dialog->cashBuyButtonMask = engine::GameObject::create("CashMask");
    dialog->garageButton = engine::GameObject::create("GarageButton");
    step();
    EXPECT_FALSE(dialog->cashBuyButtonMask->active_self());
    EXPECT_FALSE(dialog->garageButton->active_self());  // outside a level
    oil->postOnBuyOil = false;

    user()->set_money(399);
    dialog->OnCashBuy();
    EXPECT_EQ(user()->money(), 399);
    EXPECT_FLOAT_EQ(user()->gameOil(), 50);
    user()->set_money(400);
    dialog->OnCashBuy();
    EXPECT_EQ(user()->money(), 0);
    EXPECT_FLOAT_EQ(user()->gameOil(), 100);  // 50 + 60, at most a full tank
    EXPECT_TRUE(oil->postOnBuyOil);
    step();
    EXPECT_EQ(engine::GameObject::find("OilAddCanvas"), nullptr);

    auto* again = engine::GameObject::create("OilAddCanvas")->add_component<OilAddCanvas>();
    again->cashBuyButtonMask = engine::GameObject::create("CashMask2");
    step();
    EXPECT_TRUE(again->cashBuyButtonMask->active_self());
}

TEST_F(FuelTest, TheTankRefillsOverTheClockOutsideTheLevelAcrossARestart) {
    load("Garage");
    OilAdder* oil = OilAdder::GetSington();
    step();
    EXPECT_FLOAT_EQ(oil->oneLifeWaitTime, 10);
    user()->set_gameOil(10);
    run_for(10.2);
    EXPECT_FLOAT_EQ(user()->gameOil(), 11);
    EXPECT_NEAR(oil->remainAddoilTime, 89 * 10 + 9.8, 0.2);

    // The app is away for 9.5 refill periods: 9 units come at once, the next one a period later.
    const double stamp = oil->lastLifeTime;
    restart();
    engine().clock().set(2026, 4, 10, 9);
    engine().clock().advance(stamp - RefillStamp::Now() + 95);
    load("Garage");
    OilAdder::GetSington();
    run_frames(2);
    EXPECT_FLOAT_EQ(user()->gameOil(), 20);
    run_for(9.5);
    EXPECT_FLOAT_EQ(user()->gameOil(), 20);
    run_for(1);
    EXPECT_FLOAT_EQ(user()->gameOil(), 21);
}

TEST_F(FuelTest, NothingRefillsInTheLevelAndTheStampRollsOn) {
    load("Garage");
    OilAdder::GetSington();
    step();
    user()->set_gameOil(10);
    const double stamp = OilAdder::sington->lastLifeTime;
    restart();
    engine().clock().set(2026, 4, 10, 9);
    engine().clock().advance(stamp - RefillStamp::Now() + 95);
    load("ingame");
    OilAdder* oil = OilAdder::GetSington();
    run_frames(2);
    EXPECT_FLOAT_EQ(user()->gameOil(), 10);
    EXPECT_NEAR(oil->lastLifeTime - RefillStamp::Now(), 10, 0.1);
}

TEST_F(FuelTest, AClockSetBackRestartsTheRefillFromAFreshPeriodAndTheNewYearDoesNotStopIt) {
    load("Garage");
    OilAdder* oil = OilAdder::GetSington();
    step();
    user()->set_gameOil(10);
    engine().clock().advance(-7200);
    step();
    EXPECT_NEAR(oil->lastLifeTime - RefillStamp::Now(), 10, 0.1);
    run_for(10.2);
    EXPECT_FLOAT_EQ(user()->gameOil(), 11);
    // Late on New Year's Eve, then past midnight: the next unit comes on time.
    engine().clock().set(2026, 12, 31, 23, 59, 58);
    step();
    user()->set_gameOil(11);
    engine().clock().set(2027, 1, 1, 0, 0, 1);
    run_for(10.2);
    EXPECT_FLOAT_EQ(user()->gameOil(), 12);
}

TEST_F(FuelTest, PercentCountdownAndGauge) {
    load("Garage");
    OilAdder* oil = OilAdder::GetSington();
    step();
    user()->set_gameOil(37.6f);
    EXPECT_FLOAT_EQ(oil->OilPesent(), 37.6f);
    user()->set_MaxOil(200);
    EXPECT_FLOAT_EQ(oil->OilPesent(), 18.8f);
    user()->set_MaxOil(100);
    auto* gauge = engine::GameObject::create("Gauge")->add_component<OiShowlPanel>();
    gauge->pesentText = engine::GameObject::create("Percent")->add_component<engine::Text>();
    run_frames(2);
    EXPECT_EQ(gauge->pesentText->text(), "37%");
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{65.5f, "01:05"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                          Case{90061, "01:01:01"}}) {
        EXPECT_EQ(RefillStamp::CountDown(c.seconds), c.text) << c.seconds;
    }
}

} // namespace

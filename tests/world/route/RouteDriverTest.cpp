// The route driver keeps one request from the player's vehicle to the mission
// arrow's target, follows the arrow to a new target, and ten quick presses of
// the back key switch guidance off and on.

#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/route/RouteFixture.h"
#include "world/route/TrafficNavigationTestDemo.h"

namespace {

using engine::GameObject;

class RouteDriverTest : public route_test::RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        GameObject* ruleObject = GameObject::create("CarParkGameRule");
        ruleObject->set_active(false);
        rule = ruleObject->add_component<CarParkGameRule>();
        GameObject* car = GameObject::create("Car");
        car->set_active(false);
        car->transform()->set_position({-60, 0, -82.5f});
        auto* controller = car->add_component<VantorCarControllerV2>();
        controller->set_enabled(false);
        rule->userCar = controller;
        arrow = GameObject::create("Arrow")->add_component<MissionArrow>();
        driver = GameObject::create("Driver")->add_component<TrafficNavigationTestDemo>();
        driver->gamerule = rule;
        driver->trafficNavigation = nav;
        driver->missionArrow = arrow;
    }
    std::string Readout() const {
        for (const auto& call : engine::gui().calls())
            if (call.kind == engine::GuiCall::Kind::Label) return call.text;
        return "";
    }
    void PressBack(double then) {
        engine::input().press_key(engine::KeyCode::Escape);
        run_for(then);
    }
    CarParkGameRule* rule = nullptr;
    MissionArrow* arrow = nullptr;
    TrafficNavigationTestDemo* driver = nullptr;
};

TEST_F(RouteDriverTest, OneRequestRunsFromTheVehicleToWhereTheArrowPoints) {
    step();
    EXPECT_TRUE(nav->targetNavigationList.empty());  // no target yet
    target->set_position({40, 0, 82.5f});
    arrow->lookTarget = target;
    step();
    ASSERT_EQ(nav->targetNavigationList.size(), 1u);
    TrafficNavigationPath* request = nav->targetNavigationList.front().get();
    EXPECT_TRUE(request->sourcePoint.point.refers_to(rule->userCar->transform()));
    EXPECT_EQ(request->navigationOption, NavigationOption::Both);
    run_frames(3);
    EXPECT_FALSE(request->crossPath->worldPathPoints.empty());

    GameObject* next = GameObject::create("Next");
    next->transform()->set_position({80, 0, -40});
    arrow->lookTarget = next->transform();
    step();
    ASSERT_EQ(nav->targetNavigationList.size(), 1u);
    EXPECT_EQ(nav->targetNavigationList.front().get(), request);
    EXPECT_TRUE(request->targetPoint.point.refers_to(next->transform()));
    EXPECT_TRUE(request->sourcePoint.point.refers_to(rule->userCar->transform()));
    EXPECT_EQ(request->targetPoint.nearstCross, CrossAt(80, -80));
}

TEST_F(RouteDriverTest, TenQuickBackPressesSwitchGuidanceOffAndOn) {
    target->set_position({40, 0, 82.5f});
    arrow->lookTarget = target;
    step();
    for (int i = 1; i <= 9; ++i) PressBack(0.5);
    EXPECT_TRUE(nav->enabled());
    EXPECT_EQ(driver->nowRepeatCount, 9);
    EXPECT_EQ(Readout().rfind("9/10 to Toggle :False  -> Time Left : 0.", 0), 0u) << Readout();
    PressBack(0.1);
    EXPECT_FALSE(nav->enabled());
    EXPECT_EQ(driver->nowRepeatCount, 0);
    EXPECT_EQ(Readout(), "");
    TrafficNavigationPath* request = nav->targetNavigationList.front().get();
    ASSERT_FALSE(request->worldNavigation.straightItems.size() > 0 &&
                 request->worldNavigation.straightItems[0]->active_self());

    for (int i = 1; i <= 10; ++i) PressBack(0.2);
    EXPECT_TRUE(nav->enabled());
    // Presses more than a second apart never add up.
    for (int i = 1; i <= 12; ++i) PressBack(1.1);
    EXPECT_TRUE(nav->enabled());
    EXPECT_LE(driver->nowRepeatCount, 1);
}

// Guidance switched off stays off when the arrow moves on to the next
// target (the request is left alone, so no route is drawn for it); switched
// on again it follows the arrow to that target.
TEST_F(RouteDriverTest, GuidanceSwitchedOffStaysOffAtTheNextTarget) {
    target->set_position({40, 0, 82.5f});
    arrow->lookTarget = target;
    run_frames(3);
    ASSERT_EQ(nav->targetNavigationList.size(), 1u);
    TrafficNavigationPath* request = nav->targetNavigationList.front().get();
    for (int i = 1; i <= 10; ++i) PressBack(0.2);
    ASSERT_FALSE(nav->enabled());

    GameObject* next = GameObject::create("Next");
    next->transform()->set_position({80, 0, -40});
    arrow->lookTarget = next->transform();
    run_frames(5);
    EXPECT_FALSE(nav->enabled());
    ASSERT_EQ(nav->targetNavigationList.size(), 1u);
    EXPECT_TRUE(request->targetPoint.point.refers_to(target));

    // With no request at all, none is made while guidance is off.
    nav->targetNavigationList.clear();
    run_frames(3);
    EXPECT_TRUE(nav->targetNavigationList.empty());

    for (int i = 1; i <= 10; ++i) PressBack(0.2);
    ASSERT_TRUE(nav->enabled());
    run_frames(2);
    ASSERT_EQ(nav->targetNavigationList.size(), 1u);
    EXPECT_TRUE(nav->targetNavigationList.front()->targetPoint.point.refers_to(next->transform()));
}

} // namespace

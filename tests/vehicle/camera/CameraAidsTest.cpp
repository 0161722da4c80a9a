// Camera aids beside the follow camera: the automatic rear view when
// reversing, its angled form inside a parking area, and the garage's orbit camera.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/FollowCameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/os/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/rule/CarParkGameRule.h"
#include "support/EngineTest.h"
#include "vehicle/camera/CameraTouchCtrl.h"
#include "vehicle/camera/OrthoCameraSetter.h"
#include "vehicle/camera/SetSmoothFollowCameraPosition.h"
#include "vehicle/camera/ShowCarCameraInfo.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTestDriver.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/camera/CarBackCameraDeal.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/camera/SmoothFollowCarBack.h"
#include "vehicle/camera/UseCarBackCameraTrigger.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class RearViewTest : public testing_support::EngineTest {
protected:
    RearViewTest() {
        follow = content::build_follow_camera();
        rear = follow->game_object()->add_component<SmoothFollowCarBack>();
        rear->useCameraList = {"Camera"};
        deal = follow->game_object()->add_component<CarBackCameraDeal>();
        bus = engine::GameObject::create("Bus");
        auto* body = bus->add_component<engine::Rigidbody>();
        body->set_is_kinematic(true);
        engine::GameObject* cube = engine::GameObject::create("ParkCube", bus->transform());
        cube->add_component<engine::BoxCollider>()->set_size({2.5f, 3, 12});
        step();
        follow->target = bus;
        follow->ChangeCameraByName("Camera", false);
    }
    // Moves the bus along its heading (+z) at that speed for a while.
    void drive(float speed, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            bus->transform()->set_position(bus->transform()->position() + Vector3(0, 0, speed / 60.0f));
            step();
        }
    }
    std::string view() const { return follow->nowFollowData->name; }

    SmoothFollow* follow = nullptr;
    SmoothFollowCarBack* rear = nullptr;
    CarBackCameraDeal* deal = nullptr;
    engine::GameObject* bus = nullptr;
};

TEST_F(RearViewTest, ReversingEngagesTheRearViewWithHysteresis) {
    drive(-1.5f, 1.0);
    EXPECT_EQ(view(), "Camera");
    // Put 30 m back in one frame (a spawn or a reset): a jump, not reversing.
    bus->transform()->set_position(bus->transform()->position() + Vector3(0, 0, -30));
    drive(0.0f, 0.2);
    EXPECT_EQ(view(), "Camera");
    drive(-2.5f, 0.5);
    EXPECT_EQ(view(), "CarBack");
    EXPECT_EQ(rear->lastname, "Camera");
    drive(0.0f, 0.5);
    drive(4.5f, 0.5);
    EXPECT_EQ(view(), "CarBack");
    drive(5.5f, 0.5);
    EXPECT_EQ(view(), "Camera");
}

// The rear-view button pressed while driving on: the choice holds at speed
// and goes only when the player picks another view; reversing later still
// engages (and driving on again undoes) the automatic rear view.
TEST_F(RearViewTest, ARearViewThePlayerChoseHoldsWhileDrivingForward) {
    drive(8.0f, 0.5);
    follow->ChangeCameraByName("CarBack", true);
    drive(8.0f, 1.0);
    EXPECT_EQ(view(), "CarBack");
    follow->ChangeCameraByName("Camera", true);
    drive(-3.0f, 0.5);
    EXPECT_EQ(view(), "CarBack");
    drive(8.0f, 0.5);
    EXPECT_EQ(view(), "Camera");
}

TEST_F(RearViewTest, RearViewFromAnUnlistedViewDoesNotHold) {
    follow->ChangeCameraByName("Camera1", false);
    drive(-3.0f, 0.5);
    EXPECT_EQ(view(), "Camera1");  // reversing from an unlisted view keeps it
    follow->ChangeCameraByName("CarBack", true);
    step();
    EXPECT_EQ(view(), "Camera1");
}

TEST_F(RearViewTest, ParkingAreaAnglesTheRearViewUntilTheBusLeavesOrTheTriggerGoes) {
    engine::GameObject* hub = engine::GameObject::create("CarParkGameRule");
    hub->set_active(false);
    auto* rule = hub->add_component<CarParkGameRule>();
    rule->followCamera = follow;
    CarParkGameRule::single = rule;

    engine::GameObject* bay = engine::GameObject::create("ParkArea");
    bay->transform()->set_position({0, 0, -20});
    auto* volume = bay->add_component<engine::BoxCollider>();
    volume->set_is_trigger(true);
    volume->set_size({6, 4, 16});
    auto* trigger = bay->add_component<UseCarBackCameraTrigger>();

    // Reversing into the bay: the rear view comes, angled once the bus is inside.
    drive(-4.0f, 1.0);
    EXPECT_EQ(view(), "CarBack");
    EXPECT_EQ(follow->nowFollowData->angleOffset.y, 0.0f);
    drive(-4.0f, 2.5);
    EXPECT_TRUE(deal->useAngel);
    EXPECT_EQ(follow->nowFollowData->angleOffset.y, -45.0f);

    // Reversing out of the far end straightens it.
    drive(-4.0f, 7.0);
    EXPECT_FALSE(deal->useAngel);
    EXPECT_EQ(follow->nowFollowData->angleOffset.y, 0.0f);

    // Rear view engaged while already standing in the bay: angled at once;
    // switching the trigger off straightens it.
    bus->transform()->set_position({0, 0, -20});
    drive(0.0f, 0.2);
    ASSERT_TRUE(deal->useAngel);
    follow->ChangeCameraByName("Camera", false);
    drive(-3.0f, 0.3);
    EXPECT_EQ(view(), "CarBack");
    EXPECT_EQ(follow->nowFollowData->angleOffset.y, -45.0f);
    trigger->set_enabled(false);
    step();
    EXPECT_EQ(follow->nowFollowData->angleOffset.y, 0.0f);
}

class OrbitCameraTest : public testing_support::EngineTest {};

TEST_F(OrbitCameraTest, DriftsTurnsWithTheDragKeepsItsPitchAndResets) {
    engine().screen().set_size(640, 360);
    engine::GameObject* pivot = engine::GameObject::create("GaragePivot");
    auto* orbit = pivot->add_component<CameraTouchCtrl>();
    orbit->speed = 10.0f;
    orbit->angle = {20, 0, 0};
    orbit->nowAngle = orbit->angle;
    step();
    EXPECT_EQ(orbit->speed, 20.0f);  // the same drag turns alike at half the width
    EXPECT_EQ(orbit->oldAngle, Vector3(20, 0, 0));

    run_for(2.0);
    EXPECT_NEAR(orbit->angle.y, -6.0f, 0.1f);  // 3 degrees a second by itself

    engine().input().set_axis("TX", 1);
    engine().input().set_axis("TY", 1);
    run_for(2.0);
    EXPECT_NEAR(orbit->angle.y, -6.0f + 2 * (20 - 3), 0.2f);
    EXPECT_EQ(orbit->angle.x, 2.0f);
    engine().input().set_axis("TY", -1);
    run_for(10.0);
    EXPECT_EQ(orbit->angle.x, 89.0f);
    EXPECT_NEAR(pivot->transform()->euler_angles().x, 89.0f, 0.5f);

    engine::notifications().post("ResetCamera", nullptr);
    EXPECT_EQ(orbit->angle, Vector3(20, 0, 0));
    EXPECT_EQ(orbit->nowAngle, Vector3(20, 0, 0));
}

TEST_F(RearViewTest, AuthoringCameraCopiesItsPlaceIntoTheViewAndStaysOffInPlay) {
    GameObject* marker = GameObject::create("ViewMarker", bus->transform());
    marker->transform()->set_local_position({0, 4, -10});
    auto* camera = marker->add_component<engine::Camera>();
    auto* aid = marker->add_component<SetSmoothFollowCameraPosition>();
    step();
    EXPECT_FALSE(camera->enabled());
    aid->SetFollowCamera();
    EXPECT_EQ(aid->targetFollowCamera.get(), follow);
    const Vector3 offset = follow->transform()->inverse_transform_point(marker->transform()->position());
    EXPECT_EQ(follow->nowFollowData->positionOffset, offset);
}

TEST_F(OrbitCameraTest, OrthographicSetUpAndTheCameraGlideOnEnable) {
    GameObject* ui = GameObject::create("UiCamera");
    auto* camera = ui->add_component<engine::Camera>();
    ui->add_component<OrthoCameraSetter>();
    step();
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographic_size, 384.0f);
    EXPECT_EQ(camera->far_clip_plane, 10000.0f);
    EXPECT_EQ(ui->transform()->position(), Vector3(512, 384, -1500));
    EXPECT_EQ(OrthoCameraSetter::screenSize, engine::Vector2(1024, 768));

    GameObject* eye = GameObject::create("Main");
    eye->set_tag(engine::Camera::kMainCameraTag);
    eye->add_component<engine::Camera>();
    GameObject* info = GameObject::create("Info");
    info->set_active(false);
    info->add_component<ShowCarCameraInfo>()->targetPosition = {0, 2, -6};
    info->set_active(true);
    run_for(0.25);
    EXPECT_GT(eye->transform()->local_position().y, 0.2f);
    EXPECT_LT(eye->transform()->local_position().y, 1.99f);
    run_for(0.3);
    EXPECT_EQ(eye->transform()->local_position(), Vector3(0, 2, -6));
}

TEST_F(OrbitCameraTest, GarageTemplateTurnsByTheDragOfAFingerOnItsPad) {
    content::register_content(engine());
    GameObject* rig = engine().resources().instantiate("Garage/OrbitCamera");
    ASSERT_NE(rig, nullptr);
    auto* orbit = rig->get_component<CameraTouchCtrl>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_NE(rig->get_component_in_children<engine::Camera>(), nullptr);
    step();
    const float k = orbit->speed;  // degrees per pixel dragged, for this screen
    const float dt = engine::Time::delta_time();
    GameObject* pad = rig->transform()->find("TouchPad/Pad")->game_object();
    engine::Vector2 centre;
    ASSERT_TRUE(engine::UiTestDriver::screen_center(*pad, centre));
    engine::PointerEventData finger;
    finger.pointer_id = 0;

    // A finger put down far from the centre and held still turns nothing.
    finger.position = centre + engine::Vector2(400, 0);
    engine::UiTestDriver::send(*pad, engine::EventTriggerType::PointerDown, finger);
    float yaw = orbit->angle.y;
    run_for(1.0);
    EXPECT_EQ(engine().input().get_axis("TX"), 0.0f);
    EXPECT_NEAR(orbit->angle.y, yaw - 3.0f, 0.05f);

    // Dragged 60 px right in two moves: the camera turns by the drag once.
    yaw = orbit->angle.y;
    const float pitch = orbit->angle.x;
    finger.position = finger.position + engine::Vector2(40, 0);
    engine::UiTestDriver::send(*pad, engine::EventTriggerType::Drag, finger);
    finger.position = finger.position + engine::Vector2(20, 6);
    engine::UiTestDriver::send(*pad, engine::EventTriggerType::Drag, finger);
    run_for(1.0);
    EXPECT_NEAR(orbit->angle.y, yaw + 60 * k - 3.0f, 0.05f);
    EXPECT_NEAR(orbit->angle.x, std::max(2.0f, pitch - 6 * k), 0.01f);
    EXPECT_NEAR(rig->transform()->euler_angles().y, orbit->angle.y, 0.5f);

    // A drag within one frame reads as pixels a second; lifted, the pad reads 0.
    finger.position = finger.position + engine::Vector2(-10, 0);
    engine::UiTestDriver::send(*pad, engine::EventTriggerType::Drag, finger);
    step();
    EXPECT_NEAR(engine().input().get_axis("TX"), -10.0f / dt, 0.01f);
    engine::UiTestDriver::send(*pad, engine::EventTriggerType::PointerUp, finger);
    step();
    EXPECT_EQ(engine().input().get_axis("TX"), 0.0f);
    EXPECT_EQ(engine().input().get_axis("TY"), 0.0f);
}

} // namespace

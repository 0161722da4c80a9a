// The three control schemes on the driving-controls panel "MobileCarControl":
// which control shows, how each writes the steering axis "Horizontal", the
// settings' choice, the pedals and the drive/reverse switch, and the bus
// steering with each scheme.

#include "engine/core/GameObject.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"
#include "vehicle/BusFixture.h"
#include "vehicle/cockpit/CarControlUI.h"
#include "vehicle/cockpit/CtrlChoose.h"
#include "vehicle/cockpit/DirCtrl.h"
#include "vehicle/cockpit/MobileButtonDirHandle.h"
#include "vehicle/cockpit/ThrottleCtrl1.h"

namespace {

using namespace vehicle_test;
using engine::EventTriggerType;
using engine::UiTestDriver;
using engine::Vector2;

class ControlSchemesTest : public BusTest {
protected:
    // The panel as the cab instantiates it, with the scheme stored in "CtrlType".
    void open_panel(int stored) {
        engine().prefs().set_int("CtrlType", stored);
        panel = engine().resources().instantiate("MobileCarControl");
        ui = panel->get_component<CarControlUI>();
        step();
    }
    engine::GameObject* part(const char* path) { return panel->transform()->find(path)->game_object(); }
    bool shown(const char* path) { return part(path)->active_self(); }
    float horizontal() { return engine().input().get_axis("Horizontal"); }
    void down(const char* path) { UiTestDriver::send(*part(path), EventTriggerType::PointerDown); }
    void up(const char* path) { UiTestDriver::send(*part(path), EventTriggerType::PointerUp); }
    std::string path_of(const char* part_path) { return panel->name() + "/" + part_path; }
    // Holds the mouse on a point, moving it to another, frame by frame.
    void hold_mouse(Vector2 at) {
        engine().input().set_pointer_position(at);
        engine().input().set_mouse_button(0, true);
    }

    engine::GameObject* panel = nullptr;
    CarControlUI* ui = nullptr;
};

TEST_F(ControlSchemesTest, PanelShowsTheStoredSchemeAndFollowsFreashCtrl) {
    open_panel(1);
    EXPECT_FALSE(shown("Buttons"));
    EXPECT_TRUE(shown("SteeringWheel"));
    EXPECT_FALSE(shown("Tilt"));
    EXPECT_EQ(ui->nowId, 1);
    EXPECT_EQ(ui->nowType, CtrlChoose::CtrlType::SteeringWheel);

    engine().prefs().set_int("CtrlType", 2);
    step();
    EXPECT_EQ(ui->nowId, 1);  // the panel switches on the notification, not on the write
    engine::notifications().post("FreashCtrl", nullptr);
    EXPECT_TRUE(shown("Tilt"));
    EXPECT_FALSE(shown("SteeringWheel"));
    EXPECT_EQ(ui->nowType, CtrlChoose::CtrlType::Tilt);

    // A damaged stored value shows the buttons.
    for (int bad : {7, -3}) {
        engine().prefs().set_int("CtrlType", bad);
        engine::notifications().post("FreashCtrl", nullptr);
        EXPECT_TRUE(shown("Buttons")) << bad;
        EXPECT_FALSE(shown("Tilt")) << bad;
        EXPECT_EQ(ui->nowId, 0);
    }
    EXPECT_TRUE(log().contains("CarControlUI: no control for scheme 7; using the buttons"));
}

TEST_F(ControlSchemesTest, ButtonsSteerTowardsTheLastPressedOneAtThreeUnitsASecond) {
    open_panel(0);
    // A real press on the right button reaches the handle.
    ASSERT_TRUE(UiTestDriver::click(path_of("Buttons/Right")));
    auto* handle = part("Buttons")->get_component<MobileButtonDirHandle>();
    EXPECT_EQ(handle->lastDir, 1.0f);
    EXPECT_FALSE(handle->isAdd);
    run_for(1.0);

    down("Buttons/Left");
    run_frames(10);
    EXPECT_NEAR(horizontal(), -0.5f, 1e-4f);
    run_frames(10);
    EXPECT_FLOAT_EQ(horizontal(), -1.0f);  // full lock after a third of a second
    down("Buttons/Right");
    run_for(0.7);
    EXPECT_FLOAT_EQ(horizontal(), 1.0f);  // the last pressed wins
    up("Buttons/Right");
    run_for(0.7);
    EXPECT_FLOAT_EQ(horizontal(), -1.0f);
    up("Buttons/Left");
    run_frames(10);
    EXPECT_NEAR(horizontal(), -0.5f, 1e-4f);
    run_frames(10);
    EXPECT_FLOAT_EQ(horizontal(), 0.0f);
}

TEST_F(ControlSchemesTest, SteeringWheelIsTurnedByDraggingIt) {
    open_panel(1);
    Vector2 centre;
    ASSERT_TRUE(UiTestDriver::screen_center(*part("SteeringWheel"), centre));
    hold_mouse(centre);
    step();
    for (int i = 1; i <= 6; ++i) {
        engine().input().set_pointer_position(centre + Vector2(10.0f * static_cast<float>(i), 0));
        step();
    }
    EXPECT_NEAR(horizontal(), 0.5f, 1e-3f);  // 60 of 120 pixels
    engine().input().set_pointer_position(centre + Vector2(-300, 0));
    step();
    EXPECT_NEAR(horizontal(), -1.0f, 1e-3f);
    engine().input().set_mouse_button(0, false);
    step();
    step();
    EXPECT_EQ(horizontal(), 0.0f);
}

TEST_F(ControlSchemesTest, TiltWritesTheDeviceAccelerationTimesTwoAndOnlyTheActiveSchemeWrites) {
    open_panel(2);
    engine().input().set_acceleration({0.3f, 0, -1});
    step();
    EXPECT_FLOAT_EQ(horizontal(), 0.6f);
    engine().input().set_acceleration({0.8f, 0, -1});
    step();
    EXPECT_FLOAT_EQ(horizontal(), 1.6f);  // not clamped

    // The hidden buttons write nothing.
    auto* handle = part("Buttons")->get_component<MobileButtonDirHandle>();
    handle->OnSubDown(nullptr);
    run_for(0.5);
    EXPECT_FLOAT_EQ(horizontal(), 1.6f);

    // Back to the buttons: the tilt lets go of the axis.
    engine().prefs().set_int("CtrlType", 0);
    engine::notifications().post("FreashCtrl", nullptr);
    handle->OnSubDown(nullptr);
    run_for(0.5);
    EXPECT_FLOAT_EQ(horizontal(), -1.0f);
}

TEST_F(ControlSchemesTest, SettingsStoreTheChoiceAndTheNextButtonSwitchesThePanelAtOnce) {
    open_panel(0);
    engine::GameObject* settings = engine::GameObject::create("Settings");
    auto* choose = settings->add_component<CtrlChoose>();
    for (const char* name : {"Yes1", "Yes2", "Yes3"})
        choose->yess.push_back(engine::GameObject::create(name, settings->transform()));
    step();
    EXPECT_TRUE(choose->yess[0]->active_self());
    EXPECT_FALSE(choose->yess[1]->active_self());

    choose->Choose2();
    EXPECT_EQ(engine().prefs().get_int("CtrlType"), 1);
    EXPECT_EQ(choose->nowType, CtrlChoose::CtrlType::SteeringWheel);
    EXPECT_TRUE(choose->yess[1]->active_self());
    EXPECT_FALSE(choose->yess[0]->active_self());
    EXPECT_EQ(ui->nowId, 0);  // no notification: the panel keeps its scheme for now

    choose->ChooseNExtControl();
    EXPECT_EQ(engine().prefs().get_int("CtrlType"), 2);
    EXPECT_EQ(ui->nowId, 2);
    EXPECT_TRUE(shown("Tilt"));
    choose->ChooseNExtControl();  // from tilt back to the buttons
    EXPECT_EQ(choose->nowChoose, 0);
    EXPECT_EQ(ui->nowId, 0);
    EXPECT_TRUE(shown("Buttons"));

    // A settings panel opened over a damaged value shows the first check mark.
    engine().prefs().set_int("CtrlType", 9);
    engine::GameObject* other = engine::GameObject::create("Settings2");
    auto* second = other->add_component<CtrlChoose>();
    second->yess = {engine::GameObject::create("A", other->transform()), engine::GameObject::create("B", other->transform())};
    step();
    EXPECT_EQ(second->nowChoose, 0);
    EXPECT_TRUE(second->yess[0]->active_self());
}

TEST_F(ControlSchemesTest, PedalsWriteTheirAxesAndTheDriveButtonEngagesReverse) {
    open_panel(0);
    auto vertical = [this] { return engine().input().get_axis("Vertical"); };
    down("Throttle");
    EXPECT_EQ(vertical(), 1.0f);
    up("Throttle");
    EXPECT_EQ(vertical(), 0.0f);
    down("Brake");
    EXPECT_EQ(vertical(), -1.0f);
    up("Brake");
    down("HandBrake");
    EXPECT_EQ(engine().input().get_axis("Jump"), 1.0f);
    up("HandBrake");

    // Drive is shown; tapping it engages reverse, and the throttle then gives -1.
    EXPECT_TRUE(shown("Direction/D"));
    EXPECT_FALSE(shown("Direction/R"));
    ASSERT_TRUE(UiTestDriver::click(path_of("Direction/D")));
    EXPECT_TRUE(shown("Direction/R"));
    EXPECT_FALSE(shown("Direction/D"));
    EXPECT_EQ(part("Throttle")->get_component<engine::DPadAxis>()->axis_multiplier(), -1.0f);
    down("Throttle");
    EXPECT_EQ(vertical(), -1.0f);
    up("Throttle");
    ASSERT_TRUE(UiTestDriver::click(path_of("Direction/R")));
    EXPECT_TRUE(shown("Direction/D"));
    down("Throttle");
    EXPECT_EQ(vertical(), 1.0f);
}

TEST_F(ControlSchemesTest, ThrottleButtonDrivesItsAxisByTheGearToggle) {
    engine::GameObject* go = engine::GameObject::create("Throttle1");
    auto* throttle = go->add_component<ThrottleCtrl1>();
    throttle->Name = "Vertical";
    throttle->gears = engine::GameObject::create("Gears", go->transform())->add_component<engine::Toggle>();
    throttle->gears->set_is_on(true);
    throttle->OnThrottleDown();
    EXPECT_EQ(engine().input().get_axis("Vertical"), 1.0f);
    throttle->OnThrottleUp();
    EXPECT_EQ(engine().input().get_axis("Vertical"), 0.0f);
    throttle->gears->set_is_on(false);
    throttle->OnThrottleDown();
    EXPECT_EQ(engine().input().get_axis("Vertical"), -1.0f);
}

// Each scheme steers the bus: its front wheels turn right.
TEST_F(ControlSchemesTest, EverySchemeSteersTheBus) {
    // The panel first: the bus's cockpit takes the panel on the screen.
    open_panel(0);
    ready_bus();
    Vector2 centre;
    for (int scheme = 0; scheme < 3; ++scheme) {
        SCOPED_TRACE(scheme);
        engine().prefs().set_int("CtrlType", scheme);
        engine::notifications().post("FreashCtrl", nullptr);
        engine().input().set_acceleration({0, 0, -1});
        if (scheme == 0) down("Buttons/Right");
        if (scheme == 1) {
            ASSERT_TRUE(UiTestDriver::screen_center(*part("SteeringWheel"), centre));
            hold_mouse(centre);
            step();
            engine().input().set_pointer_position(centre + Vector2(100, 0));
        }
        if (scheme == 2) engine().input().set_acceleration({0.4f, 0, -1});
        run_for(1.0);
        EXPECT_GT(car->steerInput, 0.6f);
        EXPECT_GT(car->FrontLeftWheelCollider->steer_angle(), 0.5f * car->steerAngle);
        if (scheme == 0) up("Buttons/Right");
        if (scheme == 1) engine().input().set_mouse_button(0, false);
        engine().input().set_acceleration({0, 0, -1});
        run_for(1.0);
        EXPECT_NEAR(car->steerInput, 0.0f, 0.01f);
    }
}

} // namespace

namespace {

// Two fingers on the pedals: lifting one leaves the other's value on "Vertical".
TEST_F(ControlSchemesTest, PedalStillHeldKeepsTheAxisWhenAnotherIsLifted) {
    open_panel(0);
    auto pad = [this](const char* path) { return part(path)->get_component<engine::DPadAxis>(); };
    auto vertical = [this] { return engine().input().get_axis("Vertical"); };
    struct Case {
        const char* first;
        const char* second;
        float both;        // both held: the one pressed last
        float first_left;  // the second lifted
        float second_left; // the first lifted
    };
    for (const Case& c : {Case{"Throttle", "Brake", -1, 1, -1}, Case{"Brake", "Throttle", 1, -1, 1}}) {
        SCOPED_TRACE(c.first);
        pad(c.first)->on_pointer_down(0);
        pad(c.second)->on_pointer_down(1);
        EXPECT_EQ(vertical(), c.both);
        pad(c.second)->on_pointer_up(1);
        EXPECT_EQ(vertical(), c.first_left);
        pad(c.second)->on_pointer_down(1);
        pad(c.first)->on_pointer_up(0);
        EXPECT_EQ(vertical(), c.second_left);
        pad(c.second)->on_pointer_up(1);
        EXPECT_EQ(vertical(), 0.0f);
    }
}

// The bus at about 40 km/h on the throttle pedal, then the finger moves in one
// frame to what stops it (or lifts): the brake pedal stops it about as short as
// the axis at -1, the hand brake stops it, and off both pedals it coasts.
TEST_F(ControlSchemesTest, BrakePedalAndHandBrakeStopTheBusFromFortyAndItCoastsOffThePedals) {
    open_panel(0);
    make_ground();
    enum class Stop { Axis, BrakePedal, HandBrake, Coast };
    float axis_distance = 0;
    int n = 0;
    for (Stop stop : {Stop::Axis, Stop::BrakePedal, Stop::HandBrake, Stop::Coast}) {
        SCOPED_TRACE(static_cast<int>(stop));
        if (car) engine().destroy_immediate(car->game_object());
        spawn("car1", {30.0f * n++, 0.1f, 0});
        ASSERT_TRUE(run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0));
        Vector2 at;
        ASSERT_TRUE(UiTestDriver::screen_center(*part("Throttle"), at));
        hold_mouse(at);
        ASSERT_TRUE(run_until([this] { return car->speed >= 40.0f; }, 40.0));

        engine().input().set_mouse_button(0, false);
        if (stop == Stop::Axis) hold_axis("Vertical", -1);
        if (stop == Stop::BrakePedal || stop == Stop::HandBrake) {
            ASSERT_TRUE(UiTestDriver::screen_center(*part(stop == Stop::BrakePedal ? "Brake" : "HandBrake"), at));
            hold_mouse(at);
        }
        const Vector3 from = body->transform()->position();
        if (stop == Stop::Coast) {
            run_for(1.0);
            EXPECT_GT(forward_speed(), 25.0f / 3.6f);
        } else {
            ASSERT_TRUE(run_until([this] { return forward_speed() < 0.3f; }, 10.0));
            const float distance = glm::length(body->transform()->position() - from);
            if (stop == Stop::Axis) axis_distance = distance;
            else EXPECT_LT(distance, 1.5f * axis_distance + 2.0f);
            EXPECT_LT(distance, 40.0f);
        }
        engine().input().set_mouse_button(0, false);
        hold_axis("Vertical", 0);
        step();
        EXPECT_EQ(engine().input().get_axis("Vertical"), 0.0f);
        EXPECT_EQ(engine().input().get_axis("Jump"), 0.0f);
    }
}

} // namespace

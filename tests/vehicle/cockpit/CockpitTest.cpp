// The cockpit layer of the bus with the cab control panel of the driving
// controls: each panel button, the indicators' blink and the task counters
// they feed, the gauges, the drive direction, the hand brake and hard hits.

#include <string>

#include "content/scenes/FollowCameraRig.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/DPadAxis.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "vehicle/BusFixture.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/camera/SmoothFollowCarBack.h"
#include "vehicle/cockpit/CarInsideRadio.h"
#include "vehicle/cockpit/CarMachineCtrl.h"
#include "vehicle/cockpit/DirCtrl.h"
#include "vehicle/cockpit/TruckUi.h"
#include "vehicle/controller/BusTripReport.h"

namespace {

using namespace vehicle_test;
using engine::UiTestDriver;

// Tests press the panel's real buttons and then read the result on the cab, the panel, the bus
// lamps and the task record, so a broken link between these parts shows up as well as a broken
// part.
class CockpitTest : public BusTest {
protected:
    // A level's hub as far as the cab uses it: the task record, the follow
    // camera, the radio's clips and the cab panel of the driving controls.
    void SetUp() override {
        engine::GameObject* hub = engine::GameObject::create("CarParkGameRule");
        // Switched off before the component is added, so the rule serves here as a holder of
        // references and does not run a level of its own.
        hub->set_active(false);
        rule = hub->add_component<CarParkGameRule>();
        mission = engine::GameObject::create("TaskRecord")->add_component<InGameMission>();
        rule->ingameMission = mission;
        rule->followCamera = content::build_follow_camera();
        rule->MusicList = {"Radio1", "Radio2", "Radio3"};
        CarParkGameRule::single = rule;
        panel = engine().resources().instantiate("MobileCarControl");
        // press() finds the buttons by a path that starts with this name, so the instantiated
        // panel must carry exactly it.
        panel->set_name("MobileCarControl");
        ui = panel->get_component<TruckUi>();
        rule->truckUI = ui;
        // The bus comes after the hub and the panel, because its cockpit picks up the panel that
        // is already there. The camera gets its target afterwards, since the car does not exist
        // before this call.
        ready_bus();
        cab = car->get_component<CarMachineCtrl>();
        rule->followCamera->target = car->game_object();
        rule->followCamera->ChangeCameraByName("Camera", false);
    }
    // Returns whether the click reached the button, so tests assert it to tell an unreachable
    // button from one that does nothing.
    bool press(const std::string& button) { return UiTestDriver::click("MobileCarControl/TruckUi/" + button); }
    // The lamp must exist under the bus by this path, as the result of find() is used directly.
    bool lit(const char* lamp) { return car->transform()->find(lamp)->game_object()->active_self(); }
    // The local z angle in -180..180.
    float z_of(engine::GameObject* go) { return engine::math::delta_angle(0, go->transform()->local_euler_angles().z); }

    // Filled in by SetUp() and not owned here; the objects belong to the engine's scene.
    CarParkGameRule* rule = nullptr;
    InGameMission* mission = nullptr;
    engine::GameObject* panel = nullptr;
    TruckUi* ui = nullptr;
    CarMachineCtrl* cab = nullptr;
};

TEST_F(CockpitTest, EachPanelButtonTogglesItsStateAndTheCab) {
    ASSERT_NE(cab, nullptr);
    ASSERT_EQ(cab->ui.get(), ui);

    // Indicators and hazard: each button on, the same button off.
    const struct {
        const char* button;
        int type;
    } flashes[] = {{"LeftFlash", 1}, {"RightFlash", 2}, {"Hazard", 3}};
    // The second press brings the type back to 0, so each button starts from the same state and
    // the rows do not depend on one another.
    for (const auto& f : flashes) {
        ASSERT_TRUE(press(f.button)) << f.button;
        EXPECT_EQ(cab->backFlashType, f.type) << f.button;
        ASSERT_TRUE(press(f.button));
        EXPECT_EQ(cab->backFlashType, 0) << f.button;
    }

    // Wiper: the arms sweep while it runs, the button shows it.
    ASSERT_TRUE(press("Wiper"));
    EXPECT_TRUE(cab->swperOn);
    EXPECT_EQ(ui->wiperButton->stateId, 1);
    run_for(0.25);
    EXPECT_NEAR(z_of(cab->swperRight.get()), -42.0f, 4.0f);
    ASSERT_TRUE(press("Wiper"));
    EXPECT_FALSE(cab->swperOn);
    EXPECT_EQ(ui->wiperButton->stateId, 0);
    // Switched off in mid-sweep, the arm has to travel back to its rest angle and not stop where
    // it was.
    run_for(0.6);
    EXPECT_NEAR(z_of(cab->swperRight.get()), 0.0f, 0.5f);

    // Lights: off, dipped, full, off.
    const struct {
        int state;
        bool near_on, far_on;
    } lights[] = {{1, true, false}, {2, false, true}, {0, false, false}};
    // Each press moves one state on, so the rows have to stay in this order: 0 to 1, 1 to 2, 2
    // back to 0.
    for (const auto& l : lights) {
        ASSERT_TRUE(press("Lights"));
        EXPECT_EQ(cab->carLightState, l.state);
        EXPECT_EQ(ui->carLightButton->stateId, l.state);
        EXPECT_EQ(lit("NearBeam"), l.near_on) << l.state;
        EXPECT_EQ(lit("FarBeam"), l.far_on) << l.state;
    }
    EXPECT_EQ(cab->noLightUi->color().a, 1.0f);

    // Horn.
    engine::AudioManager::clear_played();
    ASSERT_TRUE(press("Horn"));
    // back() on an empty log would be undefined, so this has to stop the test first. The log was
    // cleared just before the press, which keeps earlier sounds from passing for the horn.
    ASSERT_FALSE(engine::AudioManager::played().empty());
    EXPECT_EQ(engine::AudioManager::played().back().group, "TruckSiren");

    // Radio: the level starts on the first clip; the button goes on through the
    // list, off past the last, and on again from the first.
    for (const char* track : {"RADIO2", "RADIO3"}) {
        // The first clip is already playing, so the first press shows the second one. The display
        // gives the MusicList name in capitals.
        ASSERT_TRUE(press("Radio"));
        EXPECT_EQ(ui->audioButton->stateId, 1);
        EXPECT_TRUE(ui->audioMusicText->game_object()->active_self());
        EXPECT_EQ(ui->audioMusicText->text(), track);
    }
    ASSERT_TRUE(press("Radio"));
    EXPECT_EQ(ui->audioButton->stateId, 0);
    EXPECT_FALSE(ui->audioMusicText->game_object()->active_self());
    ASSERT_TRUE(press("Radio"));
    EXPECT_EQ(ui->audioMusicText->text(), "RADIO1");

    // Engine: off and on again; the button follows the engine.
    EXPECT_EQ(ui->engineButton->stateId, 1);
    ASSERT_TRUE(press("Engine"));
    run_for(0.5);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_EQ(ui->engineButton->stateId, 0);
    ASSERT_TRUE(press("Engine"));
    // Starting takes a while, so the test waits for the engine; the extra frame then lets the
    // button take over the new state.
    run_until([&] { return car->engineRunning; }, 5);
    step();
    EXPECT_EQ(ui->engineButton->stateId, 1);
}

// The timings add up over the whole test: the lamps are sampled at about 0.05 s (lit), 0.55 s
// (dark) and 1.05 s (lit), and the counters are compared with the sums of the same waits.
TEST_F(CockpitTest, IndicatorBlinksAndCountsOnlyWhileOn) {
    ASSERT_TRUE(press("LeftFlash"));
    run_for(0.05);
    EXPECT_TRUE(lit("IndicatorLeft"));
    EXPECT_FALSE(lit("IndicatorRight"));
    EXPECT_EQ(cab->leftFlashUiLight->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(ui->leftFlashButton->stateId, 1);
    // The ticking is judged by its volume: 1 while an indicator is on and 0 after it is switched
    // off.
    EXPECT_EQ(cab->flashAudio->volume, 1.0f);
    run_for(0.5);
    EXPECT_FALSE(lit("IndicatorLeft"));  // the dark half of the blink
    EXPECT_EQ(ui->leftFlashButton->stateId, 0);

    // Hazard straight from left: no off phase, both lamps lit again 0.01 s later.
    run_for(0.5);
    ASSERT_TRUE(lit("IndicatorLeft"));
    ASSERT_TRUE(press("Hazard"));
    EXPECT_EQ(cab->backFlashType, 3);
    run_for(0.05);
    EXPECT_TRUE(lit("IndicatorLeft"));
    EXPECT_TRUE(lit("IndicatorRight"));
    EXPECT_EQ(ui->twoFlashButton->stateId, 1);
    EXPECT_EQ(ui->leftFlashButton->stateId, 0);

    const float left = mission->openLeftFlashTime;
    // The waits add up to 0.05 + 0.5 + 0.5 = 1.05 s. The dark half counts too: the counter
    // measures how long the indicator is on, not how long the lamp is lit.
    EXPECT_NEAR(left, 1.05f, 0.1f);
    run_for(1.0);
    EXPECT_EQ(mission->openLeftFlashTime, left);  // hazard is its own counter
    // Hazard has run for 0.05 + 1.0 s by now.
    EXPECT_NEAR(mission->doubleFlashKeepTime, 1.05f, 0.1f);

    ASSERT_TRUE(press("Hazard"));
    run_for(1.0);
    EXPECT_FALSE(lit("IndicatorLeft"));
    EXPECT_FALSE(lit("IndicatorRight"));
    EXPECT_EQ(cab->flashAudio->volume, 0.0f);
    // Another second has passed since hazard went off; a counter still running would be near 2.05.
    EXPECT_NEAR(mission->doubleFlashKeepTime, 1.05f, 0.1f);
    EXPECT_EQ(mission->openRightFlashTime, 0.0f);
}

TEST_F(CockpitTest, CountersStandStillInAPauseAndWiperAndRadioKeepTheirState) {
    ASSERT_TRUE(press("Wiper"));
    ASSERT_TRUE(press("Radio"));
    run_for(1.0);
    const float wiped = mission->swperKeepTime;
    const float buttons = mission->arrowCtrlKeeptime;
    EXPECT_NEAR(wiped, 1.0f, 0.05f);
    EXPECT_GT(buttons, 1.0f);  // the buttons scheme counts with the bus standing

    TimeManager::set_scale(0.0f);
    // Read after the scale is set to 0, so the same angle a second later shows that the arm froze
    // in mid-sweep instead of returning to rest.
    const float arm = z_of(cab->swperRight.get());
    run_for(1.0);
    // Exact equality is meant: frames still run during the pause, but none of them may add even a
    // small amount.
    EXPECT_EQ(mission->swperKeepTime, wiped);
    EXPECT_EQ(mission->arrowCtrlKeeptime, buttons);
    EXPECT_EQ(z_of(cab->swperRight.get()), arm);
    TimeManager::set_scale(1.0f);
    run_for(0.5);
    EXPECT_TRUE(cab->swperOn);
    EXPECT_EQ(ui->wiperButton->stateId, 1);
    EXPECT_EQ(ui->audioMusicText->text(), "RADIO2");
    // Half a second after the pause the counter must have grown from its old value, without a new
    // press of the button.
    EXPECT_GT(mission->swperKeepTime, wiped + 0.4f);
}

TEST_F(CockpitTest, GaugesFollowTheControllersSpeedAndRpm) {
    ASSERT_TRUE(drive_to(30.0f));
    hold_axis("Vertical", 1);
    run_for(3.0);
    // Both values are read after the last frame, the one in which the gauges were drawn, so no
    // frame may run before the comparisons.
    const float speed = car->speed, rpm = car->engineRPM;
    // The display shows the controller's speed times 1.5, cut off and not rounded: 30.5 gives
    // 45.75 and so "45".
    EXPECT_EQ(ui->speedText->text(), std::to_string(static_cast<int>(speed * 1.5f)));
    EXPECT_EQ(cab->speedText->text(), std::to_string(static_cast<int>(speed * 1.5f)) + "km/h");
    // At a speed of 40 the dial shows 60 and the needle stands at -60 * 1.375 = -82.5 degrees. The
    // expected angle goes through delta_angle() because z_of() wraps as well: a shown 150 would be
    // -206.25, which reads as 153.75.
    EXPECT_NEAR(z_of(ui->speedArrow.get()), engine::math::delta_angle(0, -speed * 1.5f * 1.375f), 0.5f);
    EXPECT_NEAR(z_of(ui->rpmArrow.get()), engine::math::delta_angle(0, -rpm * 0.02f), 0.5f);
    // The dials inside the cab have their own scales: a shown 60 is about -70.7 degrees here
    // against -82.5 on the panel.
    EXPECT_NEAR(z_of(cab->insideSpeedArrow.get()), engine::math::delta_angle(0, -speed * 1.5f * 1.17857f), 0.5f);
    EXPECT_NEAR(z_of(cab->insideRpmArrow.get()), engine::math::delta_angle(0, -rpm * 0.02775f), 0.5f);
    // Above 10 km/h the temperature needle creeps towards -40 at one degree a second.
    const float water = z_of(ui->waterArrow.get());
    // How long the bus has been above 10 km/h depends on its run-up, so the angle is only bounded
    // here. The exact rate is checked over the following second.
    EXPECT_LT(water, -2.0f);
    EXPECT_GT(water, -12.0f);
    run_for(1.0);
    EXPECT_NEAR(z_of(ui->waterArrow.get()), water - 1.0f, 0.05f);
    // The task record and the trip report each keep a distance, and the two must agree within one
    // unit.
    EXPECT_NEAR(mission->totalRunDistance, car->get_component<BusTripReport>()->distance, 1.0f);
}

TEST_F(CockpitTest, ReverseShowsRAndTheReversingLampHandBrakeStopsDead) {
    auto* dir = panel->get_component_in_children<DirCtrl>();
    ASSERT_NE(dir, nullptr);
    // DirCtrl is called directly: OnDown() engages reverse and OnUp() goes back to drive.
    dir->OnDown();
    step();
    EXPECT_TRUE(lit("ReverseLamp"));
    EXPECT_EQ(ui->dirText->text(), "R");
    EXPECT_EQ(cab->dirText->text(), "R");
    dir->OnUp();
    step();
    EXPECT_FALSE(lit("ReverseLamp"));
    EXPECT_EQ(ui->dirText->text(), "D");

    ASSERT_TRUE(drive_to(20.0f));
    // A partly pulled hand brake neither lights the lamp nor stops the bus. The speed check here
    // also proves that the bus is still moving, so the near standstill one frame after the full
    // pull is the brake's doing.
    hold_axis("Jump", 0.6f);
    step();
    EXPECT_FALSE(lit("BrakeLamp"));
    EXPECT_GT(engine::math::magnitude(body->velocity()), 3.0f);
    hold_axis("Jump", 1.0f);
    step();
    EXPECT_TRUE(lit("BrakeLamp"));
    EXPECT_LT(engine::math::magnitude(body->velocity()), 0.5f);
}

TEST_F(CockpitTest, OnlyHitsFromFiveMetresASecondCountAndNpcCarsApart) {
    mission->isInCanNotHitTrigger = true;
    engine::GameObject* wall = engine::GameObject::create("Wall");
    engine::GameObject* npc = engine::GameObject::create("Npc");
    npc->set_layer(engine::LayerMask::name_to_layer("NpcCar"));
    // An unknown layer name would give a negative number, and the car would then not count as an
    // NPC.
    ASSERT_GE(npc->layer(), 0);
    // The expected counts are running totals, so the order of rows matters. A speed of 4.9 with a
    // contact adds nothing, nor does 5.0 without one; 5.0 with a contact adds the first hit. The
    // NPC hit has two contacts but raises each counter by just one.
    const struct {
        engine::GameObject* other;
        float speed;
        int contacts;
        int hits, npc_hits;
    } cases[] = {{wall, 4.9f, 1, 0, 0}, {wall, 5.0f, 0, 0, 0}, {wall, 5.0f, 1, 1, 0}, {npc, 7.0f, 2, 2, 1}};
    for (const auto& c : cases) {
        engine::Collision hit;
        hit.game_object = c.other;
        hit.relative_velocity = {0, 0, c.speed};
        hit.contacts.resize(static_cast<std::size_t>(c.contacts));
        // Called directly, because a simulated crash could not be made to arrive at exactly 4.9 or
        // 5.0.
        cab->on_collision_enter(hit);
        EXPECT_EQ(mission->totalHitTimes, c.hits) << c.speed;
        EXPECT_EQ(mission->npcHitTimes, c.npc_hits) << c.speed;
    }
    EXPECT_TRUE(rule->followCamera->isShaking);
}

TEST_F(CockpitTest, DriversSeatViewSwapsTheModelsAndMirrorsFollowTheirButton) {
    engine::GameObject* dashboard = car->transform()->find("Cab/Dashboard")->game_object();
    auto* body_renderer = car->transform()->find("Chassis")->game_object()->get_component<engine::Renderer>();
    // The cab adapts to the camera view when a frame runs, so a step follows each change of view
    // before the checks.
    step();
    EXPECT_FALSE(dashboard->active_self());
    EXPECT_TRUE(body_renderer->enabled());
    EXPECT_EQ(car->chassisVerticalLean, 1.0f);

    rule->followCamera->ChangeCameraByName("FristCamera", false);
    step();
    EXPECT_TRUE(dashboard->active_self());
    // The outer body is hidden by switching off its renderer, so the check reads the renderer and
    // not the object's active state.
    EXPECT_FALSE(body_renderer->enabled());
    // The body leans by a different amount from the driver's seat: the vertical value was 1 in the
    // outside view and is 4 here.
    EXPECT_EQ(car->chassisHorizontalLean, 4.0f);
    EXPECT_EQ(car->chassisVerticalLean, 4.0f);

    rule->followCamera->ChangeCameraByName("Camera", false);
    step();
    EXPECT_FALSE(dashboard->active_self());
    EXPECT_TRUE(body_renderer->enabled());

    // A mirror copy of the wiper button shows what the main one shows.
    engine::GameObject* copy = engine::GameObject::create("WiperCopy");
    auto* mirror = copy->add_component<TwoStateButton>();
    // The copy needs the icons of both states, as it is driven through the same state numbers as
    // the main button.
    mirror->icons = ui->wiperButton->icons;
    ui->wiperButtonAdditions.emplace_back(mirror);
    ASSERT_TRUE(press("Wiper"));
    // One more frame gives the copy time to follow the main button.
    step();
    EXPECT_EQ(mirror->stateId, 1);
    ASSERT_TRUE(press("Wiper"));
    step();
    EXPECT_EQ(mirror->stateId, 0);
}

TEST_F(CockpitTest, RearViewComesWithTheReverseGearAndGoesWhenDrivingOn) {
    // The rear view is limited to the views in useCameraList, so "Camera" is listed and then
    // selected again once the component is in place.
    auto* rear = rule->followCamera->game_object()->add_component<SmoothFollowCarBack>();
    rear->useCameraList = {"Camera"};
    rule->followCamera->ChangeCameraByName("Camera", false);
    auto view = [&] { return rule->followCamera->nowFollowData->name; };
    auto* dir = panel->get_component_in_children<DirCtrl>();
    engine::GameObject* pedal = panel->transform()->find("Throttle")->game_object();

    dir->OnDown();
    // With reverse engaged, the throttle pedal drives backwards. The view changes only once the
    // bus has picked up speed, so the test waits for the view and then checks the speed at which
    // it came.
    UiTestDriver::send(*pedal, engine::EventTriggerType::PointerDown);
    ASSERT_TRUE(run_until([&] { return view() == "CarBack"; }, 10.0));
    EXPECT_EQ(ui->dirText->text(), "R");
    EXPECT_LT(forward_speed(), -1.0f);  // about the 2 units a second the camera measured
    UiTestDriver::send(*pedal, engine::EventTriggerType::PointerUp);

    dir->OnUp();
    UiTestDriver::send(*pedal, engine::EventTriggerType::PointerDown);
    // The wait is longer than the first one because the bus has to lose its backward speed before
    // it can gain forward speed. Putting the gear back to drive is not enough for the old view to
    // return.
    ASSERT_TRUE(run_until([&] { return view() == "Camera"; }, 15.0));
    EXPECT_GT(forward_speed(), 3.5f);  // about the 5 units a second the camera measured
    UiTestDriver::send(*pedal, engine::EventTriggerType::PointerUp);
}

} // namespace

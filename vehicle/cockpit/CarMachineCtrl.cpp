/*
 * Runs a vehicle's cab: start finds or creates the panel and ties its buttons to handlers, and
 * update turns input, body velocity and controller values into gauges, lamps, steering wheel angle
 * and mission counters. The handlers change state such as backFlashType, swperOn and
 * carLightState, which later frames read. Blinking runs on a repeating invoke and the wipers on
 * looping tweens, so both go on between button presses. The rule object, panel and scene
 * references may be absent, and the code tests for that.
 */
#include "vehicle/cockpit/CarMachineCtrl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/cockpit/CarControlUI.h"
#include "vehicle/cockpit/CarInsideRadio.h"
#include "vehicle/cockpit/TruckUi.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/controller/VantorCreateAudioSource.h"
#include "vehicle/passengers/BusRoadInfo.h"

// BackFreash is scheduled and cancelled by its string name, so a rename must change this entry and
// those calls together.
ENGINE_CLASS(CarMachineCtrl, engine::Behaviour, "CarMachineCtrl") {
    c.method("TwoFlash", &CarMachineCtrl::TwoFlash);
    c.method("LeftFlash", &CarMachineCtrl::LeftFlash);
    c.method("RightFlash", &CarMachineCtrl::RightFlash);
    c.method("OnSwper", &CarMachineCtrl::OnSwper);
    c.method("OnCarLight", &CarMachineCtrl::OnCarLight);
    c.method("OnTrumpet", &CarMachineCtrl::OnTrumpet);
    c.method("OnEngineStart", &CarMachineCtrl::OnEngineStart);
    c.method("BackFreash", &CarMachineCtrl::BackFreash);
    c.method("ToggleRenderers", &CarMachineCtrl::ToggleRenderers);
    c.method("CheckDrivingCapViewState", &CarMachineCtrl::CheckDrivingCapViewState);
    c.field("backFlashType", &CarMachineCtrl::backFlashType);
    c.field("swperOn", &CarMachineCtrl::swperOn);
    c.field("carLightState", &CarMachineCtrl::carLightState);
}

namespace {

const engine::Color kClear(1, 1, 1, 0);
const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kBlue(0, 0, 1, 1);

// Called every frame for some objects, so it skips those already in the wanted state.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->active_self() != on) go->set_active(on);
}
void tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (image) image->set_color(color);
}
void write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}
// Sets x and y to 0 as well, so a dial arrow must need no tilt of its own on those axes.
void needle(const engine::Ref<engine::GameObject>& arrow, float z) {
    if (arrow) arrow->transform()->set_local_euler_angles({0, 0, z});
}
// The listener holds a checked reference, because the panel may outlive the vehicle; a click after
// that does nothing.
void bind(const engine::Ref<TwoStateButton>& button, engine::Ref<CarMachineCtrl> self, void (CarMachineCtrl::*handler)()) {
    if (!button) return;
    if (auto* click = button->get_component<engine::Button>())
        click->on_click.add_listener([self, handler] {
            if (self) (self.get()->*handler)();
        });
}

} // namespace

// Searches again as long as the cached reference is empty, so a body added later is still found.
engine::Rigidbody* CarMachineCtrl::Rigidbody() {
    if (!_rigidbody) _rigidbody = get_component<engine::Rigidbody>();
    return _rigidbody.get();
}

void CarMachineCtrl::start() {
    show(leftBackLight, false);
    show(rightBackLight, false);
    show(backRunLight, false);
    show(breakLight, false);
    tint(nearUiLight, kClear);
    tint(farUiLight, kClear);
    tint(noLightUi, kWhite);

    // Lookup order: the rule's panel, then one already in the scene, and only then a new instance.
    // If none yields a TruckUi, the vehicle still runs, with an error logged and no buttons bound.
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && rule->truckUI) {
        ui = rule->truckUI;
    } else if (TruckUi* shown = engine::Engine::current().find_object_of_type<TruckUi>()) {
        // A panel already on the screen is used rather than a second one.
        ui = shown;
    } else if (engine::GameObject* panel = engine::Engine::current().resources().instantiate("MobileCarControl")) {
        ui = panel->get_component_in_children<TruckUi>();
    }
    if (ui) {
        // Searching from the root finds the scheme switcher anywhere in the panel's hierarchy, not
        // just below TruckUi.
        engine::Transform* root = ui->transform()->root();
        carControlUi = root->game_object()->get_component_in_children<CarControlUI>(true);
        ctrlui = carControlUi;

        engine::Ref<CarMachineCtrl> self(this);
        bind(ui->twoFlashButton, self, &CarMachineCtrl::TwoFlash);
        bind(ui->leftFlashButton, self, &CarMachineCtrl::LeftFlash);
        bind(ui->rightFlashButton, self, &CarMachineCtrl::RightFlash);
        bind(ui->wiperButton, self, &CarMachineCtrl::OnSwper);
        bind(ui->carLightButton, self, &CarMachineCtrl::OnCarLight);
        bind(ui->engineButton, self, &CarMachineCtrl::OnEngineStart);
        // OnNextAudio is overloaded; the cast selects the form without arguments that bind
        // expects.
        bind(ui->audioButton, self, static_cast<void (CarMachineCtrl::*)()>(&CarMachineCtrl::OnNextAudio));
        if (ui->trumpetButton)
            ui->trumpetButton->on_click.add_listener([self] {
                if (self) self->OnTrumpet();
            });
    } else {
        engine::log_error("CarMachineCtrl: no cab panel (TruckUi) to wire", this);
    }

    flashAudio = VantorCreateAudioSource::NewAudioSource(game_object(), "flashSound", 20, 100, 0, flashSoundClip, true,
                                                         true, false);
    // Silent until a flasher is chosen: update sets the volume to 1 while backFlashType is not 0.
    if (flashAudio) flashAudio->volume = 0;
    breakAudio = VantorCreateAudioSource::NewAudioSource(game_object(), "breakSound", 20, 100, 1, breakSoundClip, false,
                                                         false, false);

    // Must come before ToggleRenderers, which writes the chassis lean into this controller.
    vantorCarControllerV2 = get_component<VantorCarControllerV2>();
    rigidBody = Rigidbody();
    ToggleRenderers();
}

void CarMachineCtrl::update() {
    const float dt = engine::Time::delta_time();
    engine::Input& input = engine::Engine::current().input();
    VantorCarControllerV2* car = vantorCarControllerV2.get();

    // Drive direction from the throttle pedal's sign.
    if (ui && ui->carRunDir && ui->carRunDir->axis_multiplier() != 1.0f) {
        // Any multiplier other than 1 counts as reverse. The lamp doubles as the memory of that
        // state: the branch below writes "D" once, on the first forward frame, while the lamp is
        // still lit.
        show(backRunLight, true);
        write(ui->dirText, "R");
        write(dirText, "R");
    } else if (backRunLight && backRunLight->active_self()) {
        show(backRunLight, false);
        if (ui) write(ui->dirText, "D");
        write(dirText, "D");
    }

    // The hand brake held fully stops the vehicle dead.
    const float jump = input.get_axis("Jump");
    // Only a full pull counts: at 0.9 the body keeps its velocity and the lamp stays dark. While
    // held at 1, the velocity is zeroed again each frame.
    if (jump == 1.0f) {
        if (rigidBody) rigidBody->set_velocity({0, 0, 0});
        show(breakLight, true);
    } else {
        show(breakLight, false);
    }

    if (ui && ui->engineButton) {
        if (car && car->engineRunning)
            ui->engineButton->ChangeToSelect();
        else
            ui->engineButton->ChangeToNormal();
    }

    if (flashAudio) flashAudio->volume = backFlashType != 0 ? 1.0f : 0.0f;

    // The brake squeal, once per stop.
    if (rigidBody) {
        const engine::Vector3 velocity = rigidBody->velocity();
        const float forward = transform()->inverse_transform_direction(velocity).z;
        // Needs the brake past half and less than 1 unit a second forwards or backwards. Clearing
        // canBreak keeps the sound from repeating while the vehicle stands with the brake held.
        if (jump > 0.5f && breakAudio && !breakAudio->is_playing() && std::fabs(forward) < 1.0f && canBreak) {
            canBreak = false;
            breakAudio->play();
        }
        if (std::fabs(transform()->transform_direction(velocity).z) > 2.0f) canBreak = true;
    }

    // Without a controller the gauges read zero.
    const float speed = car ? car->speed : 0.0f;
    const float rpm = car ? car->engineRPM : 0.0f;

    // The temperature needle creeps at 1 degree a second.
    const engine::Quaternion water = engine::math::euler(0, 0, speed < 10.0f ? 0.0f : -40.0f);
    for (engine::GameObject* arrow : {ui ? ui->waterArrow.get() : nullptr, insideWaterArrow.get()})
        if (arrow)
            arrow->transform()->set_local_rotation(
                engine::math::rotate_towards(arrow->transform()->local_rotation(), water, dt));

    if (ui) {
        // Negative z turns the needle clockwise: 3000 rpm gives -60 degrees.
        needle(ui->rpmArrow, -rpm * 0.02f);
        // The factor 1.5 turns speed into the displayed figure, and 1.375 is degrees per displayed
        // unit: speed 40 shows as 60 and puts the needle at -82.5 degrees.
        needle(ui->speedArrow, -(speed * 1.5f) * 1.375f);
    }
    // The cab's own dials have other scales: 3000 rpm gives -83.25 degrees here, and a displayed
    // 60 gives about -70.7.
    needle(insideRpmArrow, -rpm * 0.02775f);
    needle(insideSpeedArrow, -(speed * 1.5f) * 1.17857f);

    // Uses the needles' factor so that figure and dial agree; the cast drops the fraction, so
    // speed 33.5 gives 50.25 and shows 50.
    const std::string shown = std::to_string(static_cast<int>(speed * 1.5f));
    if (ui) write(ui->speedText, shown);
    write(speedText, shown + "km/h");

    // The cab's steering wheel.
    const float h = input.get_axis("Horizontal");
    targetAngle = h * steeringWheelMaxRotationValue;
    // The wheel's present angle as a fraction of its maximum, comparable with the input h; a
    // maximum of 0 would divide by zero.
    steeringPreInput = steeringWheelMaxRotationValue != 0 ? nowWheelAngle / steeringWheelMaxRotationValue : 0.0f;
    float turn = steeringWheelRotationSpeed;
    // Under tilt control the wheel slows to a tenth when nearly there, which damps small sensor
    // changes. With a maximum of 450, h at 0.5 and the wheel at 200 degrees, the gap is about
    // 0.06, so it slows.
    if (carControlUi && carControlUi->nowType == CtrlChoose::CtrlType::Tilt && std::fabs(steeringPreInput - h) < 0.1f)
        turn *= 0.1f;
    steeringWheelCurrentSpeed = turn;
    nowWheelAngle = engine::math::move_towards(nowWheelAngle, targetAngle, turn * dt);
    if (steeringWheel) {
        // Only z is steered; x and y keep the wheel's mounting tilt.
        const engine::Vector3 e = steeringWheel->transform()->local_euler_angles();
        steeringWheel->transform()->set_local_euler_angles({e.x, e.y, nowWheelAngle});
    }

    // The level's task counters.
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (InGameMission* mission = rule ? rule->ingameMission.get() : nullptr) {
        // Flasher types are 1 for left, 2 for right and 3 for both, so hazard time does not count
        // towards either side.
        if (backFlashType == 1) mission->openLeftFlashTime += dt;
        if (backFlashType == 2) mission->openRightFlashTime += dt;
        if (backFlashType == 3) mission->doubleFlashKeepTime += dt;
        if (swperOn) mission->swperKeepTime += dt;
        // Being within 1 unit of the top speed is enough to count.
        if (car && car->speed > car->maxspeed - 1.0f) mission->maxSpeedKeepTime += dt;
        if (ctrlui) {
            if (ctrlui->nowId == 0) mission->arrowCtrlKeeptime += dt;
            if (ctrlui->nowId == 1) mission->wheelCtrlKeepTime += dt;
            if (ctrlui->nowId == 2) mission->gravityCtrlKeepTime += dt;
        }
        if (rigidBody) {
            const engine::Vector3 v = rigidBody->velocity();
            // Height changes are left out: a velocity of (3, 5, 4) adds 5 units per second.
            mission->totalRunDistance += engine::math::magnitude(engine::Vector3(v.x, 0, v.z)) * dt;
        }
        mission->nowCarspeed = speed;
    }

    // Polled each frame, so a change of view takes effect here without any notification.
    CheckDrivingCapViewState();
}

// Shows one blink phase for the current backFlashType. Type 3 passes both side tests and lights
// both lamps, yet only its own button changes; with type 0 nothing is touched.
void CarMachineCtrl::SetFlashLamps(bool on) {
    if (backFlashType == 1 || backFlashType == 3) {
        show(leftBackLight, on);
        tint(leftFlashUiLight, on ? kGreen : kWhite);
    }
    if (backFlashType == 2 || backFlashType == 3) {
        show(rightBackLight, on);
        tint(rightFlashUiLight, on ? kGreen : kWhite);
    }
    if (!ui) return;
    TwoStateButton* button = backFlashType == 1   ? ui->leftFlashButton.get()
                             : backFlashType == 2 ? ui->rightFlashButton.get()
                             : backFlashType == 3 ? ui->twoFlashButton.get()
                                                  : nullptr;
    if (button) button->ChangeTo(on ? 1 : 0);
}

// Acts as a switch: everything is first reset to dark, then a new type starts blinking while a
// repeat of the running one ends it. From type 1, a call with 2 moves to the right side, and a
// second call with 2 gives 0.
void CarMachineCtrl::StartBackFreash(int type) {
    show(leftBackLight, false);
    show(rightBackLight, false);
    // Reset so that the next tick is a lit one.
    backLightIsOn = false;
    // Without this, changing type would leave two timers flipping the same phase.
    cancel_invoke("BackFreash");
    if (ui) {
        for (TwoStateButton* b : {ui->twoFlashButton.get(), ui->leftFlashButton.get(), ui->rightFlashButton.get()})
            if (b) b->ChangeToNormal();
    }
    tint(leftFlashUiLight, kWhite);
    tint(rightFlashUiLight, kWhite);
    if (type != backFlashType) {
        if (flashAudio) flashAudio->play();
        backFlashType = type;
        // The type must be set before the first tick reads it. Each tick flips the lamps, so a
        // full on-and-off cycle lasts 0.992 s, about 60 flashes a minute.
        invoke_repeating("BackFreash", 0.01f, 0.496f);
    } else {
        backFlashType = 0;
    }
}

void CarMachineCtrl::BackFreash() {
    SetFlashLamps(!backLightIsOn);
    backLightIsOn = !backLightIsOn;
}

// An endless sweep never finishes by itself; left alive, it would keep turning the arm against the
// tween back to rest.
void CarMachineCtrl::StopWiperTweens() {
    for (const auto* list : {&additionSwperRightList, &additionSwperLeftList})
        for (const engine::Ref<engine::GameObject>& arm : *list)
            if (arm) engine::tween::kill(arm->transform());
    if (swperRight) engine::tween::kill(swperRight->transform());
    if (swperLeft) engine::tween::kill(swperLeft->transform());
}

// Sweeping starts an endless back-and-forth tween per arm; otherwise each arm makes a single turn
// to its end rotation. Additional arms use the angles of the main arm on their side.
void CarMachineCtrl::TweenWipers(bool sweeping) {
    auto arm = [&](const engine::Ref<engine::GameObject>& go, const engine::Vector3& target, const engine::Vector3& rest) {
        if (!go) return;
        if (sweeping)
            engine::tween::local_rotate(go->transform(), target, swperTweenDuration)
                .set_ease(engine::tween::Ease::Linear)
                .set_loops(-1, engine::tween::LoopType::Yoyo);
        else
            engine::tween::local_rotate(go->transform(), rest, swperTweenDuration);
    };
    arm(swperRight, swperRightTargetRotation, swperRightEndRotation);
    for (const auto& copy : additionSwperRightList) arm(copy, swperRightTargetRotation, swperRightEndRotation);
    arm(swperLeft, swperLeftTargetRotation, swperLeftEndRotation);
    for (const auto& copy : additionSwperLeftList) arm(copy, swperLeftTargetRotation, swperLeftEndRotation);
}

// Running tweens are killed before the state flips and new ones start, so each arm has one tween
// at a time. update counts mission time from the same swperOn flag.
void CarMachineCtrl::OnSwper() {
    TwoStateButton* button = ui ? ui->wiperButton.get() : nullptr;
    StopWiperTweens();
    swperOn = !swperOn;
    if (button) button->ChangeTo(swperOn ? 1 : 0);
    TweenWipers(swperOn);
}

void CarMachineCtrl::OnCarLight() {
    // Steps through 0 off, 1 near, 2 far and back to 0; the comparison also brings a value above 2
    // back to 0.
    carLightState = carLightState >= 2 ? 0 : carLightState + 1;
    if (ui && ui->carLightButton) ui->carLightButton->ChangeTo(carLightState);
    show(nearLight, carLightState == 1);
    show(farLight, carLightState == 2);
    switch (carLightState) {
    case 0:
        tint(nearUiLight, kClear);
        tint(farUiLight, kClear);
        tint(noLightUi, kWhite);
        break;
    case 1:
        tint(nearUiLight, kGreen);
        tint(farUiLight, kClear);
        tint(noLightUi, kClear);
        break;
    // State 2, the far beam.
    default:
        tint(nearUiLight, kClear);
        tint(noLightUi, kClear);
        tint(farUiLight, kBlue);
        break;
    }
}

void CarMachineCtrl::OnTrumpet() { engine::AudioManager::play_sound("TruckSiren", 1.0f); }

// Leaves the button's look alone: update sets it from engineRunning, so it also follows engine
// changes made elsewhere.
void CarMachineCtrl::OnEngineStart() {
    if (vantorCarControllerV2) vantorCarControllerV2->KillOrStartEngine();
}

// The rule picks the track and returns its name. An empty name, or no rule at all, means the radio
// is off: the button goes back to normal, the title is hidden and the equaliser sinks.
void CarMachineCtrl::OnNextAudio(int step) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    const std::string name = rule ? rule->PlayNextMuisc(step) : std::string();
    TwoStateButton* button = ui ? ui->audioButton.get() : nullptr;
    engine::Text* text = ui ? ui->audioMusicText.get() : nullptr;
    if (name.empty()) {
        if (button) button->ChangeToNormal();
        if (text) text->game_object()->set_active(false);
        if (radioui) radioui->StopPlay();
        return;
    }
    if (button) button->ChangeToSelect();
    if (text) {
        std::string upper = name;
        // Taking the character as unsigned char matters, since toupper is undefined for negative
        // values, which bytes outside ASCII can be.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
        text->set_text(upper);
        text->game_object()->set_active(true);
    }
    if (radioui) radioui->StartPlay();
}

// Runs every frame through ToggleRenderers, hence the test before each write.
void CarMachineCtrl::ToggleRenderer(const std::vector<engine::Ref<engine::Renderer>>& list, bool flag) {
    for (const engine::Ref<engine::Renderer>& r : list)
        if (r && r->enabled() != flag) r->set_enabled(flag);
}

void CarMachineCtrl::ToggleObjects(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag) {
    for (const engine::Ref<engine::GameObject>& go : list) show(go, flag);
}

void CarMachineCtrl::ToggleDrivingCapRenderer() {
    ToggleRenderer(drivingCapViewRendererList, currentInDrivingCapViewFlag);
    ToggleObjects(drivingCapViewObjectList, currentInDrivingCapViewFlag);
}

void CarMachineCtrl::ToggleVehicleRenderer() {
    ToggleRenderer(vehicleViewRendererList, !currentInDrivingCapViewFlag);
    ToggleObjects(vehicleViewObjectList, !currentInDrivingCapViewFlag);
}

// Applies the view flag to lean and visibility. As update gets here each frame, lean values set on
// the controller from elsewhere are soon overwritten; change the two sensitivity vectors instead.
void CarMachineCtrl::ToggleRenderers() {
    if (vantorCarControllerV2) {
        const engine::Vector2& lean =
            currentInDrivingCapViewFlag ? chassisDrivingViewLeanSensitivity : chassisVehicleViewLeanSensitivity;
        vantorCarControllerV2->chassisHorizontalLean = lean.x;
        vantorCarControllerV2->chassisVerticalLean = lean.y;
    }
    // The cab lists follow the flag and the vehicle lists its opposite. An item in both would end
    // up as the second call leaves it.
    ToggleDrivingCapRenderer();
    ToggleVehicleRenderer();
}

void CarMachineCtrl::CheckDrivingCapViewState() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // With no rule the vehicle is shown as seen from outside.
    currentInDrivingCapViewFlag = rule && rule->IsInFirstView();
    ToggleRenderers();
}

// Counts a hit from a relative speed of 5 upwards, so light scrapes cause no shake, sound or
// mission entry.
void CarMachineCtrl::on_collision_enter(const engine::Collision& collision) {
    if (collision.contact_count() < 1 || engine::math::magnitude(collision.relative_velocity) < 5.0f) return;
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!rule) return;
    // The camera may decline this, as when a shake is already running; the hit still counts below.
    if (rule->followCamera) rule->followCamera->ShakeCamera(0.5f, 1, 50, 90, false);
    if (rule->busRoadInfo) rule->busRoadInfo->PlayVechileHit();
    if (InGameMission* mission = rule->ingameMission.get()) {
        mission->AddHit();
        // A crash with an "NpcCar" object adds to both counters, not just to its own.
        if (collision.game_object && collision.game_object->layer() == engine::LayerMask::name_to_layer("NpcCar"))
            mission->AddNpcHit();
    }
}

#pragma once
// The cockpit layer of the player's vehicle, beside its controller. It wires
// the cab control panel (TruckUi: hazard lights, indicators, wiper, lights,
// horn, engine, radio) to the vehicle, drives the panel's and the cab's gauges
// (speed shown as 1.5 times the controller's km/h, RPM, the temperature needle,
// "D"/"R"), turns the cab's steering wheel, blinks the indicator lamps with
// their tick, sweeps the wipers, switches the beams, squeals the brakes once
// per stop, shows the cab models only in the driver's-seat view, and feeds the
// level's task counters every frame (scaled time, so they stop in a pause).
// A hard collision (5 m/s or more) shakes the camera, makes the passengers
// react and counts a hit (an NPC hit on the layer "NpcCar").
//
// Without a panel in the level rule (truckUI) the panel on the screen is used,
// and without one the panel template "MobileCarControl" is instantiated.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class Renderer;
class Rigidbody;
class Text;
} // namespace engine

class CarControlUI;
class CarInsideRadio;
class TruckUi;
class VantorCarControllerV2;

class CarMachineCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CarMachineCtrl)
public:
    engine::Ref<CarControlUI> carControlUi;
    bool currentInDrivingCapViewFlag = false;
    engine::Vector2 chassisDrivingViewLeanSensitivity{4, 4};
    engine::Vector2 chassisVehicleViewLeanSensitivity{4, 1};
    std::vector<engine::Ref<engine::Renderer>> drivingCapViewRendererList;
    std::vector<engine::Ref<engine::GameObject>> drivingCapViewObjectList;
    std::vector<engine::Ref<engine::Renderer>> vehicleViewRendererList;
    std::vector<engine::Ref<engine::GameObject>> vehicleViewObjectList;
    engine::Ref<engine::GameObject> leftBackLight;
    engine::Ref<engine::GameObject> rightBackLight;
    engine::Ref<engine::GameObject> backRunLight;
    engine::Ref<engine::GameObject> breakLight;
    engine::Ref<engine::GameObject> swperRight;
    std::vector<engine::Ref<engine::GameObject>> additionSwperRightList;
    float swperTweenDuration = 0.5f;
    engine::Vector3 swperRightTargetRotation{0, 0, -84};
    engine::Vector3 swperRightEndRotation{0, 0, 0};
    engine::Ref<engine::GameObject> swperLeft;
    std::vector<engine::Ref<engine::GameObject>> additionSwperLeftList;
    engine::Vector3 swperLeftTargetRotation{0, 0, -84};
    engine::Vector3 swperLeftEndRotation{0, 0, 0};
    engine::Ref<engine::GameObject> nearLight;
    engine::Ref<engine::GameObject> farLight;
    engine::Ref<engine::Image> leftFlashUiLight;
    engine::Ref<engine::Image> rightFlashUiLight;
    engine::Ref<engine::Image> nearUiLight;
    engine::Ref<engine::Image> farUiLight;
    engine::Ref<engine::Image> noLightUi;
    engine::Ref<engine::Text> dirText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::GameObject> steeringWheel;
    float steeringWheelRotationSpeed = 360.0f;
    float steeringWheelMaxRotationValue = 540.0f;
    float targetAngle = 0.0f;
    float steeringWheelCurrentSpeed = 0.0f;
    float steeringPreInput = 0.0f;
    engine::Ref<engine::GameObject> insideSpeedArrow;
    engine::Ref<engine::GameObject> insideRpmArrow;
    engine::Ref<engine::GameObject> insideWaterArrow;
    engine::Ref<CarInsideRadio> radioui;
    std::shared_ptr<engine::AudioClip> flashSoundClip;
    std::shared_ptr<engine::AudioClip> breakSoundClip;
    // 0 off, 1 left, 2 right, 3 hazard.
    int backFlashType = 0;
    bool backLightIsOn = false;
    bool swperOn = false;
    // 0 off, 1 dipped, 2 full beam.
    int carLightState = 0;
    engine::Ref<TruckUi> ui;
    bool canBreak = false;
    engine::Ref<engine::AudioSource> flashAudio;
    engine::Ref<engine::AudioSource> breakAudio;
    float nowWheelAngle = 0.0f;
    engine::Ref<VantorCarControllerV2> vantorCarControllerV2;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<CarControlUI> ctrlui;

    // Panel buttons.
    void TwoFlash() { StartBackFreash(3); }
    void LeftFlash() { StartBackFreash(1); }
    void RightFlash() { StartBackFreash(2); }
    void OnSwper();
    void OnCarLight();
    void OnTrumpet();
    void OnEngineStart();
    void OnNextAudio() { OnNextAudio(1); }
    void OnNextAudio(int step);

    // Switches the indicators to `type`; the active type again switches them off.
    void StartBackFreash(int type);
    // One blink step (repeated every 0.496 s while an indicator is on).
    void BackFreash();

    void ToggleRenderers();
    void ToggleDrivingCapRenderer();
    void ToggleVehicleRenderer();
    static void ToggleRenderer(const std::vector<engine::Ref<engine::Renderer>>& list, bool flag);
    static void ToggleObjects(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag);
    void CheckDrivingCapViewState();

    // The vehicle's rigid body, looked up once.
    engine::Rigidbody* Rigidbody();

    void start() override;
    void update() override;
    void on_collision_enter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
    void SetFlashLamps(bool on);
    void StopWiperTweens();
    void TweenWipers(bool sweeping);
};

/*
 * Drives a car: inputs become motor, brake and steering values on the wheel colliders, and the
 * results feed meshes, lamps, sounds, smoke, dents and gauges. The frame update reads the
 * keyboard, works clutch and gears, and refreshes what is seen and heard. The physics step reads
 * touch input, computes speed and engine revs, sets the wheel torques and then applies the
 * stabilising aids. Both sides meet in shared fields such as the pedal inputs, clutchInput,
 * currentGear and speed. Start must have accepted the body, wheels and gear tables first, because
 * later steps use them without testing.
 */
#include "vehicle/controller/VantorCarControllerV2.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/TimeState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "frame/time/TimeManager.h"
#include "vehicle/controller/TerrainSurface.h"
#include "vehicle/controller/VantorCreateAudioSource.h"
#include "vehicle/controller/VantorDashboardInputs.h"
#include "vehicle/controller/VantorMobileButtons.h"
#include "vehicle/controller/VantorUIController.h"
#include "vehicle/cockpit/CarShakeSpark.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;
namespace math = engine::math;

ENGINE_CLASS(VantorCarControllerV2, engine::Behaviour, "VantorCarControllerV2") {
    c.method("KillOrStartEngine", &VantorCarControllerV2::KillOrStartEngine);
    c.method("CreateWheelColliders", &VantorCarControllerV2::CreateWheelColliders);
    c.method("GearBox", &VantorCarControllerV2::GearBox);
    c.method("Braking", &VantorCarControllerV2::Braking);
    c.method("ResetCar", &VantorCarControllerV2::ResetCar);
    c.field("sleepingRigid", &VantorCarControllerV2::sleepingRigid);
    c.field("mobileController", &VantorCarControllerV2::mobileController);
    c.field("AIController", &VantorCarControllerV2::AIController);
    c.field("dashBoard", &VantorCarControllerV2::dashBoard);
    c.field("useAccelerometerForSteer", &VantorCarControllerV2::useAccelerometerForSteer);
    c.field("steeringWheelControl", &VantorCarControllerV2::steeringWheelControl);
    c.field("gyroTiltMultiplier", &VantorCarControllerV2::gyroTiltMultiplier);
    c.field("demoGUI", &VantorCarControllerV2::demoGUI);
    c.enum_field("_wheelTypeChoise", &VantorCarControllerV2::_wheelTypeChoise, "WheelType",
                 {"FWD", "RWD", "AWD", "DRIFT"});
    c.field("canControl", &VantorCarControllerV2::canControl);
    c.field("runEngineAtAwake", &VantorCarControllerV2::runEngineAtAwake);
    c.field("canEngineStall", &VantorCarControllerV2::canEngineStall);
    c.field("engineRunning", &VantorCarControllerV2::engineRunning);
    c.field("autoReverse", &VantorCarControllerV2::autoReverse);
    c.field("automaticGear", &VantorCarControllerV2::automaticGear);
    c.field("gearSpeed", &VantorCarControllerV2::gearSpeed);
    c.field("engineTorque", &VantorCarControllerV2::engineTorque);
    c.field("maxEngineRPM", &VantorCarControllerV2::maxEngineRPM);
    c.field("minEngineRPM", &VantorCarControllerV2::minEngineRPM);
    c.field("steerAngle", &VantorCarControllerV2::steerAngle);
    c.field("highspeedsteerAngle", &VantorCarControllerV2::highspeedsteerAngle);
    c.field("highspeedsteerAngleAtspeed", &VantorCarControllerV2::highspeedsteerAngleAtspeed);
    c.field("antiRoll", &VantorCarControllerV2::antiRoll);
    c.field("downForce", &VantorCarControllerV2::downForce);
    c.field("speed", &VantorCarControllerV2::speed);
    c.field("brake", &VantorCarControllerV2::brake);
    c.field("maxspeed", &VantorCarControllerV2::maxspeed);
    c.field("currentGear", &VantorCarControllerV2::currentGear);
    c.field("totalGears", &VantorCarControllerV2::totalGears);
    c.field("gearShiftingDelay", &VantorCarControllerV2::gearShiftingDelay);
    c.field("changingGear", &VantorCarControllerV2::changingGear);
    c.field("reverseGear", &VantorCarControllerV2::reverseGear);
    c.field("engineStarting", &VantorCarControllerV2::engineStarting);
    c.field("gasInput", &VantorCarControllerV2::gasInput);
    c.field("brakeInput", &VantorCarControllerV2::brakeInput);
    c.field("steerInput", &VantorCarControllerV2::steerInput);
    c.field("clutchInput", &VantorCarControllerV2::clutchInput);
    c.field("handbrakeInput", &VantorCarControllerV2::handbrakeInput);
    c.field("boostInput", &VantorCarControllerV2::boostInput);
    c.field("engineRPM", &VantorCarControllerV2::engineRPM);
    c.field("chassisVerticalLean", &VantorCarControllerV2::chassisVerticalLean);
    c.field("chassisHorizontalLean", &VantorCarControllerV2::chassisHorizontalLean);
    c.field("headLightsOn", &VantorCarControllerV2::headLightsOn);
    c.field("useDamage", &VantorCarControllerV2::useDamage);
    c.field("repairNow", &VantorCarControllerV2::repairNow);
    c.field("ABS", &VantorCarControllerV2::ABS);
    c.field("TCS", &VantorCarControllerV2::TCS);
    c.field("ESP", &VantorCarControllerV2::ESP);
    c.field("steeringHelper", &VantorCarControllerV2::steeringHelper);
}

namespace {

// The ground contact of a wheel; a wheel without one reads a cleared hit.
WheelHit ground_hit(const WheelCollider* wc, bool* grounded = nullptr) {
    WheelHit hit;
    bool on = wc && wc->get_ground_hit(hit);
    // Clears whatever a failed query may have written, so callers can read slip and force without
    // testing for contact first.
    if (!on) hit = WheelHit{};
    if (grounded) *grounded = on;
    return hit;
}

float frame_dt() { return engine::Time::delta_time(); }

// The z (or y) component of a rotation's quaternion, used as an angle in degrees.
float quaternion_component_as_degrees(const Quaternion& q, int axis) { return axis == 2 ? q.z : q.y; }

// Accepts a null system and writes only when the state differs.
void set_emission(engine::ParticleSystem* ps, bool on) {
    if (ps && ps->emission_enabled != on) ps->emission_enabled = on;
}

// The count must not be 0, because it is the divisor of the remainder. Both callers test their
// clip list for emptiness first.
int pick_index(std::size_t count) {
    int n = static_cast<int>(count);
    return engine::Engine::current().random().range(0, 100 * n) % n;
}

} // namespace

// ---------------------------------------------------------------------------
// Set-up

engine::Rigidbody* VantorCarControllerV2::VehicleRigidbody() {
    // Looked up on demand, so other components can ask for the body before start() has run.
    if (!rigid) rigid = get_component<engine::Rigidbody>();
    return rigid.get();
}

void VantorCarControllerV2::awake() {
    // Clears the flag when no AI driver sits on the object; left on, it would keep the keyboard
    // and touch input from being read.
    if (!game_object()->get_component("VantorAICarController")) AIController = false;
}

// The order is front left, front right, rear left, rear right, and debug_panel relies on it for
// its labels. Entries can be null until check_set_up has passed.
std::vector<WheelCollider*> VantorCarControllerV2::four_wheels() const {
    return {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get(),
            RearRightWheelCollider.get()};
}

// Tells start() whether the car can run at all. A missing body or wheel is fatal, while too few
// gear entries only lower totalGears, unless none are left.
bool VantorCarControllerV2::check_set_up() {
    bool ok = true;
    if (!rigid) {
        engine::log_error("VantorCarControllerV2: " + name() + " has no rigid body", this);
        ok = false;
    }
    for (WheelCollider* w : four_wheels())
        if (!w) {
            engine::log_error("VantorCarControllerV2: " + name() + " lacks one of its four wheels", this);
            ok = false;
            // One message covers all missing wheels.
            break;
        }
    // Each gear needs both a speed and a torque curve, so the shorter list counts. Six speeds and
    // five curves with totalGears at 6 leave five gears. With none left the car cannot run, since
    // GearBox reads gearSpeed[0] every frame.
    int gears = static_cast<int>(std::min(gearSpeed.size(), engineTorqueCurve.size()));
    if (gears < totalGears) {
        engine::log_error("VantorCarControllerV2: " + name() + " has " + std::to_string(gearSpeed.size()) +
                              " gear speeds and " + std::to_string(engineTorqueCurve.size()) + " torque curves for " +
                              std::to_string(totalGears) + " gears",
                          this);
        totalGears = gears;
        if (gears == 0) ok = false;
    }
    return ok;
}

void VantorCarControllerV2::start() {
    rigid = get_component<engine::Rigidbody>();
    if (rigid) rigid->set_max_angular_velocity(12.0f);
    // This is set on the engine's clock and not on the car, so it holds for all physics: 50 steps
    // a second.
    engine::Time::set_fixed_delta_time(0.02f);

    // Emptied first, so running start() again does not list a wheel twice. The list takes in every
    // wheel collider below this object, extra rear wheels included.
    allWheelColliders.clear();
    for (WheelCollider* w : game_object()->get_components_in_children<WheelCollider>()) allWheelColliders.push_back(w);
    if (!allWheelColliders.empty()) allWheelColliders.front()->configure_vehicle_substeps(30, 20, 20);

    // update() indexes this list by extra wheel, so it needs one entry for each collider.
    _rotationValueExtra.assign(ExtraRearWheelsCollider.size(), 0.0f);
    // Engine() overwrites steerAngle in each step, so the configured angle is kept here as the
    // low-speed end of its blend.
    defSteerAngle = steerAngle;

    auto make_holder = [this](const char* holder_name) {
        engine::GameObject* holder = engine::GameObject::create(holder_name, transform());
        holder->transform()->set_local_position({0, 0, 0});
        holder->transform()->set_local_rotation(math::kIdentity);
        return holder;
    };
    allAudioSources = make_holder("All Audio Sources");
    allContactParticles = make_holder("All Contact Particles");

    // Everything below, and every later step, uses the body and the four wheels without testing
    // them, so a car that fails the check is switched off here.
    if (!check_set_up()) {
        set_enabled(false);
        return;
    }

    if (dashBoard) {
        if (auto* inputs = engine::find_object_of_type<VantorDashboardInputs>()) {
            UIInputs = inputs;
            inputs->GetNeedles();
            RPMNeedle = inputs->RPMNeedleUI;
            KMHNeedle = inputs->KMHNeedleUI;
        } else {
            engine::log_error("The scene has no VantorDashboardInputs for the dashboard of " + name() +
                                  "; the dashboard is switched off",
                              this);
            // With the flag off, update() no longer calls Dashboard(), so the message does not
            // come back each frame.
            dashBoard = false;
        }
    }
    if (autoFindButtons && mobileController) {
        if (auto* buttons = engine::find_object_of_type<VantorMobileButtons>()) {
            auto pedal = [](const engine::Ref<engine::GameObject>& go) -> VantorUIController* {
                // A missing button, or one without the controller component, gives null, which
                // UIControlling() reads as not pressed.
                return go ? go->get_component<VantorUIController>() : nullptr;
            };
            gasPedalUI = pedal(buttons->gasButton);
            brakePedalUI = pedal(buttons->brakeButton);
            leftArrowUI = pedal(buttons->leftButton);
            rightArrowUI = pedal(buttons->rightButton);
            if (buttons->handbrakeButton) handbrakeUI = pedal(buttons->handbrakeButton);
            if (buttons->boostButton) boostUI = pedal(buttons->boostButton);
            if (buttons->steeringWheel) steeringWheelTexture = buttons->steeringWheel->get_component<engine::Image>();
        }
    }

    // The order matters. MobileGUI() stores the position of the brake pedal found above, and
    // DamageInit() hangs its sparks under the particle holder made earlier. The engine comes last,
    // when its sounds exist.
    SoundsInitialize();
    MobileGUI();
    SmokeInit();
    if (useDamage) DamageInit();

    if (runEngineAtAwake) KillOrStartEngine();
}

// Builds the four wheel colliders from the wheel meshes, each at its mesh's world pose under a
// common holder. Only the front-left mesh is required; any other missing mesh leaves its collider
// null, which check_set_up() then reports.
void VantorCarControllerV2::CreateWheelColliders() {
    if (!FrontLeftWheelTransform) {
        engine::log_error("CreateWheelColliders: " + name() + " has no front-left wheel mesh; no wheels made", this);
        return;
    }
    engine::GameObject* holder = engine::GameObject::create("Wheel Colliders", transform());
    holder->transform()->set_local_position({0, 0, 0});
    holder->transform()->set_local_rotation(math::kIdentity);
    auto make = [&](const engine::Ref<engine::Transform>& mesh) -> WheelCollider* {
        if (!mesh) return nullptr;
        engine::GameObject* go = engine::GameObject::create(mesh->game_object()->name(), holder->transform());
        go->transform()->set_position_and_rotation(mesh->position(), mesh->rotation());
        auto* wheel = go->add_component<WheelCollider>();
        // The radius is half the mesh height times its world scale: a half height of 0.5 at scale
        // 0.9 gives 0.45. Without a mesh the collider keeps its default radius.
        if (auto* filter = mesh->game_object()->get_component<engine::MeshFilter>())
            if (filter->shared_mesh())
                wheel->set_radius(filter->shared_mesh()->bounds().extents().y * mesh->lossy_scale().y);
        return wheel;
    };
    FrontLeftWheelCollider = make(FrontLeftWheelTransform);
    FrontRightWheelCollider = make(FrontRightWheelTransform);
    RearLeftWheelCollider = make(RearLeftWheelTransform);
    RearRightWheelCollider = make(RearRightWheelTransform);
}

// ---------------------------------------------------------------------------
// Frame and physics-step order

void VantorCarControllerV2::update() {
    // Input is read before GearBox() below, so clutch and gear decisions use this frame's pedals.
    if (canControl) {
        Lights();
        ResetCar();
        if (!AIController && !mobileController) KeyboardControlling();
        // steeringWheelRect doubles as the sign that the on-screen wheel has been set up.
        if (steeringWheelControl && !steeringWheelRect && steeringWheelTexture) SteeringWheelInit();
    } else if (!AIController) {
        // With neither player nor AI in control the pedals are released and the hand brake holds
        // the car. Boost rests at 1 and not 0, because the motor torque is multiplied by it.
        gasInput = 0.0f;
        brakeInput = 0.0f;
        handbrakeInput = 1.0f;
        boostInput = 1.0f;
    }

    GearBox();

    if (!sleepingRigid) {
        // WheelAlign() adds this frame's turn to the stored angle by itself, and WheelRotation()
        // then stores the same sum. Swapping the two would show the mesh one frame's turn too far.
        WheelAlign(FrontLeftWheelCollider.get(), FrontLeftWheelTransform.get(), _rotationValueFL);
        _rotationValueFL = WheelRotation(FrontLeftWheelCollider.get(), _rotationValueFL);
        WheelAlign(FrontRightWheelCollider.get(), FrontRightWheelTransform.get(), _rotationValueFR);
        _rotationValueFR = WheelRotation(FrontRightWheelCollider.get(), _rotationValueFR);
        WheelAlign(RearLeftWheelCollider.get(), RearLeftWheelTransform.get(), _rotationValueRL);
        _rotationValueRL = WheelRotation(RearLeftWheelCollider.get(), _rotationValueRL);
        WheelAlign(RearRightWheelCollider.get(), RearRightWheelTransform.get(), _rotationValueRR);
        _rotationValueRR = WheelRotation(RearRightWheelCollider.get(), _rotationValueRR);
        for (std::size_t i = 0; i < ExtraRearWheelsCollider.size(); ++i) {
            // The mesh list may be shorter than the collider list; a wheel without a mesh still
            // has its angle counted.
            engine::Transform* mesh = i < ExtraRearWheelsTransform.size() ? ExtraRearWheelsTransform[i].get() : nullptr;
            WheelAlign(ExtraRearWheelsCollider[i].get(), mesh, _rotationValueExtra[i]);
            _rotationValueExtra[i] = WheelRotation(ExtraRearWheelsCollider[i].get(), _rotationValueExtra[i]);
        }
        for (const auto& w : allWheelColliders) WheelCamber(w.get());
    }

    // Must come before Sounds(): it sets the skid volume through SkidSound(), and Sounds() then
    // has the last word and mutes it when control is off or time stands still.
    GroundPhysicsMaterial();
    Sounds();
    if (useDamage) Damage();
    if (chassis) Chassis();
    if (dashBoard && canControl) Dashboard();
}

void VantorCarControllerV2::fixed_update() {
    if (canControl) {
        if (mobileController && !AIController) {
            // UIControlling() leaves steerInput alone when tilt or the on-screen wheel steers, and
            // MobileSteeringInputs() fills it in.
            if (_mobileControllerType == MobileGUIType::UIController) UIControlling();
            MobileSteeringInputs();
        }
        // Runs after steerInput was read from the wheel, so a new wheel angle reaches the steering
        // in the next physics step.
        SteeringWheelControlling();
    }

    // Engine() goes first because the calls below use its speed and steering limit.
    Engine();
    Braking();

    AntiRollBars();
    DownForce();
    DriftVariables();
    SmokeWeedEveryday(_groundMaterial);

    // Needs the slip that DriftVariables() has just stored in driftAngle, which counter-steering
    // adds to the input.
    ApplySteering(FrontLeftWheelCollider.get());
    ApplySteering(FrontRightWheelCollider.get());
    if (steeringHelper) SteerHelper();
    if (ESP) {
        // ESP comes after Braking() because it replaces the brake torque set there on the chosen
        // wheel.
        Vector3 yaw_rate = transform()->transform_direction(rigid->angular_velocity());
        // A positive rate lets only the left wheels be braked: slip at the front axle brakes the
        // rear left wheel, slip at the rear axle the front left one. A negative rate does the same
        // on the right, and at exactly 0 no check runs.
        if (yaw_rate.y > 0) {
            ESPCheck(FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get());
            ESPCheck(RearLeftWheelCollider.get(), RearRightWheelCollider.get(), FrontLeftWheelCollider.get());
        } else if (yaw_rate.y < 0) {
            ESPCheck(FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearRightWheelCollider.get());
            ESPCheck(RearLeftWheelCollider.get(), RearRightWheelCollider.get(), FrontRightWheelCollider.get());
        }
    }
}

// ---------------------------------------------------------------------------
// Engine start and stop

void VantorCarControllerV2::KillOrStartEngine() {
    // The start sequence cannot be interrupted: while engineStarting is set, a call neither stops
    // the engine nor begins a second start.
    if (engineRunning) {
        if (!engineStarting) engineRunning = false;
    } else if (!engineStarting) {
        start_routine(StartEngine());
    }
}

// The engine runs after one second, but engineStarting stays set for another. In that time the
// revs climb from near zero, and Engine() would otherwise take them for a stall.
engine::Routine VantorCarControllerV2::StartEngine() {
    engineRunning = false;
    engineStarting = true;
    engineStartSound = VantorCreateAudioSource::NewAudioSource(game_object(), "Engine Start AudioSource", 5, 10, 1,
                                                               engineStartClip, false, true, true);
    co_await engine::WaitForSeconds{1.0f};
    engineRunning = true;
    co_await engine::WaitForSeconds{1.0f};
    engineStarting = false;
}

// ---------------------------------------------------------------------------
// Engine, gearbox, motor and brakes

float VantorCarControllerV2::forward_speed() const {
    // Metres per second along the car's own forward axis, negative when rolling backwards, and 0
    // without a body.
    return rigid ? transform()->inverse_transform_direction(rigid->velocity()).z : 0.0f;
}

// Works out the car's state for this physics step in a fixed order: speed and acceleration, drag
// and steering limit, wheel speed, engine revs, fuel, permission to reverse, and last the torque
// on the driven wheels. Each part uses values set by the ones before it.
void VantorCarControllerV2::Engine() {
    const float dt = frame_dt();
    const Vector3 velocity = rigid->velocity();
    const Vector3 angular = rigid->angular_velocity();

    // The length of the whole velocity, sideways and vertical parts included, in km/h: 10 m/s
    // gives 36.
    speed = math::magnitude(velocity) * 3.6f;

    float v = transform()->inverse_transform_direction(velocity).z;
    // Only the forward part counts: going from 10 to 10.2 m/s in one step of 0.02 s gives 10 m/s².
    // lastVelocity is replaced right after, ready for the next step.
    acceleration = (v - lastVelocity) / engine::Time::fixed_delta_time();
    lastVelocity = v;

    // Drag rests at 0.05 up to an acceleration of 2.5, grows with it, and is capped at 0.1 from 5
    // upwards. Slowing down gives the lower bound.
    rigid->set_drag(math::clamp(acceleration / 50.0f, 0.05f, 0.1f));
    rigid->set_angular_drag(math::clamp(speed / maxspeed, 0.05f, 0.25f));

    // The steering limit shrinks with speed. With 40 degrees at rest and 10 at 100 km/h, it is 25
    // at 50 km/h.
    steerAngle = math::lerp(defSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);

    if (SteeringWheel) {
        // The wheel in the cab turns six degrees against each degree of the road wheel, so 20
        // degrees of steering give -120, within the set limits.
        float z = math::clamp(FrontLeftWheelCollider->steer_angle() * -6.0f, SteeringWheelZRotationLimit.x,
                              SteeringWheelZRotationLimit.y);
        SteeringWheel->set_rotation(transform()->rotation() *
                                    math::euler(SteeringWheelXYRotationOffset.x, SteeringWheelXYRotationOffset.y, z));
    }

    // Input counts as well as motion, so touching a pedal or the steering wakes a car at rest.
    // While this is set, the wheel meshes, the body lean and the ground check are skipped.
    sleepingRigid = math::magnitude(velocity) < 0.01f && std::abs(steerInput) < 0.01f && std::abs(gasInput) < 0.01f &&
                    std::abs(angular.x) < 0.01f;

    // Speed is measured on the driven axle for front-wheel drive and on the rear axle for the
    // other types.
    const bool front_measured = _wheelTypeChoise == WheelType::FWD;
    const WheelCollider* left = front_measured ? FrontLeftWheelCollider.get() : RearLeftWheelCollider.get();
    const WheelCollider* right = front_measured ? FrontRightWheelCollider.get() : RearRightWheelCollider.get();
    // The mean of rpm times radius, scaled to roughly km/h. Two wheels of radius 0.5 at 500 rpm
    // give 250 / 2.625 = 95.2, while they roll at 94.2 km/h. The absolute value keeps it positive
    // in reverse.
    wheelRPMToSpeed = (std::abs(left->rpm() * left->radius() + right->rpm() * right->radius()) * 0.5f) / 2.625f;

    float r;
    float pedal;
    if (reverseGear) {
        // Reverse is geared long: at a gear speed of 30, rolling at 30 km/h puts the revs only
        // halfway between the two limits.
        r = math::lerp(minEngineRPM, maxEngineRPM, wheelRPMToSpeed / (2.0f * gearSpeed[currentGear]));
        pedal = automaticGear ? brakeInput : gasInput;
    } else {
        // Revs count from the speed of the gear below. With gear speeds 40 and 80, the second gear
        // at 70 km/h gives (70 - 40) / 80 = 0.375, which between 1000 and 6000 rpm is 2875.
        float lower = currentGear > 0 ? gearSpeed[currentGear - 1] : 0.0f;
        r = math::lerp(minEngineRPM, maxEngineRPM, (wheelRPMToSpeed - lower) / gearSpeed[currentGear]);
        pedal = gasInput;
    }
    // The clutch blends two sources: at 0 the wheels set the revs, at 1 the pedal alone does, so
    // half gas with a maximum of 6000 gives 3000.
    float target = math::clamp(r * (1.0f - clutchInput) + clutchInput * pedal * maxEngineRPM, minEngineRPM, maxEngineRPM);
    float tremble = engine::Engine::current().random().range(-50.0f, 50.0f);
    // The random 50 rpm either way are added after the clamp, so the needle trembles even at idle.
    // With fuelInput at 0 the target is 0 and the engine runs down.
    engineRPM = math::lerp(engineRPM, (target + tremble) * fuelInput, 2.0f * dt);

    // Falling below half the idle speed stalls the engine, except during the start, when the revs
    // are still rising. fuelInput follows at once, so the torque below is already cut in this
    // step.
    if (engineRPM < minEngineRPM * 0.5f && !engineStarting && canEngineStall) engineRunning = false;
    fuelInput = engineRunning ? 1.0f : 0.0f;

    // Keeps a car that brakes to a stop from sliding straight into reverse. Braking while it rolls
    // forward faster than 1 m/s takes the permission away, and it returns only once the pedal is
    // let go below 5 km/h. In between, the last answer holds.
    if (autoReverse) {
        canGoReverseNow = true;
    } else if (brakeInput < 0.1f && speed < 5.0f) {
        canGoReverseNow = true;
    } else if (brakeInput > 0.0f && v > 1.0f) {
        canGoReverseNow = false;
    }

    // Wheels are damped most with the gas released and not at all at full gas, so the car slows
    // when it coasts.
    for (const auto& w : allWheelColliders) w->set_wheel_damping_rate(math::lerp(2.0f, 0.0f, gasInput));

    // Every layout hands out twice engineTorque in total. At 2000, two driven wheels get 2000
    // each, AWD gives four wheels 1000, and DRIFT gives 600 to each front and 1400 to each rear
    // wheel. Extra rear wheels come on top, each with the full amount.
    switch (_wheelTypeChoise) {
    case WheelType::FWD:
        ApplyMotorTorque(FrontLeftWheelCollider.get(), engineTorque);
        ApplyMotorTorque(FrontRightWheelCollider.get(), engineTorque);
        break;
    case WheelType::RWD:
        ApplyMotorTorque(RearLeftWheelCollider.get(), engineTorque);
        ApplyMotorTorque(RearRightWheelCollider.get(), engineTorque);
        break;
    case WheelType::AWD:
        for (WheelCollider* w : four_wheels()) ApplyMotorTorque(w, engineTorque * 0.5f);
        break;
    case WheelType::DRIFT:
        ApplyMotorTorque(FrontLeftWheelCollider.get(), engineTorque * 30.0f / 100.0f);
        ApplyMotorTorque(FrontRightWheelCollider.get(), engineTorque * 30.0f / 100.0f);
        ApplyMotorTorque(RearLeftWheelCollider.get(), engineTorque * 70.0f / 100.0f);
        ApplyMotorTorque(RearRightWheelCollider.get(), engineTorque * 70.0f / 100.0f);
        break;
    }
    if (!ExtraRearWheelsCollider.empty() && applyEngineTorqueToExtraRearWheelColliders)
        for (const auto& w : ExtraRearWheelsCollider)
            if (w) ApplyMotorTorque(w.get(), engineTorque);
}

bool VantorCarControllerV2::OverTorque() const {
    // Cuts the drive above the top speed, with the engine off, or above 55 km/h in reverse.
    return speed > maxspeed || !engineRunning || (speed > 55.0f && reverseGear);
}

void VantorCarControllerV2::ApplyMotorTorque(WheelCollider* wc, float torque) {
    if (TCS) {
        WheelHit hit = ground_hit(wc);
        // Traction control stays out below 100 rpm. Above it, a forward slip of 0.4 at strength
        // 0.5 takes 200 off a torque of 1000.
        if (std::abs(wc->rpm()) < 100.0f) {
            TCSAct = false;
        } else {
            float f = hit.forward_slip;
            if (f > 0.25f) {
                TCSAct = true;
                torque -= math::clamp(f * torque * TCSStrength, 0.0f, engineTorque);
            } else {
                TCSAct = false;
                // The upper bound of 0 means that only negative slip changes the torque here, and
                // it too can only lower it.
                torque += math::clamp(f * torque * TCSStrength, -engineTorque, 0.0f);
            }
        }
    }
    // Comes after traction control, so a cut-off always wins.
    if (OverTorque()) torque = 0.0f;
    // In automatic reverse the brake pedal is the throttle.
    float pedal = automaticGear && reverseGear ? brakeInput : gasInput;
    // An open clutch or missing fuel brings this to 0. Boost is multiplied outside the clamp, so
    // it can lift the torque above what full gas gives.
    float m = torque * (1.0f - clutchInput) * math::clamp01(pedal * fuelInput) * boostInput *
              engineTorqueCurve[currentGear].evaluate(wheelRPMToSpeed);
    wc->set_motor_torque(reverseGear ? -m : m);
    // Runs once for each driven wheel, so the number of driven wheels also sets how fast the
    // engine sound follows.
    ApplyEngineSound();
}

void VantorCarControllerV2::Braking() {
    // The hand brake comes first and rules out the foot brake in the same step. It acts on the
    // rear wheels alone, at up to 2.5 times the normal torque.
    if (handbrakeInput > 0.1f) {
        ApplyBrakeTorque(RearLeftWheelCollider.get(), brake * 2.5f * handbrakeInput);
        ApplyBrakeTorque(RearRightWheelCollider.get(), brake * 2.5f * handbrakeInput);
    } else if (brakeInput > 0.1f) {
        // The front wheels brake twice as hard as the rear: with brake at 2000 and the pedal at
        // half, 1000 against 500.
        if (!reverseGear) {
            ApplyBrakeTorque(FrontLeftWheelCollider.get(), brake * brakeInput);
            ApplyBrakeTorque(FrontRightWheelCollider.get(), brake * brakeInput);
            ApplyBrakeTorque(RearLeftWheelCollider.get(), brake * brakeInput * 0.5f);
            ApplyBrakeTorque(RearRightWheelCollider.get(), brake * brakeInput * 0.5f);
        } else if (automaticGear) {
            // Here the brake pedal is driving the car backwards, so the wheels must be free.
            for (WheelCollider* w : four_wheels()) ApplyBrakeTorque(w, 0.0f);
        } else {
            for (WheelCollider* w : four_wheels()) ApplyBrakeTorque(w, brake * brakeInput);
        }
    } else if (brakeInput < 0.1f) {
        // With both brakes released the torque is cleared on every step; otherwise the last value,
        // from ESP for example, would stay on the wheels.
        for (WheelCollider* w : four_wheels()) ApplyBrakeTorque(w, 0.0f);
    }
}

void VantorCarControllerV2::ApplyBrakeTorque(WheelCollider* wc, float b) {
    // The hand brake bypasses ABS, so it can lock the rear wheels. Otherwise slip times pedal is
    // compared with the threshold: slip 0.5 at pedal 0.8 gives 0.4, which at a threshold of 0.35
    // releases the wheel for this step.
    if (ABS && handbrakeInput <= 0.1f) {
        WheelHit hit = ground_hit(wc);
        if (std::abs(hit.forward_slip) * brakeInput >= ABSThreshold) {
            ABSAct = true;
            b = 0.0f;
        } else {
            ABSAct = false;
        }
    }
    wc->set_brake_torque(b);
}

void VantorCarControllerV2::GearBox() {
    const float dt = frame_dt();
    float target;
    float rate;
    // Above the first gear's speed the clutch opens only during a shift.
    if (speed > gearSpeed[0]) {
        target = changingGear ? 1.0f : 0.0f;
        rate = 10.0f;
    } else if (handbrakeInput < 0.1f) {
        float pedal = reverseGear && automaticGear ? brakeInput : gasInput;
        // Without gas the clutch is fully open, so the car does not creep. At full gas it is 0.25
        // from a standstill and closes to 0 at the first gear's speed; half gas at a standstill
        // gives 0.625.
        target = math::lerp(1.0f, math::lerp(0.25f, 0.0f, wheelRPMToSpeed / gearSpeed[0]), pedal);
        rate = 50.0f;
    } else {
        // With the hand brake pulled at low speed, the clutch opens and the engine turns freely.
        target = 1.0f;
        rate = 10.0f;
    }
    // At 0.02 s a frame, rate 50 reaches the target at once and rate 10 covers a fifth of the gap.
    // The clamp keeps the result valid when a long frame pushes the factor above 1.
    clutchInput = math::clamp01(math::lerp(clutchInput, target, rate * dt));

    if (!AIController && automaticGear && !changingGear) {
        // Braking on while nearly standing selects reverse, passed as gear -1; pressing the gas in
        // reverse returns to gear 0.
        if (brakeInput > 0.1f && forward_speed() < 1.0f && canGoReverseNow && !reverseGear)
            start_routine(ChangingGear(-1));
        else if (gasInput > 0.1f && reverseGear)
            start_routine(ChangingGear(0));
    }

    if (automaticGear) {
        // Shifts up 10% above a gear's speed and down 10% below that of the gear under it. With a
        // first gear speed of 40, that is up at 44 and back at 36, so the box does not flicker
        // between two gears. Drifting or a front wheel turning backwards holds the upshift.
        if (currentGear < totalGears - 1 && !changingGear && !driftingNow &&
            speed >= gearSpeed[currentGear] * 1.1f && FrontLeftWheelCollider->rpm() > 0.0f)
            start_routine(ChangingGear(currentGear + 1));
        if (currentGear >= 1 && !changingGear && speed < gearSpeed[currentGear - 1] * 0.9f)
            start_routine(ChangingGear(currentGear - 1));
    } else {
        engine::Input& in = engine::input();
        if (currentGear < totalGears - 1 && !changingGear && in.get_button_down("VantorShiftUp"))
            start_routine(reverseGear ? ChangingGear(0) : ChangingGear(currentGear + 1));
        // From gear 0 this passes -1, which ChangingGear() takes as reverse.
        if (currentGear >= 0 && in.get_button_down("VantorShiftDown")) start_routine(ChangingGear(currentGear - 1));
    }
}

// The new gear takes effect only after the delay. Until then changingGear holds off automatic
// shifts, opens the clutch at speed, and makes the player's input handlers drop the gas.
engine::Routine VantorCarControllerV2::ChangingGear(int gear) {
    changingGear = true;
    if (demoGUI) engine::log_info("Shifted to: " + std::to_string(gear), this);
    if (!gearShiftingClips.empty())
        gearShiftingSound = VantorCreateAudioSource::NewAudioSource(
            game_object(), "Gear Shifting AudioSource", 20, 20, maxGearShiftingSoundVolume,
            gearShiftingClips[static_cast<std::size_t>(pick_index(gearShiftingClips.size()))], false, true, true);
    co_await engine::WaitForSeconds{gearShiftingDelay};
    if (gear == -1) {
        // Reverse keeps gear index 0, so the gear tables can still be indexed by currentGear.
        currentGear = 0;
        reverseGear = true;
    } else {
        currentGear = gear;
        reverseGear = false;
    }
    changingGear = false;
}

// ---------------------------------------------------------------------------
// Steering, aids and chassis

void VantorCarControllerV2::ApplySteering(WheelCollider* wc) {
    // driftAngle is 0 up to 50 km/h, so counter-steering works only above that. With a limit of 30
    // degrees, input 0.5 and slip -0.2 give 9 degrees.
    float s = applyCounterSteering ? steerInput + driftAngle : steerInput;
    wc->set_steer_angle(math::clamp(steerAngle * s, -steerAngle, steerAngle));
}

// Turns the velocity along with the body so the car follows its nose. It acts only with every
// wheel on the ground; in the air oldRotation stays as it was.
void VantorCarControllerV2::SteerHelper() {
    for (const auto& w : allWheelColliders)
        if (!w || !w->is_grounded()) return;
    float h = transform()->euler_angles().y;
    // A heading change of 2 degrees with steerHelper at 0.1 turns the velocity by 0.2. The limit
    // skips large jumps, such as the step from 359 to 1 degree or a turn made in the air.
    if (std::abs(oldRotation - h) < 10.0f) {
        Quaternion turn = math::angle_axis((h - oldRotation) * steerHelper, math::kUp);
        rigid->set_velocity(turn * rigid->velocity());
    }
    oldRotation = h;
}

void VantorCarControllerV2::ESPCheck(WheelCollider* slippingLeftWheel, WheelCollider* slippingRightWheel,
                                     WheelCollider* correspondingWheel) {
    // Adds up the sideways slip of an axle: 0.3 on each wheel makes 0.6, which with brake at 2000
    // and strength 0.5 asks for 600. The request goes through ApplyBrakeTorque(), so ABS can still
    // cancel it.
    float s = std::abs(ground_hit(slippingLeftWheel).sideways_slip) + std::abs(ground_hit(slippingRightWheel).sideways_slip);
    if (s > ESPThreshold) {
        ESPAct = true;
        ApplyBrakeTorque(correspondingWheel, s * brake * ESPStrength);
    } else {
        ESPAct = false;
    }
}

void VantorCarControllerV2::AntiRollBars() {
    // Gives 0 for a fully pressed spring and 1 for a fully extended one. A contact 0.5 below the
    // wheel's origin, with radius 0.4 and travel 0.2, gives 0.5; a wheel in the air counts as 1.
    auto travel = [](WheelCollider* w, bool& grounded) {
        WheelHit hit = ground_hit(w, &grounded);
        if (!grounded) return 1.0f;
        float y = w->transform()->inverse_transform_point(hit.point).y;
        return (-y - w->radius()) / w->suspension_distance();
    };
    auto axle = [&](WheelCollider* l, WheelCollider* r) {
        bool grounded_l = false, grounded_r = false;
        float travel_l = travel(l, grounded_l);
        float travel_r = travel(r, grounded_r);
        // Travel of 0.8 left and 0.3 right at antiRoll 5000 gives 2500: the body is pulled down on
        // the extended left side and pushed up on the right. A wheel in the air gets no force of
        // its own.
        float force = (travel_l - travel_r) * antiRoll;
        if (grounded_l) rigid->add_force_at_position(l->transform()->up() * -force, l->transform()->position());
        if (grounded_r) rigid->add_force_at_position(r->transform()->up() * force, r->transform()->position());
    };
    axle(FrontLeftWheelCollider.get(), FrontRightWheelCollider.get());
    axle(RearLeftWheelCollider.get(), RearRightWheelCollider.get());

    if (RearRightWheelCollider->is_grounded()) {
        // Extra turning torque needs steering and gas together, as it is their product. The AI and
        // the drift set-up each add their own share.
        if (AIController) rigid->add_relative_torque(math::kUp * (steerInput * gasInput * 2000.0f));
        if (_wheelTypeChoise == WheelType::DRIFT && RearLeftWheelCollider->is_grounded())
            rigid->add_torque(transform()->up() * (steerInput * gasInput * 5000.0f));
    }
}

void VantorCarControllerV2::DownForce() {
    // Presses the car down along its own up axis, in proportion to speed in m/s: a downForce of 25
    // at 20 m/s gives 500.
    rigid->add_force(-transform()->up() * (downForce * math::magnitude(rigid->velocity())));
}

void VantorCarControllerV2::DriftVariables() {
    // The rear right wheel alone decides for the whole car.
    float s = ground_hit(RearRightWheelCollider.get()).sideways_slip;
    driftAngle = speed > 50.0f ? s : 0.0f;
    driftingNow = std::abs(s) > 0.25f;
    // The drift set-up switches the aids off. Clearing each flag makes its message appear once,
    // and an aid turned back on during play is cleared again in the next step.
    if (_wheelTypeChoise != WheelType::DRIFT) return;
    if (ESP) {
        engine::log_info("ESP Is Disabled For Accurate Drifting For " + name(), this);
        ESP = false;
    }
    if (TCS) {
        engine::log_info("TCS Is Disabled For Accurate Drifting For " + name(), this);
        TCS = false;
    }
    if (ABS) {
        engine::log_info("ABS Is Disabled For Accurate Drifting For " + name(), this);
        ABS = false;
    }
    if (steeringHelper) {
        engine::log_info("Steering Helper Is Disabled For Accurate Drifting For " + name(), this);
        steeringHelper = false;
    }
}

float VantorCarControllerV2::WheelRotation(WheelCollider* wc, float rotation) const {
    // One turn a minute is six degrees a second, so 60 rpm adds 360 degrees in a second.
    return wc ? rotation + wc->rpm() * 6.0f * frame_dt() : rotation;
}

void VantorCarControllerV2::WheelAlign(WheelCollider* wc, engine::Transform* wm, float rotation) {
    if (!wc || !wm) return;
    // The physics pose already contains the spin and steering, so the stored angle is not used in
    // this mode.
    if (useWheelColiderWorldPosition) {
        Vector3 position;
        Quaternion rotation_now;
        wc->get_world_pose(position, rotation_now);
        wm->set_position_and_rotation(position, rotation_now);
        return;
    }
    engine::Transform* wt = wc->transform();
    const float scale_y = transform()->local_scale().y;
    Vector3 centre = wt->transform_point(wc->center());
    Vector3 up = wt->up();
    engine::RaycastHit hit;
    bool on_ground = false;
    for (const auto& h : engine::Physics::raycast_all(centre, -up, (wc->suspension_distance() + wc->radius()) * scale_y)) {
        // Triggers and the car's own colliders are passed over. Own parts are recognised by their
        // root, which works only while the car is at the top of its hierarchy.
        if (h.collider->is_trigger() || h.collider->transform()->root() == transform()) continue;
        hit = h;
        on_ground = true;
        break;
    }
    // The wheel centre sits one radius above the contact; without ground it hangs at the full
    // length of the suspension.
    if (on_ground) wm->set_position(hit.point + up * (wc->radius() * scale_y));
    else wm->set_position(centre - up * (wc->suspension_distance() * scale_y));
    Quaternion world = wt->rotation();
    wm->set_rotation(world * math::euler(rotation + wc->rpm() * 6.0f * frame_dt(), wc->steer_angle(),
                                         quaternion_component_as_degrees(world, 2)));
}

void VantorCarControllerV2::WheelCamber(WheelCollider* wc) {
    if (!wc) return;
    WheelHit hit = ground_hit(wc);
    // Load tilts the wheel: no load gives -2 degrees, a force of 3750 gives 0 and 7500 gives 2.
    // The sign is mirrored for wheels on the left, where local x is negative.
    float c = math::lerp(-2.0f, 2.0f, hit.force / 7500.0f);
    engine::Transform* t = wc->transform();
    Vector3 e = t->local_euler_angles();
    t->set_local_euler_angles({e.x, e.y, t->local_position().x < 0 ? -c : c});
}

void VantorCarControllerV2::Chassis() {
    if (sleepingRigid) return;
    const float dt = frame_dt();
    if (COM) {
        // Through the local poses: a round trip through world space rounds
        // differently from frame to frame far from the origin.
        Vector3 marker = COM->position_in(*transform());
        // A squared distance of 1e-10 means the marker has to move more than 0.00001 before the
        // centre of mass is set again.
        if (math::sqr_magnitude(rigid->center_of_mass() - marker) > 1e-10f) rigid->set_center_of_mass(marker);
    }
    const Vector3 angular = rigid->angular_velocity();
    // The lean follows the pitching rate with a delay and never passes 3 degrees either way.
    verticalLean = math::clamp(math::lerp(verticalLean, angular.x * chassisVerticalLean, 3.0f * dt), -3.0f, 3.0f);

    float s = math::clamp(ground_hit(RearRightWheelCollider.get()).sideways_slip, -1.0f, 1.0f);
    float v = forward_speed();
    float w = transform()->inverse_transform_direction(angular).y;
    // Going forward, the roll follows the turning rate with its sign. Going backward, only its
    // size is used and the direction comes from the rear wheel's sideways slip.
    float target = v < 0 ? (s < 0 ? 1.0f : -1.0f) * std::abs(w) * chassisHorizontalLean : w * chassisHorizontalLean;
    horizontalLean = math::clamp(math::lerp(horizontalLean, target, 3.0f * dt), -3.0f, 3.0f);

    auto unusable = [](float x) { return !math::is_finite(x) || math::approximately(x, 0.0f); };
    // With a lean that is not finite or practically 0, the body keeps the rotation it has.
    if (unusable(verticalLean) || unusable(horizontalLean)) return;

    engine::Transform* body = chassis->transform();
    float y = quaternion_component_as_degrees(body->local_rotation(), 1);
    body->set_local_rotation(math::euler(verticalLean, y + angular.z, horizontalLean));
}

// ---------------------------------------------------------------------------
// Inputs

void VantorCarControllerV2::KeyboardControlling() {
    engine::Input& in = engine::input();
    const float dt = frame_dt();
    if (in.get_key_down(engine::KeyCode::I)) KillOrStartEngine();
    float vertical = in.get_axis("Vertical");
    // One axis serves two pedals: -0.6 gives no gas and 0.6 brake. The gas target drops to 0
    // during a shift, while the brake still answers.
    float gas_target = changingGear ? 0.0f : math::clamp01(vertical);
    gasInput = math::lerp(gasInput, gas_target, 10.0f * dt);
    brakeInput = math::lerp(brakeInput, -math::clamp(vertical, -1.0f, 0.0f), 10.0f * dt);
    handbrakeInput = in.get_axis("Jump");
    steerInput = math::lerp(steerInput, in.get_axis("Horizontal"), 20.0f * dt);
    boostInput = in.get_button("Fire2") ? 2.5f : 1.0f;
}

void VantorCarControllerV2::UIControlling() {
    gasInput = changingGear || !gasPedalUI ? 0.0f : gasPedalUI->input;
    brakeInput = brakePedalUI ? brakePedalUI->input : 0.0f;
    // Both arrows held cancel each other out.
    if (!useAccelerometerForSteer && !steeringWheelControl)
        steerInput = (rightArrowUI ? rightArrowUI->input : 0.0f) - (leftArrowUI ? leftArrowUI->input : 0.0f);
    // The hand brake button is all or nothing, whatever strength it reports.
    handbrakeInput = handbrakeUI && handbrakeUI->input > 0.1f ? 1.0f : 0.0f;
    // Up to half pressure the boost stays at its neutral 1; a full press of 1 gives 2.
    if (boostUI) boostInput = math::clamp(boostUI->input * 2.0f, 1.0f, 2.5f);
}

void VantorCarControllerV2::MobileSteeringInputs() {
    // Tilt wins when both ways of steering are switched on.
    if (useAccelerometerForSteer) steerInput = engine::input().acceleration().x * gyroTiltMultiplier;
    else if (steeringWheelControl) steerInput = GetSteeringWheelInput();
}

void VantorCarControllerV2::SteeringWheelInit() {
    steeringWheelObject = steeringWheelTexture->game_object();
    steeringWheelRect = steeringWheelObject->get_component<engine::RectTransform>();
    steeringWheelCanvasGroup = steeringWheelObject->get_component<engine::CanvasGroup>();
    if (steeringWheelRect) {
        Vector3 p = steeringWheelRect->position();
        // The centre is taken once, here, and all touch angles are measured from it, so moving the
        // wheel on screen later would not be noticed.
        steeringWheelCenter = {p.x, p.y};
    }
    if (steeringWheelCanvasGroup) steeringWheelCanvasGroup->set_alpha(steeringWheelDefaultAlpha);
    SteeringWheelEventsInit();
}

void VantorCarControllerV2::SteeringWheelEventsInit() {
    engine::GameObject* wheel = steeringWheelObject.get();
    if (!wheel) return;
    auto* relay = wheel->get_component<engine::EventTrigger>();
    if (!relay) relay = wheel->add_component<engine::EventTrigger>();
    eventTrigger = relay;
    // The listeners hold this reference and test it, so an event that finds it empty is ignored.
    engine::Ref<VantorCarControllerV2> self(this);
    relay->add_entry(engine::EventTriggerType::PointerDown).add_listener([self](engine::PointerEventData& data) {
        if (!self) return;
        data.use();
        self->steeringWheelPressed = true;
        self->steeringWheelTouchPos = data.position;
        // Stores where the finger lands, so the first drag turns the wheel by the movement alone
        // and does not snap it to the finger.
        self->steeringWheelTempAngle = math::angle(Vector2(0, 1), data.position - self->steeringWheelCenter);
    });
    relay->add_entry(engine::EventTriggerType::Drag).add_listener([self](engine::PointerEventData& data) {
        if (!self) return;
        data.use();
        self->steeringWheelTouchPos = data.position;
    });
    relay->add_entry(engine::EventTriggerType::EndDrag).add_listener([self](engine::PointerEventData&) {
        if (self) self->steeringWheelPressed = false;
    });
}

void VantorCarControllerV2::SteeringWheelControlling() {
    // Without the needed parts, or with wheel steering off, the on-screen wheel is hidden and its
    // angle left as it is.
    if (!(steeringWheelCanvasGroup && steeringWheelRect && steeringWheelControl)) {
        if (steeringWheelObject && steeringWheelObject->active_self()) steeringWheelObject->set_active(false);
        return;
    }
    if (!steeringWheelObject->active_self()) steeringWheelObject->set_active(true);
    if (steeringWheelPressed) {
        if (steeringWheelInteractable) {
            steeringWheelCanvasGroup->set_alpha(steeringWheelActiveAlpha);
            steeringWheelNewAngle = math::angle(Vector2(0, 1), steeringWheelTouchPos - steeringWheelCenter);
            // Close to the centre a tiny movement changes the angle greatly, so movement inside
            // this radius does not turn the wheel.
            if (math::distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
                float turned = steeringWheelNewAngle - steeringWheelTempAngle;
                // The measured angle has no sign and counts from straight up. On the right half,
                // going from 30 to 45 adds 15; on the left half, going from 45 to 30 is the same
                // clockwise turn and also adds 15.
                steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? turned : -turned;
            }
            steeringWheelAngle =
                math::clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
            // Updated inside the dead zone too, so leaving it causes no jump.
            steeringWheelTempAngle = steeringWheelNewAngle;
        }
    } else {
        steeringWheelCanvasGroup->set_alpha(steeringWheelDefaultAlpha);
        // Once released, the wheel returns by a fixed amount per physics step: an angle of 25 with
        // speed 10 goes to 15, 5 and then 0. The last part is set directly, so it cannot swing
        // past the middle.
        if (!math::approximately(steeringWheelAngle, 0.0f)) {
            if (std::abs(steeringWheelResetPosSpeed) > std::abs(steeringWheelAngle))
                steeringWheelAngle = 0.0f;
            else
                steeringWheelAngle += steeringWheelAngle > 0 ? -steeringWheelResetPosSpeed : steeringWheelResetPosSpeed;
        }
    }
    steeringWheelRect->set_rotation(math::euler(0, 0, -steeringWheelAngle));
}

float VantorCarControllerV2::GetSteeringWheelInput() const {
    // Gives -1 to 1 in steps of a hundredth: 50 of 270 degrees is 0.185 and becomes 0.19.
    return math::round_half_even(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100.0f) / 100.0f;
}

void VantorCarControllerV2::MobileGUI() {
    // Keeps the pedal's home position, which on_gui() restores when tilt steering is switched off.
    // It must be taken before on_gui() moves the pedal.
    if (mobileController && brakePedalUI) defbrakePedalPosition = brakePedalUI->transform()->position();
}

void VantorCarControllerV2::on_gui() {
    if (!canControl) return;
    auto show = [](const engine::Ref<VantorUIController>& button, bool on) {
        // Touches the object only when its state has to change.
        if (button && button->game_object()->active_self() != on) button->game_object()->set_active(on);
    };
    if (mobileController) {
        if (useAccelerometerForSteer) {
            show(leftArrowUI, false);
            show(rightArrowUI, false);
            show(handbrakeUI, true);
            // Tilt steering frees the left arrow's place, and the brake pedal moves there. Wheel
            // steering is switched off as well, so the two never act together.
            if (brakePedalUI && leftArrowUI) brakePedalUI->transform()->set_position(leftArrowUI->transform()->position());
            steeringWheelControl = false;
        } else {
            show(gasPedalUI, true);
            show(brakePedalUI, true);
            show(leftArrowUI, true);
            show(rightArrowUI, true);
            show(handbrakeUI, true);
            if (brakePedalUI) brakePedalUI->transform()->set_position(defbrakePedalPosition);
        }
        // Follows the branch above because that one has just switched the arrows on.
        if (steeringWheelControl) {
            show(leftArrowUI, false);
            show(rightArrowUI, false);
        }
    }
    engine::Gui& gui = engine::gui();
    if (showMobileControllerChangerButtons) {
        Vector2 screen{static_cast<float>(engine::Engine::current().screen().width()),
                       static_cast<float>(engine::Engine::current().screen().height())};
        if (gui.button({screen.x - 260, 10, 250, 50}, "Use Accelerometer \n For Steer"))
            useAccelerometerForSteer = !useAccelerometerForSteer;
        if (gui.button({screen.x - 260, 70, 250, 50}, "Use Steering Wheel \n For Steer"))
            steeringWheelControl = !steeringWheelControl;
    }
    if (demoGUI) debug_panel();
}

void VantorCarControllerV2::debug_panel() {
    namespace text = engine::text;
    engine::Gui& gui = engine::gui();
    float y = 10;
    auto line = [&](const std::string& s) {
        // Each call writes one row and moves the next one 20 down, so lines can be added without
        // counting positions.
        gui.label({20, y, 400, 20}, s);
        y += 20;
    };
    gui.box({10, 5, 420, 600}, "");
    line("Speed: " + text::fixed(speed, 1) + " km/h");
    line("Engine RPM: " + text::fixed(engineRPM, 0));
    line("Gear: " + std::to_string(currentGear) + (reverseGear ? " (R)" : ""));
    line(std::string("Engine: ") + (engineRunning ? "Running" : engineStarting ? "Starting" : "Stopped"));
    line("Steer Angle: " + text::fixed(steerAngle, 1));
    // Must stay in the order four_wheels() returns.
    const char* labels[] = {"FL", "FR", "RL", "RR"};
    auto wheels = four_wheels();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelHit hit = ground_hit(wheels[i]);
        line(std::string(labels[i]) + " torque " + text::fixed(wheels[i]->motor_torque(), 0) + " brake " +
             text::fixed(wheels[i]->brake_torque(), 0) + " rpm " + text::fixed(wheels[i]->rpm(), 0) + " grip " +
             text::fixed(wheels[i]->forward_friction().stiffness, 2) + "/" +
             text::fixed(wheels[i]->sideways_friction().stiffness, 2) + " load " + text::fixed(hit.force, 0));
    }
    // Indexed by the value of the ground type, so the order must match the enum.
    const char* ground_names[] = {"Asphalt", "Grass", "Sand"};
    line(std::string("Ground: ") + ground_names[static_cast<int>(_groundMaterial)]);
    line(std::string("ABS: ") + (ABS ? "On" : "Off") + (ABSAct ? " (acting)" : "") + "  TCS: " + (TCS ? "On" : "Off") +
         (TCSAct ? " (acting)" : "") + "  ESP: " + (ESP ? "On" : "Off") + (ESPAct ? " (acting)" : ""));
    if (engineSoundOn)
        line("Engine sound: volume " + text::fixed(engineSoundOn->volume, 2) + " pitch " +
             text::fixed(engineSoundOn->pitch, 2));
    Vector3 tilt = engine::input().acceleration();
    line("Tilt: " + text::fixed(tilt.x, 2) + " " + text::fixed(tilt.y, 2) + " " + text::fixed(tilt.z, 2));
    auto bar = [&](float x, float value, engine::Color colour) {
        engine::Color before = gui.color();
        gui.set_color(colour);
        // The bars stand on y = 580 and grow upwards: a value of 0.5 draws from 530 with a height
        // of 50. The old colour is put back, so later drawing is not tinted.
        gui.box({x, 580 - 100 * value, 20, 100 * value}, "");
        gui.set_color(before);
    };
    bar(350, gasInput, engine::Color::green());
    bar(375, brakeInput, engine::Color::red());
    bar(400, clutchInput, engine::Color::blue());
}

// ---------------------------------------------------------------------------
// Sounds

void VantorCarControllerV2::SoundsInitialize() {
    engine::GameObject* go = game_object();
    // The lasting sounds are created at volume 0 and raised later by the methods that own them.
    // The skid sound is the one that SkidSound() itself starts and stops.
    engineSoundOn = VantorCreateAudioSource::NewAudioSource(go, "Engine Sound On AudioSource", 5, 300, 0, engineClipOn,
                                                            true, true, false);
    engineSoundOff = VantorCreateAudioSource::NewAudioSource(go, "Engine Sound Off AudioSource", 5, 300, 0,
                                                             engineClipOff, true, true, false);
    windSound = VantorCreateAudioSource::NewAudioSource(go, "Wind Sound AudioSource", 5, 10, 0, windClip, true, true, false);
    brakeSound = VantorCreateAudioSource::NewAudioSource(go, "Brake Sound AudioSource", 5, 10, 0, brakeClip, true, true,
                                                         false);
    skidSound = VantorCreateAudioSource::NewAudioSource(go, "Skid Sound AudioSource", 5, 50, 0, asphaltSkidClip, true,
                                                        false, false);
}

void VantorCarControllerV2::ApplyEngineSound() {
    const float dt = frame_dt();
    float pedal = automaticGear && reverseGear ? brakeInput : gasInput;
    // Pitch rises with the revs; without fuel its lower end is 0.
    float pitch_target = math::lerp(minEngineSoundPitch * fuelInput, maxEngineSoundPitch, engineRPM / maxEngineRPM);
    if (engineSoundOn) {
        engineSoundOn->volume =
            math::lerp(engineSoundOn->volume, math::clamp(pedal, minEngineSoundVolume * fuelInput, maxEngineSoundVolume),
                       50.0f * dt);
        engineSoundOn->pitch = math::lerp(engineSoundOn->pitch, engineRunning ? pitch_target : 0.0f, 50.0f * dt);
    }
    if (engineSoundOff) {
        // In an automatic this is the counterpart of the pulling sound: it is loudest with the gas
        // released, and the clamp below stops it at 0.5.
        float x = automaticGear ? (1.0f - pedal) * fuelInput : (1.0f + gasInput) * fuelInput;
        engineSoundOff->volume =
            math::lerp(engineSoundOff->volume, math::clamp(x, fuelInput * minEngineSoundVolume, 0.5f), 50.0f * dt);
        engineSoundOff->pitch = math::lerp(engineSoundOff->pitch, engineRunning ? pitch_target : 0.0f, 50.0f * dt);
    }
}

void VantorCarControllerV2::Sounds() {
    if (windSound) {
        windSound->volume = math::lerp(0.0f, maxWindSoundVolume, speed / maxspeed);
        // A new random pitch each frame keeps the wind from sounding like a steady tone.
        windSound->pitch = engine::Engine::current().random().range(0.9f, 1.1f);
    }
    if (brakeSound) {
        if (reverseGear) {
            brakeSound->volume = 0.0f;
        } else {
            // The mean torque of the front brakes as a share of full braking: 1000 on each wheel
            // with brake at 2000 gives 0.5. The volume also grows with wheel speed up to 50 rpm,
            // so a standing wheel makes no noise.
            float pressure = math::clamp01((FrontLeftWheelCollider->brake_torque() + FrontRightWheelCollider->brake_torque()) /
                                           (2.0f * brake));
            brakeSound->volume =
                math::lerp(0.0f, maxBrakeSoundVolume, pressure * math::lerp(0.0f, 1.0f, FrontLeftWheelCollider->rpm() / 50.0f));
        }
    }
    // Overrides the volume SkidSound() set earlier in the frame.
    if (skidSound && (!canControl || TimeManager::scale() == 0.0f)) skidSound->volume = 0.0f;
}

void VantorCarControllerV2::SkidSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!skidSound) return;
    const float dt = frame_dt();
    const bool asphalt = clip == asphaltSkidClip;
    // All wheels share one sound source, so each in turn pushes the volume up or lets it fall, and
    // the result is their mix.
    for (const auto& w : allWheelColliders) {
        if (skidSound->clip != clip) skidSound->clip = clip;
        WheelHit hit = ground_hit(w.get());
        // On asphalt a wheel must slip clearly before it is heard; on loose ground any forward
        // slip counts, and loudness grows with road speed.
        float forward_limit = asphalt ? 0.35f : 0.0f;
        bool skids = std::abs(hit.sideways_slip) > 0.25f || std::abs(hit.forward_slip) > forward_limit;
        if (skids) {
            if (math::magnitude(rigid->velocity()) > 1.0f) {
                float extra = asphalt ? std::abs(hit.forward_slip) : speed / 100.0f;
                skidSound->volume = math::lerp(
                    skidSound->volume, math::clamp(std::abs(hit.sideways_slip) + extra, 0.0f, maxSkidSoundVolume), 30.0f * dt);
            } else {
                skidSound->volume -= 1.5f * dt;
            }
            if (!skidSound->is_playing()) skidSound->play();
        } else {
            skidSound->volume -= 1.5f * dt;
            // Stops only once the sound has nearly faded, which avoids an audible cut.
            if (skidSound->volume < 0.05f && skidSound->is_playing()) skidSound->stop();
        }
        if (speed < 1.0f) skidSound->stop();
    }
}

// ---------------------------------------------------------------------------
// Lights

void VantorCarControllerV2::Lights() {
    const float dt = frame_dt();
    // Braking lights the lamps fully; otherwise they glow at 0.3 as tail lights with the
    // headlights on.
    float glow = brakeInput > 0.1f ? 1.0f : headLightsOn ? 0.3f : 0.0f;
    brakeLightInput = math::lerp(brakeLightInput, glow, 50.0f * dt);
    if (engine::input().get_key_down(engine::KeyCode::L) && !AIController) headLightsOn = !headLightsOn;
    for (const auto& lamp : brakeLights) {
        if (!lamp) continue;
        // In automatic reverse the brake pedal drives the car, so the brake lamps ignore it and
        // show at most the tail glow.
        if (!reverseGear) lamp->intensity = brakeLightInput;
        else lamp->intensity = headLightsOn ? math::lerp(lamp->intensity, 0.3f, 50.0f * dt) : 0.0f;
    }
    for (const auto& lamp : headLights)
        if (lamp) lamp->set_enabled(headLightsOn);
    for (const auto& lamp : reverseLights) {
        if (!lamp) continue;
        // The reversing lamps take the brake glow, which in automatic reverse brightens as the car
        // is driven backwards.
        lamp->intensity = reverseGear ? brakeLightInput : math::lerp(lamp->intensity, 0.0f, 50.0f * dt);
    }
}

// ---------------------------------------------------------------------------
// Ground, smoke and exhaust

void VantorCarControllerV2::GroundPhysicsMaterial() {
    // The rear left wheel decides the ground for the whole car. While it is in the air, the last
    // known ground stays in force.
    if (sleepingRigid) return;
    bool grounded = false;
    WheelHit hit = ground_hit(RearLeftWheelCollider.get(), &grounded);
    if (grounded) {
        // A collider's own material copy is named after its surface with " (Instance)".
        const std::string surface_name = hit.collider ? hit.collider->material()->name() : std::string();
        auto is = [&](const std::shared_ptr<engine::PhysicMaterial>& m) {
            return m && surface_name == m->name() + " (Instance)";
        };
        // The surfaces decide the ground by their names; on terrain its layer
        // map decides under the wheel.
        if (UseTerrainSplatMapForGroundPhysics && is(terrainPhysicsMaterial)) {
            const std::vector<float> mix = TerrainSurface::GetTextureMix(RearLeftWheelCollider->transform()->position());
            auto weight = [&mix](int index) {
                // An index outside the mix counts as weight 0, so an unset layer or an empty mix
                // ends up as asphalt.
                return index >= 0 && static_cast<std::size_t>(index) < mix.size() ? mix[static_cast<std::size_t>(index)] : 0.0f;
            };
            // A layer needs more than half the weight; an even blend such as 0.4, 0.4 and 0.2
            // counts as asphalt.
            if (weight(terrainSplatMapAsphaltIndex) > 0.5f) _groundMaterial = GroundMaterial::Asphalt;
            else if (weight(terrainSplatMapGrassIndex) > 0.5f) _groundMaterial = GroundMaterial::Grass;
            else if (weight(terrainSplatMapSandIndex) > 0.5f) _groundMaterial = GroundMaterial::Sand;
            else _groundMaterial = GroundMaterial::Asphalt;
        } else if (is(grassPhysicsMaterial)) _groundMaterial = GroundMaterial::Grass;
        else if (is(sandPhysicsMaterial)) _groundMaterial = GroundMaterial::Sand;
        else _groundMaterial = GroundMaterial::Asphalt;
    }
    // Called in the air as well, so that a running skid sound can fade out.
    switch (_groundMaterial) {
    case GroundMaterial::Asphalt: SkidSound(asphaltSkidClip); break;
    case GroundMaterial::Grass: SkidSound(grassSkidClip); break;
    case GroundMaterial::Sand: SkidSound(sandSkidClip); break;
    }
}

void VantorCarControllerV2::SmokeInit() {
    // Each wheel gets its own copy, added in the order of allWheelColliders, and
    // SmokeWeedEveryday() finds a wheel's smoke by that same index. Emission starts switched off.
    auto make = [this](const engine::Ref<engine::GameObject>& prefab, std::vector<engine::Ref<engine::ParticleSystem>>& list,
                       WheelCollider* wheel) {
        if (!prefab) return;
        engine::GameObject* copy = engine::instantiate(*prefab, transform()->position(), transform()->rotation());
        auto* ps = copy->get_component<engine::ParticleSystem>();
        if (ps) {
            ps->emission_enabled = false;
            list.push_back(ps);
        }
        copy->transform()->set_parent(wheel->transform(), true);
        copy->transform()->set_local_position({0, 0, 0});
    };
    for (const auto& w : allWheelColliders) {
        make(wheelSlipAsphalt, _wheelSlipAsphalt, w.get());
        make(wheelSlipSand, _wheelSlipSand, w.get());
    }
}

void VantorCarControllerV2::SmokeWeedEveryday(GroundMaterial ground) {
    for (std::size_t i = 0; i < allWheelColliders.size(); ++i) {
        bool grounded = false;
        WheelHit hit = ground_hit(allWheelColliders[i].get(), &grounded);
        bool skids = std::abs(hit.sideways_slip) > 0.25f || std::abs(hit.forward_slip) > 0.35f;
        engine::ParticleSystem* asphalt = i < _wheelSlipAsphalt.size() ? _wheelSlipAsphalt[i].get() : nullptr;
        engine::ParticleSystem* sand = i < _wheelSlipSand.size() ? _wheelSlipSand[i].get() : nullptr;
        if (ground == GroundMaterial::Asphalt && !_wheelSlipAsphalt.empty() && skids) {
            // Smoke begins only above 1 km/h, so wheels spinning on the spot do not start it.
            if (asphalt && !asphalt->emission_enabled && speed > 1.0f) set_emission(asphalt, true);
        } else if (!_wheelSlipAsphalt.empty()) {
            set_emission(asphalt, false);
        }
        // Sand also throws dust without a skid once the car passes 20 km/h, but only from wheels
        // that touch the ground.
        if (ground == GroundMaterial::Sand && !_wheelSlipSand.empty() && grounded && (skids || speed > 20.0f)) {
            if (sand && !sand->emission_enabled && speed > 1.0f) set_emission(sand, true);
        } else {
            set_emission(sand, false);
        }
    }
    if (exhaustGas.empty()) return;
    for (const auto& pipe : exhaustGas) {
        if (!pipe) continue;
        // Exhaust shows only below 30 km/h, thicker and faster while the gas is pressed.
        if (engineRunning && speed < 30.0f) {
            set_emission(pipe.get(), true);
            bool pulling = gasInput > 0.05f;
            pipe->rate_over_time = pulling ? 25.0f : 5.0f;
            pipe->start_speed = pulling ? 5.0f : 1.0f;
            pipe->start_size = pulling ? 5.0f : 3.0f;
        } else {
            set_emission(pipe.get(), false);
        }
    }
}

// ---------------------------------------------------------------------------
// Collisions, sparks and dents

bool VantorCarControllerV2::collisions_handed_over() const {
    // When this component handles damage itself, the controller stays out, so one crash is not
    // answered twice.
    const CarShakeSpark* spark = get_component<CarShakeSpark>();
    return spark && spark->useDamage;
}

void VantorCarControllerV2::on_collision_enter(const engine::Collision& collision) {
    if (collisions_handed_over()) return;
    // Light knocks end here and make neither sound nor damage.
    if (collision.contacts.empty() || math::magnitude(collision.relative_velocity) < minimumCollisionForce) return;
    const engine::ContactPoint& first = collision.contacts.front();

    if (!crashClips.empty()) {
        engine::Transform* parent = transform()->parent();
        // A contact made by a collider on the parent object gets no crash sound from here.
        bool own_parent = parent && first.this_collider && first.this_collider->game_object() == parent->game_object();
        if (!own_parent)
            crashSound = VantorCreateAudioSource::NewAudioSource(
                game_object(), "Crash Sound AudioSource", 5, 20, maxCrashSoundVolume,
                crashClips[static_cast<std::size_t>(pick_index(crashClips.size()))], false, true, true);
    }

    if (!useDamage) return;
    CollisionParticles(first.point);
    // Blows along the car's up axis are removed: a normal pointing straight up leaves nothing,
    // while one from the side keeps the full speed. Hard landings therefore do not dent the body.
    Vector3 v = collision.relative_velocity * (1.0f - std::abs(glm::dot(transform()->up(), first.normal)));
    // 1 for a square hit and close to 0 for a scrape. It weakens both the test below and the dent
    // itself.
    float c = std::abs(glm::dot(first.normal, math::normalized(v)));
    if (math::magnitude(v) * c < minimumCollisionForce) return;
    // Wakes Damage(), which does nothing while sleep is set.
    sleep = false;
    // DeformMesh() reads localVector, so it must be set before the loop.
    localVector = transform()->inverse_transform_direction(v) * (damageMultiplier / 50.0f);
    // The undamaged shape has to be stored before the first dent, because it limits the damage and
    // is what repair returns to.
    if (originalMeshData.empty()) LoadOriginalMeshData();
    for (std::size_t i = 0; i < deformableMeshFilters.size() && i < originalMeshData.size(); ++i) {
        engine::MeshFilter* filter = deformableMeshFilters[i].get();
        if (!filter) continue;
        std::shared_ptr<engine::Mesh> mesh = filter->mesh();
        if (mesh) DeformMesh(*mesh, originalMeshData[i].meshVerts, collision, c, filter->transform(), rot);
    }
}

void VantorCarControllerV2::CollisionParticles(const Vector3& contactPoint) {
    for (const auto& spark : contactSparkeList) {
        if (!spark) continue;
        // Works through the idle sparks in list order and ends at the first one still playing.
        if (spark->is_playing()) break;
        spark->transform()->set_position(contactPoint);
        spark->emission_enabled = true;
        spark->play();
    }
}

void VantorCarControllerV2::DamageInit() {
    deformableMeshFilters.clear();
    const engine::Transform* wheel_meshes[] = {FrontLeftWheelTransform.get(), FrontRightWheelTransform.get(),
                                               RearLeftWheelTransform.get(), RearRightWheelTransform.get()};
    for (engine::MeshFilter* filter : game_object()->get_components_in_children<engine::MeshFilter>()) {
        bool on_wheel = false;
        // The four main wheel meshes are left out, so a crash never bends them.
        for (const engine::Transform* t : wheel_meshes) on_wheel = on_wheel || (t && filter->transform() == t);
        if (!on_wheel) deformableMeshFilters.push_back(filter);
    }
    LoadOriginalMeshData();
    // When crashes are handled elsewhere, on_collision_enter() returns early and these sparks
    // would never play, so none are made.
    if (contactSparkle && maximumContactSparkle >= 1 && !collisions_handed_over()) {
        for (int i = 0; i < maximumContactSparkle; ++i) {
            engine::GameObject* spark = engine::instantiate(*contactSparkle, transform()->position(), transform()->rotation());
            spark->transform()->set_parent(allContactParticles->transform(), true);
            if (auto* ps = spark->get_component<engine::ParticleSystem>()) {
                ps->emission_enabled = false;
                contactSparkeList.push_back(ps);
            }
        }
    }
}

void VantorCarControllerV2::LoadOriginalMeshData() {
    originalMeshData.clear();
    for (const auto& filter : deformableMeshFilters) {
        std::shared_ptr<engine::Mesh> mesh = filter ? filter->mesh() : nullptr;
        // A filter without a mesh still adds an empty entry, so both lists keep the same indices.
        originalMeshData.push_back({mesh ? mesh->vertices() : std::vector<Vector3>{}});
    }
}

// Pushes in the vertices near each contact. All changes go into a copy that is handed back once at
// the end, so several contacts add up in one pass.
void VantorCarControllerV2::DeformMesh(engine::Mesh& mesh, const std::vector<Vector3>& originalMesh,
                                       const engine::Collision& collision, float cos, engine::Transform* meshTransform,
                                       const Quaternion& rotation) {
    std::vector<Vector3> vertices = mesh.vertices();
    engine::Random& random = engine::Engine::current().random();
    for (const auto& contact : collision.contacts) {
        Vector3 p = meshTransform->inverse_transform_point(contact.point);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            float d = math::distance(p, vertices[i]);
            if (d >= damageRadius) continue;
            // The dent fades evenly towards the edge: with a radius of 0.5, a vertex 0.2 away gets
            // 0.6 of it. The random part roughens the surface.
            Vector3 dent = localVector * ((damageRadius - d) / damageRadius) * cos +
                           random.on_unit_sphere() * (randomizeVertices / 500.0f);
            vertices[i] += rotation * dent;
            // Keeps a vertex from straying too far over many crashes: moved 0.8 with a limit of
            // 0.5, it is pulled back to 0.5 in the same direction. A limit of 0 turns this off.
            if (maximumDamage > 0 && i < originalMesh.size()) {
                Vector3 moved = vertices[i] - originalMesh[i];
                if (math::magnitude(moved) > maximumDamage)
                    vertices[i] = originalMesh[i] + math::normalized(moved) * maximumDamage;
            }
        }
    }
    mesh.set_vertices(std::move(vertices));
    // Lighting and visibility tests depend on normals and bounds, which no longer fit the moved
    // vertices.
    mesh.recalculate_normals();
    mesh.recalculate_bounds();
}

void VantorCarControllerV2::Damage() {
    if (sleep || !repairNow) return;
    const float dt = frame_dt();
    // Assumes the repair is finished until some vertex is found still too far from its original
    // place.
    sleep = true;
    for (std::size_t i = 0; i < deformableMeshFilters.size() && i < originalMeshData.size(); ++i) {
        engine::MeshFilter* filter = deformableMeshFilters[i].get();
        std::shared_ptr<engine::Mesh> mesh = filter ? filter->mesh() : nullptr;
        if (!mesh) continue;
        std::vector<Vector3> vertices = mesh->vertices();
        const std::vector<Vector3>& rest = originalMeshData[i].meshVerts;
        for (std::size_t k = 0; k < vertices.size() && k < rest.size(); ++k) {
            // Each frame closes a share of the gap, 4% at 0.02 s. It never quite reaches zero, so
            // a vertex counts as repaired below a minimum distance.
            vertices[k] += (rest[k] - vertices[k]) * (2.0f * dt);
            if (math::distance(rest[k], vertices[k]) >= minimumVertDistanceForDamagedMesh) sleep = false;
        }
        mesh->set_vertices(std::move(vertices));
        mesh->recalculate_normals();
        mesh->recalculate_bounds();
    }
    // The request ends by itself, so the next crash leaves dents until repair is asked for again.
    if (sleep) repairNow = false;
}

// ---------------------------------------------------------------------------
// Dashboard and flip-over reset

void VantorCarControllerV2::Dashboard() {
    // The panel may disappear while driving. The flag is cleared so that the error appears once
    // and not every frame.
    if (!UIInputs) {
        engine::log_error("The canvas needs a VantorDashboardInputs for the dashboard of " + name() +
                              "; the dashboard is switched off",
                          this);
        dashBoard = false;
        return;
    }
    const float dt = frame_dt();
    UIInputs->RPM = engineRPM;
    UIInputs->KMH = speed;
    // Reverse is judged by the wheel and not by the gear: -1 is shown once it turns backwards at
    // 10 rpm or more, which keeps small backward rolls from flickering.
    UIInputs->Gear = FrontLeftWheelCollider->rpm() > -10.0f ? static_cast<float>(currentGear) : -1.0f;
    UIInputs->NGear = changingGear;
    UIInputs->ABS = ABSAct;
    UIInputs->ESP = ESPAct;
    UIInputs->Park = handbrakeInput > 0.1f;
    UIInputs->Headlights = headLightsOn;
    // 3000 rpm turns the needle 60 degrees and 100 km/h turns the other 125. Only the rev needle
    // is smoothed.
    RPMNeedleRotation = engineRPM / 50.0f;
    KMHNeedleRotation = speed * 1.25f;
    smoothedNeedleRotation = math::lerp(smoothedNeedleRotation, RPMNeedleRotation, 5.0f * dt);
    if (RPMNeedle) {
        Vector3 e = RPMNeedle->euler_angles();
        RPMNeedle->set_euler_angles({e.x, e.y, -smoothedNeedleRotation});
    }
    if (KMHNeedle) {
        Vector3 e = KMHNeedle->euler_angles();
        KMHNeedle->set_euler_angles({e.x, e.y, -KMHNeedleRotation});
    }
}

void VantorCarControllerV2::ResetCar() {
    // Only a slow car that physics moves can be reset. A speed that is not a number also returns
    // here, because comparing it with 5 is false.
    if (!(speed < 5.0f) || !rigid || rigid->is_kinematic()) return;
    const float dt = frame_dt();
    for (int axis : {2, 0}) {
        float angle = transform()->euler_angles()[axis];
        // Angles run from 0 to 360, so a tilt of -70 reads as 290; the range means tipped more
        // than 60 degrees to either side. Roll is checked first, then pitch.
        if (angle > 60.0f && angle < 300.0f) {
            resetTime += dt;
            if (resetTime > 3.0f) {
                // Clears the heading together with the tilt, so the car faces the world's forward
                // axis. It is lifted by 3 to clear the ground before it drops onto its wheels.
                transform()->set_rotation(math::kIdentity);
                transform()->set_position(transform()->position() + Vector3(0, 3, 0));
                resetTime = 0.0f;
            }
        }
    }
}

#pragma once
// The player's vehicle: turns pedals, steering, buttons or tilt into wheel
// forces. An engine with a torque curve per gear and an RPM that follows the
// driven wheels, an automatic or manual gearbox with clutch and shift delay,
// brakes with anti-lock, traction control, a stability program, a steering
// assist, anti-roll bars and down force. Around the drive train: the engine,
// skid, wind, brake, crash and shift sounds, head, brake and reverse lamps,
// tyre smoke and exhaust by ground, contact sparks and dents, the dashboard
// values and the reset of a vehicle lying on its side or roof. A vehicle that
// carries a CarShakeSpark reacting to collisions (its useDamage) hands them
// to it: the crash sound, the sparks and the dents are then that one's alone.
//
// It sits on the vehicle's root object next to the rigid body and drives four
// wheels (front left, front right, rear left, rear right) plus any extra rear
// wheels. Speeds are km/h, angles degrees, torques N·m, RPM per minute. Its
// start sets the game's physics step to 0.02 s, which every per-step constant
// here assumes.
//
// Frame order (update): lights, flip-over reset and input while control is
// given (else the hand brake holds the vehicle), gearbox, wheel meshes and
// camber, ground and skid sound, wind and brake sounds, dent repair, chassis
// lean, dashboard. Physics-step order (fixed_update): mobile pedals and
// on-screen steering wheel, engine, brakes, anti-roll, down force, drift,
// smoke, steering, steering assist, stability program.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class EventTrigger;
class GameObject;
class Image;
class Light;
class MeshFilter;
class Mesh;
class ParticleSystem;
class PhysicMaterial;
class RectTransform;
class Rigidbody;
class Transform;
struct Collision;
struct PointerEventData;
} // namespace engine

class VantorUIController;
class VantorDashboardInputs;

class VantorCarControllerV2 : public engine::Behaviour {
    ENGINE_COMPONENT(VantorCarControllerV2)
public:
    enum class WheelType { FWD, RWD, AWD, DRIFT };
    enum class GroundMaterial { Asphalt, Grass, Sand };
    enum class MobileGUIType { UIController };
    enum class DashboardType { UIDashboard };

    // The rest vertices of one deformable mesh.
    struct originalMeshVerts {
        std::vector<engine::Vector3> meshVerts;
    };

    VantorCarControllerV2() = default;
    VantorCarControllerV2(const VantorCarControllerV2&) = default;

    // --- set-up and drive train
    engine::Ref<engine::Rigidbody> rigid;
    bool sleepingRigid = false;
    bool mobileController = false;
    MobileGUIType _mobileControllerType = MobileGUIType::UIController;
    bool AIController = false;
    bool dashBoard = false;
    DashboardType _dashboardType = DashboardType::UIDashboard;
    bool useAccelerometerForSteer = false;
    bool steeringWheelControl = false;
    float gyroTiltMultiplier = 2.0f;
    bool demoGUI = false;
    bool showMobileControllerChangerButtons = false;
    engine::Vector3 defbrakePedalPosition{0, 0, 0};
    bool autoFindButtons = true;
    engine::Ref<VantorUIController> gasPedalUI;
    engine::Ref<VantorUIController> brakePedalUI;
    engine::Ref<VantorUIController> leftArrowUI;
    engine::Ref<VantorUIController> rightArrowUI;
    engine::Ref<VantorUIController> handbrakeUI;
    engine::Ref<VantorUIController> boostUI;
    bool useWheelColiderWorldPosition = true;
    engine::Ref<engine::Transform> FrontLeftWheelTransform;
    engine::Ref<engine::Transform> FrontRightWheelTransform;
    engine::Ref<engine::Transform> RearLeftWheelTransform;
    engine::Ref<engine::Transform> RearRightWheelTransform;
    engine::Ref<engine::WheelCollider> FrontLeftWheelCollider;
    engine::Ref<engine::WheelCollider> FrontRightWheelCollider;
    engine::Ref<engine::WheelCollider> RearLeftWheelCollider;
    engine::Ref<engine::WheelCollider> RearRightWheelCollider;
    std::vector<engine::Ref<engine::WheelCollider>> allWheelColliders;
    engine::WheelFrictionCurve sidewaysFriction;
    engine::WheelFrictionCurve forwardFriction;
    std::vector<engine::Ref<engine::Transform>> ExtraRearWheelsTransform;
    std::vector<engine::Ref<engine::WheelCollider>> ExtraRearWheelsCollider;
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    engine::Vector2 SteeringWheelXYRotationOffset{20, 0};
    engine::Vector2 SteeringWheelZRotationLimit{-540, 540};
    engine::Ref<engine::Transform> SteeringWheel;
    WheelType _wheelTypeChoise = WheelType::RWD;
    engine::Ref<engine::Transform> COM;
    bool canControl = true;
    bool runEngineAtAwake = true;
    bool canEngineStall = true;
    bool engineRunning = false;
    bool autoReverse = true;
    bool automaticGear = true;
    bool canGoReverseNow = false;
    std::vector<engine::AnimationCurve> engineTorqueCurve;
    std::vector<float> gearSpeed;
    float engineTorque = 3000.0f;
    float maxEngineRPM = 7000.0f;
    float minEngineRPM = 1000.0f;
    float steerAngle = 40.0f;
    float highspeedsteerAngle = 10.0f;
    float highspeedsteerAngleAtspeed = 80.0f;
    float antiRoll = 5000.0f;
    float downForce = 25.0f;
    float speed = 0.0f;
    float brake = 4000.0f;
    float maxspeed = 220.0f;
    float resetTime = 0.0f;
    float defSteerAngle = 0.0f;
    int currentGear = 0;
    int totalGears = 6;
    float gearShiftingDelay = 0.35f;
    bool changingGear = false;
    bool reverseGear = false;
    bool autoGenerateGearCurves = true;
    bool autoGenerateTargetSpeedsForChangingGear = true;
    float _rotationValueFL = 0.0f;
    float _rotationValueFR = 0.0f;
    float _rotationValueRL = 0.0f;
    float _rotationValueRR = 0.0f;
    std::vector<float> _rotationValueExtra;
    float acceleration = 0.0f;
    float lastVelocity = 0.0f;
    bool engineStarting = false;

    // --- sounds
    engine::Ref<engine::AudioSource> engineStartSound;
    std::shared_ptr<engine::AudioClip> engineStartClip;
    engine::Ref<engine::AudioSource> engineSoundOn;
    std::shared_ptr<engine::AudioClip> engineClipOn;
    engine::Ref<engine::AudioSource> engineSoundOff;
    std::shared_ptr<engine::AudioClip> engineClipOff;
    engine::Ref<engine::AudioSource> gearShiftingSound;
    std::vector<std::shared_ptr<engine::AudioClip>> gearShiftingClips;
    engine::Ref<engine::AudioSource> crashSound;
    std::vector<std::shared_ptr<engine::AudioClip>> crashClips;
    engine::Ref<engine::AudioSource> windSound;
    std::shared_ptr<engine::AudioClip> windClip;
    engine::Ref<engine::AudioSource> brakeSound;
    std::shared_ptr<engine::AudioClip> brakeClip;
    engine::Ref<engine::AudioSource> skidSound;
    std::shared_ptr<engine::AudioClip> asphaltSkidClip;
    std::shared_ptr<engine::AudioClip> grassSkidClip;
    std::shared_ptr<engine::AudioClip> sandSkidClip;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f;
    float maxEngineSoundVolume = 0.85f;
    float maxGearShiftingSoundVolume = 0.3f;
    float maxSkidSoundVolume = 1.0f;
    float maxCrashSoundVolume = 1.0f;
    float maxWindSoundVolume = 0.25f;
    float maxBrakeSoundVolume = 0.2f;
    engine::Ref<engine::GameObject> allAudioSources;
    engine::Ref<engine::GameObject> allContactParticles;

    // --- ground
    std::shared_ptr<engine::PhysicMaterial> asphaltPhysicsMaterial;
    std::shared_ptr<engine::PhysicMaterial> grassPhysicsMaterial;
    std::shared_ptr<engine::PhysicMaterial> sandPhysicsMaterial;
    std::shared_ptr<engine::PhysicMaterial> terrainPhysicsMaterial;
    bool UseTerrainSplatMapForGroundPhysics = false;
    int terrainSplatMapAsphaltIndex = 0;
    int terrainSplatMapGrassIndex = 0;
    int terrainSplatMapSandIndex = 0;

    // --- inputs
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float clutchInput = 0.0f;
    float handbrakeInput = 0.0f;
    float fuelInput = 1.0f;
    float boostInput = 1.0f;
    float engineRPM = 0.0f;
    float wheelRPMToSpeed = 0.0f;

    // --- dashboard
    engine::Ref<VantorDashboardInputs> UIInputs;
    engine::Ref<engine::RectTransform> RPMNeedle;
    engine::Ref<engine::RectTransform> KMHNeedle;
    float RPMNeedleRotation = 0.0f;
    float KMHNeedleRotation = 0.0f;
    float smoothedNeedleRotation = 0.0f;

    // --- smoke and exhaust
    engine::Ref<engine::GameObject> wheelSlipAsphalt;
    engine::Ref<engine::GameObject> wheelSlipSand;
    std::vector<engine::Ref<engine::ParticleSystem>> _wheelSlipAsphalt;
    std::vector<engine::Ref<engine::ParticleSystem>> _wheelSlipSand;
    std::vector<engine::Ref<engine::ParticleSystem>> exhaustGas;
    GroundMaterial _groundMaterial = GroundMaterial::Asphalt;

    // --- chassis
    engine::Ref<engine::GameObject> chassis;
    float chassisVerticalLean = 4.0f;
    float chassisHorizontalLean = 4.0f;
    float horizontalLean = 0.0f;
    float verticalLean = 0.0f;

    // --- lights
    std::vector<engine::Ref<engine::Light>> headLights;
    std::vector<engine::Ref<engine::Light>> brakeLights;
    std::vector<engine::Ref<engine::Light>> reverseLights;
    bool headLightsOn = false;
    float brakeLightInput = 0.0f;

    // --- damage
    bool useDamage = true;
    std::vector<engine::Ref<engine::MeshFilter>> deformableMeshFilters;
    float randomizeVertices = 1.0f;
    float damageRadius = 0.5f;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    std::vector<engine::Vector3> colliderVerts;
    std::vector<originalMeshVerts> originalMeshData;
    bool sleep = true;
    float maximumDamage = 0.5f;
    float minimumCollisionForce = 5.0f;
    float damageMultiplier = 1.0f;
    engine::Ref<engine::GameObject> contactSparkle;
    int maximumContactSparkle = 5;
    std::vector<engine::Ref<engine::ParticleSystem>> contactSparkeList;
    bool repairNow = false;
    engine::Vector3 localVector{0, 0, 0};
    engine::Quaternion rot{1, 0, 0, 0};

    // --- steering assist and driving aids
    float steerHelper = 0.1f;
    float oldRotation = 0.0f;
    bool ABS = true;
    bool TCS = true;
    bool ESP = true;
    bool steeringHelper = true;
    bool ABSAct = false;
    bool TCSAct = false;
    bool ESPAct = false;
    float ABSThreshold = 0.35f;
    float TCSThreshold = 0.25f;
    float TCSStrength = 1.0f;
    float ESPThreshold = 0.25f;
    float ESPStrength = 0.5f;
    float driftAngle = 0.0f;
    bool driftingNow = false;
    bool applyCounterSteering = false;

    // --- on-screen steering wheel (mobile path)
    engine::Ref<engine::GameObject> steeringWheelObject;
    engine::Ref<engine::Image> steeringWheelTexture;
    float steeringWheelAngle = 0.0f;
    float steeringWheelMaximumsteerAngle = 270.0f;
    float steeringWheelResetPosSpeed = 10.0f;
    float steeringWheelCenterDeadZoneRadius = 5.0f;
    float steeringWheelDefaultAlpha = 0.5f;
    float steeringWheelActiveAlpha = 1.0f;
    bool steeringWheelInteractable = true;
    engine::Ref<engine::RectTransform> steeringWheelRect;
    engine::Ref<engine::CanvasGroup> steeringWheelCanvasGroup;
    float steeringWheelTempAngle = 0.0f;
    float steeringWheelNewAngle = 0.0f;
    bool steeringWheelPressed = false;
    engine::Vector2 steeringWheelCenter{0, 0};
    engine::Vector2 steeringWheelTouchPos{0, 0};
    engine::Ref<engine::EventTrigger> eventTrigger;

    // --- read and called by other parts of the game
    engine::Rigidbody* VehicleRigidbody();
    bool inbraking() const { return handbrakeInput > 0.1f; }
    bool isSteeringWheelPressed() const { return steeringWheelPressed; }
    void KillOrStartEngine();
    // Authoring: a child "Wheel Colliders" with one physics wheel per wheel mesh
    // (named after it, at its pose, its radius from the mesh's bounds), stored
    // in the four wheel fields. Nothing calls it while the game runs.
    void CreateWheelColliders();

    // --- drive train
    engine::Routine StartEngine();
    void GearBox();
    engine::Routine ChangingGear(int gear);
    void Engine();
    void ApplyMotorTorque(engine::WheelCollider* wc, float torque);
    bool OverTorque() const;
    void Braking();
    void ApplyBrakeTorque(engine::WheelCollider* wc, float brake);

    // --- steering, aids and chassis
    void ApplySteering(engine::WheelCollider* wc);
    void SteerHelper();
    void ESPCheck(engine::WheelCollider* slippingLeftWheel, engine::WheelCollider* slippingRightWheel,
                  engine::WheelCollider* correspondingWheel);
    void AntiRollBars();
    void DownForce();
    void DriftVariables();
    void WheelAlign(engine::WheelCollider* wc, engine::Transform* wm, float rotation);
    float WheelRotation(engine::WheelCollider* wc, float rotation) const;
    void WheelCamber(engine::WheelCollider* wc);
    void Chassis();

    // --- inputs
    void KeyboardControlling();
    void UIControlling();
    void MobileSteeringInputs();
    void SteeringWheelControlling();
    void SteeringWheelInit();
    void SteeringWheelEventsInit();
    float GetSteeringWheelInput() const;
    void MobileGUI();

    // --- sounds, lights, ground, effects, damage and dashboard
    void SoundsInitialize();
    void ApplyEngineSound();
    void Sounds();
    void SkidSound(const std::shared_ptr<engine::AudioClip>& clip);
    void Lights();
    void GroundPhysicsMaterial();
    void SmokeInit();
    void SmokeWeedEveryday(GroundMaterial ground);
    void DamageInit();
    void LoadOriginalMeshData();
    void Damage();
    void DeformMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& originalMesh,
                    const engine::Collision& collision, float cos, engine::Transform* meshTransform,
                    const engine::Quaternion& rot);
    void CollisionParticles(const engine::Vector3& contactPoint);
    void Dashboard();
    void ResetCar();

    // --- engine callbacks
    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;
    void on_gui() override;
    void on_collision_enter(const engine::Collision& collision) override;

private:
    // The four named wheels in the order front left, front right, rear left, rear right.
    std::vector<engine::WheelCollider*> four_wheels() const;
    // Whether the template gave what the drive train indexes; logs what is missing.
    bool check_set_up();
    float forward_speed() const;
    void debug_panel();
    // A CarShakeSpark on this object with useDamage takes the collision effects over.
    bool collisions_handed_over() const;
};

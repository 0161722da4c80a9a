// Steering, the stability program, the steering assist, drift, the wheel
// meshes and the chassis of the default bus.

#include <cmath>

#include "engine/core/Transform.h"
#include "vehicle/BusFixture.h"

namespace {

using namespace vehicle_test;
using engine::Quaternion;
using engine::WheelCollider;
using engine::WheelHit;
namespace math = engine::math;

using HandlingTest = BusTest;

// Builds a wheel contact that carries nothing but sideways slip and an upward normal; every other
// field keeps its WheelHit default. Handed to script_ground_hit, it lets a test choose the slip a
// wheel reports instead of driving the bus into a slide.
WheelHit sliding(float sideways) {
    WheelHit hit;
    hit.sideways_slip = sideways;
    hit.normal = {0, 1, 0};
    return hit;
}

// The lock is expected to fall linearly from defSteerAngle at rest to highspeedsteerAngle at
// highspeedsteerAngleAtspeed, and to stay there beyond it. At 40 of 80 km/h half the 30 degree gap
// is gone: 40 - 15 = 25. At 200 km/h the lock is still 10.
TEST_F(HandlingTest, SteeringLockNarrowsWithSpeed) {
    ready_bus();
    car->defSteerAngle = 40;
    car->highspeedsteerAngle = 10;
    car->highspeedsteerAngleAtspeed = 80;
    struct Case {
        float kmh, lock;
    };
    for (const Case& c : {Case{0, 40}, Case{40, 25}, Case{80, 10}, Case{200, 10}}) {
        SCOPED_TRACE(c.kmh);
        // Dividing by 3.6 turns km/h into the metres per second the body works in. The velocity
        // has to be set before Engine(), which derives steerAngle from it; ApplySteering then
        // multiplies that lock by the input.
        body->set_velocity(car->transform()->forward() * (c.kmh / 3.6f));
        car->Engine();
        EXPECT_NEAR(car->steerAngle, c.lock, 1e-3f);
        car->steerInput = 0.5f;
        car->ApplySteering(car->FrontLeftWheelCollider.get());
        EXPECT_NEAR(car->FrontLeftWheelCollider->steer_angle(), c.lock * 0.5f, 1e-3f);
        // An input outside -1 to 1 must not turn the wheel past its lock: -2 gives -lock, not
        // twice that.
        car->steerInput = -2.0f;
        car->ApplySteering(car->FrontRightWheelCollider.get());
        EXPECT_NEAR(car->FrontRightWheelCollider->steer_angle(), -c.lock, 1e-3f);
    }
    // Counter-steering adds the drift angle to the input.
    car->applyCounterSteering = true;
    // steerAngle still holds 10 from the 200 km/h case, so inputs of 0.5 and 0.2 add up to 0.7 of
    // it, or 7 degrees.
    car->driftAngle = 0.2f;
    car->steerInput = 0.5f;
    car->ApplySteering(car->FrontLeftWheelCollider.get());
    EXPECT_NEAR(car->FrontLeftWheelCollider->steer_angle(), car->steerAngle * 0.7f, 1e-3f);
}

TEST_F(HandlingTest, CabSteeringWheelTurnsSixTimesTheFrontWheelWithinItsLimits) {
    ready_bus();
    for (float steer : {30.0f, 100.0f}) {
        SCOPED_TRACE(steer);
        car->FrontLeftWheelCollider->set_steer_angle(steer);
        car->Engine();
        // 30 degrees at the wheel gives -180 in the cab, while 100 would give -600 and is held at
        // -540. As rotations, -180 and -540 are the same because they lie a full turn apart; an
        // unclamped -600 would be 60 degrees off and fail the check.
        float z = math::clamp(steer * -6.0f, -540.0f, 540.0f);
        Quaternion expected = car->transform()->rotation() * math::euler(20, 0, z);
        EXPECT_LT(math::angle(car->SteeringWheel->rotation(), expected), 0.05f);
    }
}

TEST_F(HandlingTest, StabilityProgramBrakesTheWheelTheYawCalls) {
    ready_bus();
    // With the foot brake and hand brake at zero, the torque read below comes from the stability
    // program alone.
    car->brakeInput = 0;
    car->handbrakeInput = 0;
    WheelCollider* fl = car->FrontLeftWheelCollider.get();
    WheelCollider* fr = car->FrontRightWheelCollider.get();
    WheelCollider* rl = car->RearLeftWheelCollider.get();
    WheelCollider* rr = car->RearRightWheelCollider.get();
    fl->script_ground_hit(sliding(0.2f));
    fr->script_ground_hit(sliding(-0.1f));
    // The front slips of 0.2 and -0.1 count as 0.3 although their signs differ; a plain signed sum
    // would give only 0.1.
    const float expected = 0.3f * car->brake * car->ESPStrength;

    // Positive yaw with a sliding front axle calls for the rear left wheel. fixed_update is called
    // directly, so the controller sees exactly the angular velocity written here.
    body->set_angular_velocity({0, 0.5f, 0});
    car->fixed_update();
    EXPECT_FLOAT_EQ(rl->brake_torque(), expected);
    EXPECT_EQ(rr->brake_torque(), 0.0f);
    EXPECT_FALSE(car->ESPAct);  // the rear axle's check decides the flag, and it grips

    // Reversing the yaw moves the braking to the other side. The rear left wheel still carries
    // torque from the pass before, so its zero shows that each pass also releases the wheel it no
    // longer needs.
    body->set_angular_velocity({0, -0.5f, 0});
    car->fixed_update();
    EXPECT_FLOAT_EQ(rr->brake_torque(), expected);
    EXPECT_EQ(rl->brake_torque(), 0.0f);

    // A sliding rear axle brakes the front wheel on the yaw's side, and the flag shows it.
    rl->script_ground_hit(sliding(0.3f));
    // Only the rear left wheel slides, so the rear axle's total is again 0.3. The yaw is still
    // negative, which picks the front right wheel.
    rr->script_ground_hit(sliding(0.0f));
    body->set_angular_velocity({0, -0.5f, 0});
    car->fixed_update();
    EXPECT_FLOAT_EQ(fr->brake_torque(), 0.3f * car->brake * car->ESPStrength);
    EXPECT_TRUE(car->ESPAct);

    // The scripted slips stay in place, so the missing yaw alone must keep the program out. The
    // flag is cleared by hand first, so a true value afterwards could only come from this pass.
    body->set_angular_velocity({0, 0, 0});
    car->ESPAct = false;
    car->fixed_update();
    EXPECT_FALSE(car->ESPAct);
    EXPECT_EQ(rr->brake_torque(), 0.0f);
}

TEST_F(HandlingTest, SteeringAssistTurnsTheVelocityWithTheHeadingButNotAcrossNorth) {
    make_ground();
    spawn();
    // Facing 90 degrees keeps the heading and the value 5 degrees below it well away from the jump
    // between 360 and 0, which has its own case at the end.
    car->transform()->set_rotation(math::euler(0, 90, 0));
    run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0);
    const float h = car->transform()->euler_angles().y;
    const engine::Vector3 v = car->transform()->forward() * 10.0f;

    body->set_velocity(v);
    // Pretends the bus has turned 5 degrees since the last call. The velocity is expected to
    // follow by a tenth of that, 0.5 degrees, and the current heading to be stored for the next
    // call.
    car->oldRotation = h - 5;
    car->SteerHelper();
    EXPECT_NEAR(math::angle(v, body->velocity()), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(car->oldRotation, h);

    // A wheel in the air: nothing, the last heading kept.
    car->RearLeftWheelCollider->script_no_ground_hit();
    body->set_velocity(v);
    car->oldRotation = h - 5;
    car->SteerHelper();
    EXPECT_LT(math::angle(v, body->velocity()), 1e-3f);
    EXPECT_FLOAT_EQ(car->oldRotation, h - 5);
    // The scripted miss has to go, or the next case would also stop early and leave oldRotation at
    // 355.
    car->RearLeftWheelCollider->clear_script();

    // From 355 to 5 degrees: a jump of 350, ignored.
    car->transform()->set_rotation(math::euler(0, 5, 0));
    body->set_velocity(v);
    // The raw difference is 5 - 355 = -350, not the 10 degrees really turned. The velocity is left
    // alone, but the new heading is still stored, so the following call starts from 5 rather than
    // seeing the same jump again.
    car->oldRotation = 355;
    car->SteerHelper();
    EXPECT_LT(math::angle(v, body->velocity()), 1e-3f);
    EXPECT_NEAR(car->oldRotation, 5.0f, 1e-3f);
}

TEST_F(HandlingTest, DriftValuesComeFromTheRearRightWheelAndTheDriftTypeSwitchesTheAidsOffOnce) {
    ready_bus();
    car->RearRightWheelCollider->script_ground_hit(sliding(0.3f));
    // speed is written by hand and DriftVariables called directly, with no step between that could
    // recompute it. At 60 the slip becomes the drift angle; at 40 the angle drops to zero while
    // driftingNow stays true, so the two results do not share one speed condition.
    car->speed = 60;
    car->DriftVariables();
    EXPECT_FLOAT_EQ(car->driftAngle, 0.3f);
    EXPECT_TRUE(car->driftingNow);
    car->speed = 40;
    car->DriftVariables();
    EXPECT_EQ(car->driftAngle, 0.0f);
    EXPECT_TRUE(car->driftingNow);
    car->RearRightWheelCollider->clear_script();

    car->_wheelTypeChoise = VantorCarControllerV2::WheelType::DRIFT;
    // Half a second covers many frames with the drift type still selected, so a count of exactly
    // one message for each aid shows that the switch-off is not repeated every frame.
    run_for(0.5);
    const std::string bus = car->name();
    for (const char* aid : {"ESP", "TCS", "ABS", "Steering Helper"})
        EXPECT_EQ(log().count(std::string(aid) + " Is Disabled For Accurate Drifting For " + bus), 1) << aid;
    EXPECT_FALSE(car->ESP || car->TCS || car->ABS || car->steeringHelper);
}

TEST_F(HandlingTest, WheelMeshesFollowTheirWheelsAndCamberGrowsWithLoad) {
    ready_bus();
    hold_axis("Vertical", 1);
    hold_axis("Horizontal", 1);
    // Three seconds of throttle and steering get the wheel rolling and turned, so the mesh has a
    // pose to follow that differs from its starting one. The steer angle check below confirms
    // this.
    run_for(3.0);
    engine::Vector3 pos;
    Quaternion rot;
    car->FrontLeftWheelCollider->get_world_pose(pos, rot);
    EXPECT_LT(math::distance(car->FrontLeftWheelTransform->position(), pos), 0.05f);
    EXPECT_LT(math::angle(car->FrontLeftWheelTransform->rotation(), rot), 2.0f);
    EXPECT_GT(car->FrontLeftWheelCollider->steer_angle(), 10.0f);

    // Placed by a ground ray instead: the wheel's radius above the road, below its mount.
    car->useWheelColiderWorldPosition = false;
    step();
    engine::Vector3 mesh = car->FrontLeftWheelTransform->position();
    engine::Vector3 mount = car->FrontLeftWheelCollider->transform()->position();
    // The road surface lies at height zero, so the wheel's centre height can be compared with the
    // radius directly.
    EXPECT_NEAR(mesh.y, car->FrontLeftWheelCollider->radius(), 0.02f);
    EXPECT_NEAR(mesh.x, mount.x, 0.05f);
    EXPECT_NEAR(mesh.z, mount.z, 0.05f);

    struct Case {
        WheelCollider* wheel;
        float force, z;
    };
    // Camber runs linearly with the contact force, mirrored between the sides. On the left, no
    // load gives 2 and 7500 gives -2; on the right the signs are swapped, and the midpoint of 3750
    // gives 0.
    const Case cases[] = {{car->FrontLeftWheelCollider.get(), 7500, -2},
                          {car->FrontRightWheelCollider.get(), 7500, 2},
                          {car->FrontLeftWheelCollider.get(), 0, 2},
                          {car->FrontRightWheelCollider.get(), 3750, 0}};
    for (const Case& c : cases) {
        WheelHit hit;
        hit.force = c.force;
        hit.normal = {0, 1, 0};
        c.wheel->script_ground_hit(hit);
        car->WheelCamber(c.wheel);
        // Euler angles may be reported from 0 to 360, where -2 reads as 358; delta_angle brings
        // them back to a signed value.
        EXPECT_NEAR(math::delta_angle(0, c.wheel->transform()->local_euler_angles().z), c.z, 1e-3f);
        c.wheel->clear_script();
    }
}

TEST_F(HandlingTest, ChassisLeansInATurnAndTheMarkerMovesTheCentreOfMass) {
    ready_bus();
    car->COM->set_local_position({0, 0.7f, 0.5f});
    hold_axis("Vertical", 1);
    hold_axis("Horizontal", 1);
    run_for(6.0);
    EXPECT_LT(math::distance(body->center_of_mass(), engine::Vector3(0, 0.7f, 0.5f)), 1e-4f);
    EXPECT_GT(std::abs(car->horizontalLean), 0.1f);
    // The lean must be visible in the turn but may not pass 3 degrees to either side.
    EXPECT_LE(std::abs(car->horizontalLean), 3.0f);
    EXPECT_LE(std::abs(car->verticalLean), 3.0f);
    engine::Vector3 lean = car->chassis->transform()->local_euler_angles();
    EXPECT_NEAR(math::delta_angle(0, lean.z), car->horizontalLean, 0.05f);
}

TEST_F(HandlingTest, FarFromTheOriginTheCentreOfMassStaysExactlyOnItsMarker) {
    // 2 km out a world-space round trip of the marker rounds differently from
    // frame to frame; the centre of mass must not follow that rounding.
    const engine::Vector3 far(2000, 0, 1500);
    make_ground("Asphalt", far);
    spawn("car1", far + engine::Vector3(0, 0.1f, 0));
    // The marker's local position is read once and serves as the reference for every frame, free
    // of any world-space conversion.
    const engine::Vector3 marker = car->COM->local_position();
    hold_axis("Vertical", 1);
    hold_axis("Horizontal", 0.3f);
    int moved = 0;
    for (int frame = 0; frame < 400; ++frame) {
        step();
        // The comparison is exact on purpose: near 2000 neighbouring floats lie about 0.00012
        // apart, an error a tolerance could hide. Counting the frames instead of asserting in the
        // loop reports one total.
        if (body->center_of_mass() != marker) ++moved;
    }
    EXPECT_EQ(moved, 0);
    // Guards against an empty pass: a bus that never moved would also keep its centre of mass
    // still.
    EXPECT_GT(car->speed, 20.0f);
}

TEST_F(HandlingTest, AuthoringMakesOneWheelPerWheelMesh) {
    engine::GameObject* bus = engine().resources().instantiate("Bus/car1");
    auto* ctrl = bus->get_component<VantorCarControllerV2>();
    engine::Ref<engine::Transform> fl_mesh = ctrl->FrontLeftWheelTransform;
    ctrl->CreateWheelColliders();
    engine::Transform* holder = bus->transform()->find("Wheel Colliders");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->child_count(), 4);
    WheelCollider* fl = ctrl->FrontLeftWheelCollider.get();
    ASSERT_TRUE(fl);
    // Each collider takes the name and position of its mesh, which is how the pair can be matched.
    EXPECT_EQ(fl->name(), fl_mesh->game_object()->name());
    EXPECT_LT(math::distance(fl->transform()->position(), fl_mesh->position()), 1e-4f);
    EXPECT_NEAR(fl->radius(), 0.5f, 1e-3f);

    // With a mesh reference missing, the second call must name the missing wheel in the log, even
    // though a holder from the first call already exists.
    ctrl->FrontLeftWheelTransform = nullptr;
    ctrl->CreateWheelColliders();
    EXPECT_TRUE(log().contains("has no front-left wheel mesh"));
}

} // namespace

/*
 * Tests wheel colliders on a four-wheeled test car: suspension load, drive, braking, steering,
 * tyre slip, wheel pose and scripted readings. The fixture builds ground and car and lets the
 * springs settle, so a test starts from a car at rest. Tests then set torque, brake or steering,
 * advance the simulation, and read the wheels' hits and rpm next to the body's motion. The
 * physics-based expectations come from simple relations such as rolling speed, weight and turning
 * geometry. Settings persist between steps, so a test clears the drive or brake it no longer
 * wants.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_ground;
using physics_test::make_test_car;
using physics_test::TestCar;

// rpm of a wheel of radius r rolling at v m/s.
float rolling_rpm(float v, float r) { return v / r * 60.0f / (2.0f * math::kPi); }

class WheelTest : public testing_support::EngineTest {
protected:
    // Without this wait the car would still be bouncing, and the resting loads and heights used by
    // the tests would not hold yet.
    WheelTest() {
        ground = make_ground();
        car = make_test_car();
        run_for(2.0);  // settle on the springs
    }
    // Drives with the rear wheels until the forward speed reaches `speed`.
    void reach(float speed, float torque = 600) {
        // Releases any earlier brake first, since it would work against the motor. The wait is
        // bounded by the last argument of run_until, and the torque is cut afterwards, so the car
        // is left coasting at about the wanted speed.
        car.brake(0);
        car.drive(torque);
        engine().run_until([&] { return car.forward_speed() >= speed; }, 20.0);
        car.drive(0);
    }
    // Drops the grounded result, so it suits wheels known to be on the ground. Use get_ground_hit
    // directly where contact itself is in question.
    WheelHit hit(WheelCollider* w) {
        WheelHit h;
        w->get_ground_hit(h);
        return h;
    }

    GameObject* ground = nullptr;
    TestCar car;
};

TEST_F(WheelTest, StandsStillOnItsSprings) {
    float total = 0;
    for (auto* w : car.wheels()) {
        WheelHit h;
        ASSERT_TRUE(w->get_ground_hit(h));
        EXPECT_TRUE(w->is_grounded());
        total += h.force;
        EXPECT_NEAR(h.point.y, 0.0f, 1e-3f);
        EXPECT_NEAR(h.normal.y, 1.0f, 1e-4f);
        EXPECT_EQ(h.collider, ground->get_component<BoxCollider>());
        // The contact in the wheel's frame lies between full compression and full extension.
        float y = w->transform()->inverse_transform_point(h.point).y;
        // The contact lies one radius plus the current suspension length below the mount, so
        // taking off the radius and dividing by the full distance gives 0 at full compression and
        // 1 at full extension. A contact 0.5 below the mount with radius 0.3 and distance 0.4
        // would give 0.5.
        float travel = (-y - w->radius()) / w->suspension_distance();
        EXPECT_GT(travel, 0.0f);
        EXPECT_LT(travel, 1.0f);
        EXPECT_NEAR(std::abs(w->rpm()), 0.0f, 0.5f);
    }
    EXPECT_NEAR(total, 1200 * 9.81f, 1200 * 9.81f * 0.01f);  // the springs carry the car
    EXPECT_LT(math::magnitude(car.body->velocity()), 0.005f);
    EXPECT_LT(math::magnitude(car.body->angular_velocity()), 0.005f);
}

TEST_F(WheelTest, AcceleratesUnderMotorTorqueWithRpmMatchingItsSpeed) {
    car.drive(250);
    run_for(3.0);
    float v = car.forward_speed();
    EXPECT_GT(v, 3.0f);
    EXPECT_NEAR(car.root->transform()->position().x, 0.0f, 0.05f);  // straight ahead
    // Driven wheels turn a little faster than the ground passes; free ones roll with it.
    for (auto* w : {car.rl, car.rr}) {
        // Tyre force needs slip, so a driven wheel must turn strictly faster than pure rolling,
        // though by no more than 4 percent. The free front wheels are held to 1 percent below.
        EXPECT_GT(w->rpm(), rolling_rpm(v, w->radius()));
        EXPECT_NEAR(w->rpm(), rolling_rpm(v, w->radius()), rolling_rpm(v, w->radius()) * 0.04f);
        EXPECT_GT(hit(w).forward_slip, 0.0f);
        EXPECT_LT(hit(w).forward_slip, 0.1f);
    }
    for (auto* w : {car.fl, car.fr}) EXPECT_NEAR(w->rpm(), rolling_rpm(v, w->radius()), rolling_rpm(v, w->radius()) * 0.01f);
    // Reversing turns the wheels backwards.
    car.drive(-250);
    // Twice the time of the forward run, because the same torque first has to use up the forward
    // speed before the car can gain any backwards.
    run_for(6.0);
    EXPECT_LT(car.forward_speed(), -1.0f);
    EXPECT_LT(car.rl->rpm(), 0.0f);
}

TEST_F(WheelTest, BrakedCarComesToARealStop) {
    reach(8.0f);
    car.brake(1500);
    run_for(3.0);
    EXPECT_LT(car.horizontal_speed(), 0.1f);
    Vector3 parked = car.root->transform()->position();
    // It stays stopped: no creeping, no jitter.
    for (int i = 0; i < 100; ++i) {
        step(0.02);
        // An assertion inside the loop catches a brief twitch that a single check at the end would
        // miss.
        ASSERT_LT(car.horizontal_speed(), 0.01f) << "step " << i;
    }
    EXPECT_LT(math::distance(car.root->transform()->position(), parked), 0.005f);
    // The hand brake alone (rear wheels) holds it too.
    car.brake(0);
    car.rl->set_brake_torque(2000);
    car.rr->set_brake_torque(2000);
    run_for(1.0);
    EXPECT_LT(car.horizontal_speed(), 0.01f);
}

TEST_F(WheelTest, SteersIntoACircleOfTheExpectedRadius) {
    const float steer = 20.0f;
    car.steer(steer);
    // About 3 m/s: low enough for the tyres to need little slip.
    auto keep_speed = [&] { car.drive(car.forward_speed() < 3.0f ? 150.0f : 0.0f); };
    // Six seconds to reach the speed and a steady turn. Points from the run-in would pull the
    // averaged centre off the circle.
    for (int i = 0; i < 300; ++i) {
        keep_speed();
        step(0.02);
    }
    std::vector<Vector3> path;
    float turned = 0, last_yaw = car.root->transform()->euler_angles().y;
    // Adds up small yaw changes because the angle itself wraps: from 359 to 1 degrees counts as 2.
    // The path limit ends the loop after 5000 steps, or 100 s, if the car never gets round.
    while (turned < 360.0f && path.size() < 5000) {
        keep_speed();
        step(0.02);
        path.push_back(car.rear_axle());
        float yaw = car.root->transform()->euler_angles().y;
        turned += std::abs(math::delta_angle(last_yaw, yaw));
        last_yaw = yaw;
    }
    ASSERT_GE(turned, 360.0f);
    Vector3 centre(0, 0, 0);
    // At a near-constant speed the points are spread evenly round one full turn, so their mean is
    // the centre of the circle.
    for (const auto& p : path) centre += p;
    centre /= static_cast<float>(path.size());
    float radius = 0;
    for (const auto& p : path) radius += math::distance(Vector3(p.x, 0, p.z), Vector3(centre.x, 0, centre.z));
    radius /= static_cast<float>(path.size());
    // With the front wheels steered and the rear axle tracking the circle, the radius is wheelbase
    // / tan(steer). For 20 degrees that is about 2.75 wheelbases, and it holds for the rear axle,
    // which is why the path records that point.
    float expected = TestCar::kWheelbase / std::tan(steer * math::kDeg2Rad);
    EXPECT_NEAR(radius, expected, expected * 0.08f);
    // A right turn (positive steer) circles clockwise seen from above: the centre is on the car's right.
    Vector3 to_centre = centre - car.rear_axle();
    EXPECT_GT(glm::dot(to_centre, car.root->transform()->right()), 0.0f);
}

TEST_F(WheelTest, SlipsCrossTheThresholdsWhenWheelsSpinLockOrSlide) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<bool(const WheelHit&)> holds;
    };
    // Forward slip is positive when the wheel outruns the ground and negative when it lags behind
    // it. Sideways slip takes the sign of the slide, positive to the car's right.
    std::vector<Case> cases = {
        {"gripping", [this] { reach(6.0f, 250); car.drive(250); run_for(0.2); },
         [](const WheelHit& h) { return std::abs(h.forward_slip) < 0.1f && std::abs(h.sideways_slip) < 0.05f; }},
        {"spinning", [this] { car.drive(3000); run_for(0.3); },
         [](const WheelHit& h) { return h.forward_slip > 0.35f; }},
        {"locking", [this] { reach(8.0f); car.brake(6000); run_for(0.2); },
         [](const WheelHit& h) { return h.forward_slip < -0.35f; }},
        {"sliding right",
         [this] {
             reach(5.0f);
             // Adding 4 m/s sideways to about 5 m/s forwards turns the motion nearly 39 degrees
             // away from the heading. A single step follows, so the slip is read before the tyres
             // can scrub it off.
             car.body->set_velocity(car.body->velocity() + car.root->transform()->right() * 4.0f);
             step(0.02);
         },
         [](const WheelHit& h) { return h.sideways_slip > 0.25f; }},
        {"sliding left",
         [this] {
             reach(5.0f);
             car.body->set_velocity(car.body->velocity() - car.root->transform()->right() * 4.0f);
             step(0.02);
         },
         [](const WheelHit& h) { return h.sideways_slip < -0.25f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one car, so pose, speeds, torque and brake are all put back, and the
        // wait lets it settle on its springs before the next action.
        car.root->transform()->set_position({0, 0.4f, 0});
        car.root->transform()->set_rotation(math::kIdentity);
        car.body->set_velocity({0, 0, 0});
        car.body->set_angular_velocity({0, 0, 0});
        car.drive(0);
        car.brake(0);
        run_for(1.5);
        c.act();
        WheelHit h = hit(car.rr);
        EXPECT_TRUE(c.holds(h)) << "forward " << h.forward_slip << " sideways " << h.sideways_slip;
    }
}

TEST_F(WheelTest, WorldPoseTurnsWithSteeringAndSpin) {
    car.fl->set_steer_angle(30);
    Vector3 pos;
    Quaternion rot;
    // Read without a step in between, so the pose must reflect the new steering angle at once.
    car.fl->get_world_pose(pos, rot);
    EXPECT_NEAR(math::angle(rot * math::kForward, math::kForward), 30.0f, 0.5f);
    EXPECT_GT((rot * math::kForward).x, 0.0f);  // turned right
    // The wheel centre hangs below its mount by the suspension length.
    Vector3 mount = car.fl->transform()->position();
    EXPECT_NEAR(mount.y - pos.y, car.fl->suspension_length(), 1e-4f);
    // The ground surface is at y = 0, so a wheel resting on it has its centre one radius up.
    EXPECT_NEAR(pos.y, car.fl->radius(), 0.01f);
    // Rolling forward spins the wheel's top forwards.
    car.fl->set_steer_angle(0);
    reach(3.0f);
    car.rl->get_world_pose(pos, rot);
    // Removing the mount's rotation takes out the car's own heading and pitch, leaving the wheel's
    // spin as the angle about x.
    float spin_before = math::euler_angles(math::inverse(car.rl->transform()->rotation()) * rot).x;
    step(0.02);
    car.rl->get_world_pose(pos, rot);
    float spin_after = math::euler_angles(math::inverse(car.rl->transform()->rotation()) * rot).x;
    float turned = math::delta_angle(spin_before, spin_after);
    // One rpm is 360 / 60 = 6 degrees per second, so a wheel at 100 rpm turns 100 * 6 * 0.02 = 12
    // degrees in a step.
    EXPECT_NEAR(turned, car.rl->rpm() * 6.0f * 0.02f, 1.0f);
    EXPECT_GT(turned, 0.0f);
}

TEST_F(WheelTest, ScriptedWheelAnswersWhatTheTestSays) {
    WheelHit scripted;
    scripted.forward_slip = 0.5f;
    scripted.sideways_slip = -0.3f;
    scripted.force = 7500;
    car.fl->script_ground_hit(scripted);
    car.fl->script_rpm(150);
    // Steps run while the script is active, to show that the simulation doesn't overwrite the
    // scripted values.
    run_for(0.5);
    WheelHit h;
    ASSERT_TRUE(car.fl->get_ground_hit(h));
    EXPECT_EQ(h.forward_slip, 0.5f);
    EXPECT_EQ(h.force, 7500.0f);
    EXPECT_EQ(car.fl->rpm(), 150.0f);
    car.fl->script_no_ground_hit();
    EXPECT_FALSE(car.fl->get_ground_hit(h));
    // A failed query also clears the hit it was given, so values from the earlier successful call
    // don't linger in h.
    EXPECT_EQ(h.normal, Vector3(0, 0, 0));
    EXPECT_FALSE(car.fl->is_grounded());
    car.fl->clear_script();
    EXPECT_TRUE(car.fl->get_ground_hit(h));
    // A quarter of the car's weight, 1200 * 9.81 / 4 = 2943 N, and not the scripted 7500.
    EXPECT_NEAR(h.force, 2943.0f, 60.0f);  // the simulation went on underneath
    EXPECT_NEAR(car.fl->rpm(), 0.0f, 0.5f);
}

TEST_F(WheelTest, ResetPoseIsTakenOverAndTheSuspensionSolvedAgain) {
    reach(5.0f);
    // The flip-over reset: upright, 3 m up, the speed kept.
    car.root->transform()->set_rotation(math::kIdentity);
    car.root->transform()->set_position(car.root->transform()->position() + Vector3(0, 3, 0));
    step(0.02);
    for (auto* w : car.wheels()) EXPECT_FALSE(w->is_grounded());
    // With no ground in reach the springs extend fully, so a length carried over from before the
    // lift would fail here.
    for (auto* w : car.wheels()) EXPECT_FLOAT_EQ(w->suspension_length(), w->suspension_distance());
    // The reset kept the speed of about 5 m/s, so the brake is needed for the car to be standing
    // when checked. The 3 m drop takes around 0.8 s, which leaves some three seconds to land, stop
    // and settle.
    car.brake(1500);
    run_for(4.0);
    for (auto* w : car.wheels()) EXPECT_TRUE(w->is_grounded());
    EXPECT_NEAR(car.root->transform()->position().y, 0.391f, 0.01f);
    EXPECT_LT(car.horizontal_speed(), 0.01f);
}

TEST_F(WheelTest, WheelsOfAKinematicBodyRollWithIt) {
    car.body->set_is_kinematic(true);
    for (int i = 0; i < 50; ++i) {
        // Moves of 0.04 m per 0.02 s step amount to 2 m/s, the speed used for the expected rpm. No
        // motor is involved, so the wheels must take their turning from the body's movement over
        // the ground.
        car.root->transform()->set_position(car.root->transform()->position() + Vector3(0, 0, 0.04f));
        step(0.02);
    }
    EXPECT_NEAR(car.fl->rpm(), rolling_rpm(2.0f, car.fl->radius()), 1.0f);
    EXPECT_TRUE(car.fl->is_grounded());
}

TEST_F(WheelTest, SameInputsDriveTheSameWay) {
    auto run = [this] {
        // The restart ends the world that the fixture's car belongs to, so the run builds and uses
        // its own car c instead of the member.
        restart_engine();
        make_ground();
        TestCar c = make_test_car();
        for (auto* w : c.wheels()) w->configure_vehicle_substeps(30, 20, 20);
        c.steer(10);
        c.drive(500);
        run_for(4.0);
        c.brake(3000);
        run_for(1.0);
        return std::make_pair(c.root->transform()->position(), c.rl->rpm());
    };
    auto a = run();
    auto b = run();
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    // Guards against a hollow match: two cars that never moved would also agree exactly.
    EXPECT_GT(math::magnitude(a.first), 5.0f);
}

} // namespace

// Cab extras and the components a vehicle template can add: collision sparks
// and dents, signal lamps and the reversing beeper, the extra brake, the radio
// bars, the driver, the steering-linked part, visual wheels, the trailer and
// the body that hitches itself to the truck parked at its bay.

#include <string>

#include "content/templates/ParkingTemplates.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "garage/Quildo.h"
#include "engine/ui/RectTransform.h"
#include "missions/nodes/ParkArea.h"
#include "vehicle/BusFixture.h"
#include "vehicle/cockpit/CarInsideRadio.h"
#include "vehicle/cockpit/CarLightsCtrl.h"
#include "vehicle/cockpit/CarShakeSpark.h"
#include "vehicle/cockpit/ConnectBodyToTruck.h"
#include "vehicle/cockpit/DriverMan.h"
#include "vehicle/cockpit/TLJHear.h"
#include "vehicle/cockpit/Trailer.h"
#include "vehicle/cockpit/VehicleAdditionBrake.h"
#include "vehicle/cockpit/WheelFollow.h"

namespace {

using namespace vehicle_test;
using engine::GameObject;

// Counts the recorded sounds whose group begins with the prefix. rfind() with start position 0 can
// match only at index 0, so a group that merely contains the prefix further on does not count. The
// whole log is scanned, so totals grow from call to call until clear_played() empties it.
int played(const std::string& prefix) {
    int n = 0;
    for (const auto& record : engine::AudioManager::played())
        if (record.group.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Builds a collision with exactly one contact. Nothing else is filled in, so a handler tested with
// it has to work from the velocity, the point and the normal alone.
engine::Collision hit(Vector3 velocity, Vector3 point, Vector3 normal) {
    engine::Collision c;
    c.relative_velocity = velocity;
    engine::ContactPoint contact;
    contact.point = point;
    contact.normal = normal;
    c.contacts.push_back(contact);
    return c;
}

using CabExtrasTest = BusTest;

// The handler is called directly, which keeps speeds and contact points exact. The hits build on
// one another: playing emitters, the sleep flag and the sound count carry over from one to the
// next, so their order matters.
TEST_F(CabExtrasTest, SparksAndCrashSoundOnEveryHitDentsOnlyFromFiveMetresASecond) {
    GameObject* car = GameObject::create("Car");
    auto* spark = car->add_component<CarShakeSpark>();
    spark->contactSparkle = engine().resources().load_template("Effects/ContactSparkle");
    GameObject* panel = GameObject::create("Panel", car->transform());
    auto mesh = std::make_shared<engine::Mesh>("Panel");
    // The vertices lie 0, 0.2 and 3 units from the origin. For the later hits at the origin that
    // gives one vertex at the contact, one within the radius of 0.5 and one far outside it.
    mesh->set_vertices({{0, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}});
    mesh->set_triangles({0, 1, 2});
    auto* filter = panel->add_component<engine::MeshFilter>();
    filter->set_shared_mesh(mesh);
    spark->deformableMeshFilters = {filter};
    // The spark template and the mesh filters are assigned before this first frame, after which
    // five emitters must exist.
    step();
    ASSERT_EQ(spark->contactSparkeList.size(), 5u);
    EXPECT_NE(car->transform()->find("CarAll Contact Particles"), nullptr);

    // Brushing at walking pace: every spark fires and a crash sound plays, no dent.
    engine::AudioManager::clear_played();
    spark->on_collision_enter(hit({0, 0, 1.5f}, {1, 0, 0}, {0, 0, 1}));
    for (const auto& emitter : spark->contactSparkeList) EXPECT_TRUE(emitter->is_playing());
    EXPECT_EQ(spark->contactSparkeList[0]->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(played("DefaultCarImpact"), 1);
    // The flag is still set, which shows that a hit of 1.5 did not wake the deformation.
    EXPECT_TRUE(spark->sleep);

    // While the first emitter still plays, a second hit fires none.
    spark->on_collision_enter(hit({0, 0, 1.5f}, {5, 0, 0}, {0, 0, 1}));
    // The contact was at x = 5, yet the first emitter still stands at x = 1, so the second hit did
    // not move it. The sound is not held back in the same way, hence the count of 2 on the next
    // line.
    EXPECT_EQ(spark->contactSparkeList[0]->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(played("DefaultCarImpact"), 2);

    // A hard hit with deformation off only wakes it; on, it dents the vertices
    // near the contact, at most maximumDamage from their rest place.
    spark->on_collision_enter(hit({0, 0, 40}, {0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(spark->sleep);
    EXPECT_EQ(filter->mesh()->vertices()[0], Vector3(0, 0, 0));
    spark->isDeformable = true;
    // With this at 0 the dent depths can be compared with worked numbers within a small tolerance.
    spark->randomizeVertices = 0;
    spark->on_collision_enter(hit({0, 0, 40}, {0, 0, 0}, {0, 0, 1}));
    const auto& v = filter->mesh()->vertices();
    EXPECT_NEAR(v[0].z, 0.5f, 1e-4f);   // 40 / 50 = 0.8, capped at 0.5
    // The falloff comes before the cap: 0.8 * 0.6 = 0.48 stays below 0.5 and is kept whole.
    // Capping first would give 0.5 * 0.6 = 0.3.
    EXPECT_NEAR(v[1].z, 0.48f, 1e-3f);  // 0.8 * (0.5 - 0.2) / 0.5
    EXPECT_EQ(v[2], Vector3(3, 0, 0));  // outside the radius
    // Along the up direction the impact does not count.
    spark->sleep = true;
    // The speed of 40 is the one that dented the panel above, but velocity and normal now both
    // point up. The flag was set again just before because the earlier hard hits had cleared it;
    // it staying set is the proof that the hit was ignored.
    spark->on_collision_enter(hit({0, 40, 0}, {0, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(spark->sleep);

    // Deformation is still on but has no mesh to work on. A hard hit must then end in a log
    // message, whose text is matched literally and has to change together with the component's.
    spark->deformableMeshFilters.clear();
    spark->on_collision_enter(hit({0, 0, 40}, {0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(log().has("还未添加损害变形模型!!!"));
}

TEST_F(CabExtrasTest, SignalLampsFollowTheAxesAndTheBeeperSoundsWhileReversing) {
    GameObject* car = GameObject::create("Car");
    auto* body = car->add_component<engine::Rigidbody>();
    // Nothing holds the car up here, so gravity would add a downward part to the velocities set
    // below.
    body->set_use_gravity(false);
    GameObject* left = GameObject::create("Left", car->transform());
    GameObject* right = GameObject::create("Right", car->transform());
    GameObject* brake = GameObject::create("Brake", car->transform());
    auto* lamps = car->add_component<CarLightsCtrl>();
    lamps->leftLight = {left};
    lamps->rightLight = {right};
    lamps->breakLight = {brake};
    // A side lamp needs both axes: h = 1 with v = 1 lights the right one, h = 1 with v = 0 lights
    // neither. The side follows the sign of h when v is negative too, as the second row shows.
    const struct {
        float h, v, jump;
        bool left, right, brake;
    } cases[] = {{1, 1, 0, false, true, false}, {-1, -1, 0, true, false, false}, {1, 0, 0, false, false, false},
                 {0, 0, 1, false, false, true}};
    // Each row writes the three axes anew, so nothing is left over from the row before when the
    // frame runs.
    for (const auto& c : cases) {
        hold_axis("Horizontal", c.h);
        hold_axis("Vertical", c.v);
        hold_axis("Jump", c.jump);
        step();
        EXPECT_EQ(left->active_self(), c.left) << c.h << " " << c.v;
        EXPECT_EQ(right->active_self(), c.right) << c.h << " " << c.v;
        EXPECT_EQ(brake->active_self(), c.brake) << c.jump;
    }

    engine::AudioManager::clear_played();
    hold_axis("Horizontal", 0);
    hold_axis("Jump", 0);
    hold_axis("Vertical", -1);
    // Rolls the unrotated car along z for a time, in frames of a sixtieth of a second. The
    // velocity is written before each step so that the simulation cannot wear it down and the
    // speed the beeper sees stays the same.
    auto roll = [&](float z, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            body->set_velocity({0, 0, z});
            step();
        }
    };
    // Shorter than the 0.1 s delay before the first beep: the beeper already counts as playing,
    // but no sound has been recorded yet.
    roll(-3.0f, 0.05);
    EXPECT_TRUE(lamps->isBackPlaying);
    EXPECT_EQ(played("CarBackSound"), 0);
    // Brings the time in reverse to about 1.15 s. Beeps fall near 0.1 s and 1.1 s, and the next
    // would come near 2.1 s, so exactly two are expected.
    roll(-3.0f, 1.1);
    EXPECT_EQ(played("CarBackSound"), 2);  // 0.1 s after it began, then a second later
    // The car still rolls backwards with the axis at -1, only slower, so it is the low speed that
    // ends the beeping. Two seconds would have held further beeps had it gone on.
    roll(-1.0f, 2.0);
    EXPECT_FALSE(lamps->isBackPlaying);
    EXPECT_EQ(played("CarBackSound"), 2);
}

TEST_F(CabExtrasTest, ExtraBrakeEasesInWhileTheHandBrakeIsPulledFastAndFadesOut) {
    ready_bus();
    auto* extra = car->game_object()->add_component<VehicleAdditionBrake>();
    // Reset() comes before the two assignments, so that nothing it sets can overwrite them.
    extra->Reset();
    extra->minApplyBrakeSpeed = 5.0f;
    extra->additionBrakeSpeed = 10.0f;
    ASSERT_TRUE(drive_to(40.0f));
    hold_axis("Jump", 0.5f);
    run_for(1.0);
    EXPECT_TRUE(extra->inAdditionBrake);
    // The share settles at the axis value of 0.5, not at full braking.
    EXPECT_NEAR(extra->inAdditionBrakeInputPercent, 0.5f, 0.03f);
    hold_axis("Jump", 0);
    run_for(0.25);
    // On release the flag drops while the share still fades, at about 1 per second: 0.5 - 0.25 =
    // 0.25 after a quarter of a second. Another half second would lead to -0.25, so the exact 0
    // below also shows that the fade stops at zero.
    EXPECT_FALSE(extra->inAdditionBrake);
    EXPECT_NEAR(extra->inAdditionBrakeInputPercent, 0.25f, 0.03f);
    run_for(0.5);
    EXPECT_EQ(extra->inAdditionBrakeInputPercent, 0.0f);
}

TEST_F(CabExtrasTest, RadioBarsBounceWithOneTweenEachAndSinkWhenOff) {
    GameObject* display = GameObject::create("Display");
    display->add_component<engine::RectTransform>();
    auto* radio = display->add_component<CarInsideRadio>();
    for (int i = 0; i < 4; ++i) {
        GameObject* bar = GameObject::create("Bar" + std::to_string(i), display->transform());
        radio->bars.emplace_back(bar->add_component<engine::RectTransform>());
    }
    radio->StartPlay();
    // Checked before a frame has run, so StartPlay() itself must have set the width and a low
    // starting height.
    for (const auto& bar : radio->bars) {
        EXPECT_EQ(bar->size_delta().x, 15.0f);
        EXPECT_LT(bar->size_delta().y, 30.0f);
    }
    run_for(0.2);
    radio->StartPlay();  // the next track: each bar restarts
    // The peak is taken over the four bars and 60 frames, because one bar in one frame may well be
    // low. The upper limit, in contrast, must hold in each sample.
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        for (const auto& bar : radio->bars) {
            highest = std::max(highest, bar->size_delta().y);
            EXPECT_LE(bar->size_delta().y, 112.5f);
        }
    }
    EXPECT_GT(highest, 49.0f);
    // kill() returns how many tweens it ended. Exactly one per bar after two StartPlay() calls
    // means the restart replaced the old tween instead of adding a second one. The bars are left
    // without tweens, which is why StartPlay() is called again below.
    for (const auto& bar : radio->bars) EXPECT_EQ(engine::tween::kill(bar.get()), 1);
    radio->StartPlay();
    // Stopping right after the start is the hard case: a tween left over from StartPlay() would
    // keep writing heights, and the bars would not rest at exactly 0.
    radio->StopPlay();
    run_for(0.6);
    for (const auto& bar : radio->bars) EXPECT_EQ(bar->size_delta().y, 0.0f);
}

TEST_F(CabExtrasTest, DriverTurnsWithTheSteeringAndTheLinkedPartFollowsAtFiftyDegreesASecond) {
    GameObject* driver = GameObject::create("Driver");
    auto* animator = driver->add_component<engine::Animator>();
    engine::AnimatorLayer layer;
    layer.states = {"IdleDrive", "DriveTurnLeft", "DriveTurnRight"};
    animator->set_layers({layer});
    driver->add_component<DriverMan>();
    GameObject* part = GameObject::create("Linked");
    auto* linked = part->add_component<TLJHear>();

    // The left row uses -0.5 to show that the animation does not need full steering.
    const struct {
        float h;
        const char* state;
    } cases[] = {{1, "DriveTurnRight"}, {-0.5f, "DriveTurnLeft"}, {0, "IdleDrive"}};
    for (const auto& c : cases) {
        hold_axis("Horizontal", c.h);
        run_for(0.3);
        EXPECT_TRUE(animator->current_state_info(0).is_name(c.state)) << c.state;
    }

    hold_axis("Horizontal", 1);
    run_for(0.2);
    // The last row above held the axis at 0 for 0.3 s, so the part starts from 0: 50 * 0.2 = 10
    // degrees. A further half second would make 35 without a limit, but the angle has to stay at
    // 10.
    EXPECT_NEAR(linked->nowangel, 10.0f, 0.01f);
    run_for(0.5);
    EXPECT_NEAR(linked->nowangel, 10.0f, 0.01f);
    EXPECT_NEAR(part->transform()->local_euler_angles().y, 10.0f, 0.05f);
    hold_axis("Horizontal", 0);
    run_for(0.1);
    // Coming back takes the same rate: 10 - 50 * 0.1 = 5. The next 0.2 s would carry it to -5, so
    // the exact 0 at the end shows that it does not overshoot.
    EXPECT_NEAR(linked->nowangel, 5.0f, 0.5f);
    run_for(0.2);
    EXPECT_EQ(linked->nowangel, 0.0f);
}

TEST_F(CabExtrasTest, VisualWheelsFollowTheirPhysicsWheels) {
    ready_bus();
    GameObject* visual = GameObject::create("VisualWheel");
    auto* follow = visual->add_component<WheelFollow>();
    follow->wheel = car->FrontLeftWheelCollider;
    hold_axis("Horizontal", 1);
    // Driving with the steering held over changes the wheel's position, spin and steering angle
    // from frame to frame, so a visual wheel lagging a frame behind would be caught.
    drive_to(15.0f);
    for (int i = 0; i < 3; ++i) {
        step();
        Vector3 p;
        engine::Quaternion q;
        car->FrontLeftWheelCollider->get_world_pose(p, q);
        EXPECT_LT(engine::math::distance(visual->transform()->position(), p), 1e-4f);
        EXPECT_LT(engine::math::angle(visual->transform()->rotation(), q), 0.01f);
    }
    // Guards the comparisons above: they would prove little about steering if the physics wheel
    // had stayed straight.
    EXPECT_GT(std::fabs(car->FrontLeftWheelCollider->steer_angle()), 1.0f);
}

TEST_F(CabExtrasTest, TrailerTakesItsPoseAndLeavesTheVehicleHalfASecondLater) {
    GameObject* truck = GameObject::create("Truck");
    truck->transform()->set_position({10, 0, 0});
    GameObject* trailer = GameObject::create("Trailer", truck->transform());
    auto* body = trailer->add_component<engine::Rigidbody>();
    GameObject* centre = GameObject::create("Center", trailer->transform());
    centre->transform()->set_local_position({0, 0.5f, -1});
    auto* t = trailer->add_component<Trailer>();
    t->center = centre;
    // The pose is relative to the truck: with the truck at x = 10 this puts the trailer at (10, 0,
    // -9) in the world.
    t->pos = {0, 0, -9};
    t->angle = {0, 10, 0};
    step();
    EXPECT_TRUE(body->is_kinematic());
    EXPECT_EQ(body->center_of_mass(), Vector3(0, 0.5f, -1));
    EXPECT_EQ(trailer->transform()->position(), Vector3(10, 0, -9));
    // Together with the first frame this stays just under the half second, so the trailer must
    // still be a child. The next 0.2 s passes the limit.
    run_for(0.4);
    EXPECT_EQ(trailer->transform()->parent(), truck->transform());
    run_for(0.2);
    EXPECT_EQ(trailer->transform()->parent(), nullptr);
    // Leaving the parent must keep the world pose; keeping the local one would move the trailer to
    // (0, 0, -9).
    EXPECT_EQ(trailer->transform()->position(), Vector3(10, 0, -9));
    EXPECT_NEAR(trailer->transform()->euler_angles().y, 10.0f, 0.01f);
}

TEST_F(CabExtrasTest, BodyHitchesToTheTruckParkedAtItsBay) {
    // The scene has no ground, so the truck and the released load would otherwise fall.
    engine::Physics::set_gravity({0, 0, 0});
    // The bay with the load beside it.
    GameObject* bayObject = content::MakeParkArea(nullptr, 7.0f, 20.0f);
    auto* bay = bayObject->get_component<ParkArea>();
    bay->completeTime = 1.0f;
    GameObject* load = GameObject::create("Load");
    load->transform()->set_position({8, 1, 0});
    auto* loadBody = load->add_component<engine::Rigidbody>();
    // Kinematic until hitched; the check after parking expects the hitch to have released it.
    loadBody->set_is_kinematic(true);
    load->add_component<engine::BoxCollider>()->set_size({2, 2, 4});
    auto* joint = load->add_component<engine::CharacterJoint>();
    auto* hitch = bayObject->add_component<ConnectBodyToTruck>();
    hitch->body = load;

    // The truck: a body, its contact box and its hitch point behind.
    GameObject* truck = GameObject::create("Truck");
    // Starts 40 units behind the bay, which gives a first frame in which nothing may hitch.
    truck->transform()->set_position({0, 0, -40});
    auto* truckBody = truck->add_component<engine::Rigidbody>();
    auto* surface = truck->add_component<Quildo>();
    GameObject* cube = GameObject::create("ParkCube", truck->transform());
    cube->transform()->set_local_position({0, 1.5f, 0});
    cube->add_component<engine::BoxCollider>()->set_size({2.5f, 2.5f, 12});
    GameObject* connect = GameObject::create("Connect", truck->transform());
    connect->transform()->set_local_position({0, 1, -9});
    step();

    // Not hitched before the bay succeeds.
    EXPECT_EQ(joint->connected_body(), nullptr);
    EXPECT_FALSE(surface->nowConnetBody);
    truck->transform()->set_position({0, 0, 0});
    // 90 frames are about 1.5 s, longer than the bay's completeTime of 1. The velocity is zeroed
    // each frame to keep the truck standing.
    for (int i = 0; i < 90; ++i) {
        truckBody->set_velocity({0, 0, 0});
        step();
    }
    ASSERT_TRUE(bay->succeed);
    EXPECT_EQ(joint->connected_body(), truckBody);
    EXPECT_FALSE(loadBody->is_kinematic());
    EXPECT_TRUE(surface->nowConnetBody.refers_to(load));
    // The load began at (8, 1, 0) and the hitch point is at (0, 1, -9), about 12 units apart, so
    // the hitch must have moved the load there.
    EXPECT_LT(engine::math::distance(load->transform()->position(), connect->transform()->position()), 0.3f);

    // Pulled along as the truck drives off.
    const float hitchedAt = load->transform()->position().z;
    for (int i = 0; i < 120; ++i) {
        truckBody->set_velocity({0, 0, 5});
        step();
    }
    // Two seconds at 5 units a second make 10; asking for 8 leaves room for the joint to give.
    EXPECT_GT(load->transform()->position().z, hitchedAt + 8.0f);
    EXPECT_LT(engine::math::distance(load->transform()->position(), connect->transform()->position()), 1.0f);

    // A drop-off lets go of the body the truck records: it stays where it is.
    GameObject* dropped = surface->nowConnetBody.get();
    ASSERT_NE(dropped, nullptr);
    // Both steps are needed: clearing the joint frees the load from the truck, and making it
    // kinematic stops it from coasting on at 5 units a second without gravity.
    dropped->get_component<engine::CharacterJoint>()->set_connected_body(nullptr);
    dropped->get_component<engine::Rigidbody>()->set_is_kinematic(true);
    const Vector3 droppedAt = load->transform()->position();
    for (int i = 0; i < 60; ++i) {
        truckBody->set_velocity({0, 0, 5});
        step();
    }
    EXPECT_LT(engine::math::distance(load->transform()->position(), droppedAt), 0.01f);
    // The truck drives on for one second, about 5 units, while the load stands still.
    EXPECT_GT(engine::math::distance(load->transform()->position(), connect->transform()->position()), 4.0f);

    // A truck without a hitch point cannot take a body.
    hitch->body = GameObject::create("Other");
    // "Other" is a bare object with neither a Rigidbody nor a joint. The refusal has to leave the
    // truck's record on the earlier load, as the last check confirms.
    EXPECT_FALSE(hitch->ParkOK(cube));
    EXPECT_TRUE(log().contains("ConnectBodyToTruck: cannot hitch"));
    EXPECT_TRUE(surface->nowConnetBody.refers_to(load));
}

} // namespace

/*
 * Asks the physics world what rays, lines and spheres touch, and compares names, points and order
 * with a small known scene. Many tests query straight after moving, disabling or relayering
 * something, without a step in between, because queries have to see the scene as it is at that
 * moment. Others run the world on, to check that a step takes over such moves and that ignored
 * layer pairs pass through each other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_box;
using physics_test::make_ground;

// A column of things above the ground at x = 0: a trigger volume named
// "GroundMarker" at height 2, a box on layer "Item" at height 4, and the
// ground (layer "Ground") below.
class QueryTest : public testing_support::EngineTest {
protected:
    // Seen from above, the ray meets the item's top at 4.5, the marker's at 2.1 and the ground at
    // 0. The marker stays on layer 0, which is why masks that should find it contain the bit 1.
    QueryTest() {
        LayerMask::set_layer_name(10, "Ground");
        LayerMask::set_layer_name(12, "Item");
        ground = make_ground();
        ground->set_layer(10);
        marker = make_box("GroundMarker", {0, 2, 0}, {2, 0.2f, 2});
        marker->get_component<BoxCollider>()->set_is_trigger(true);
        item = make_box("Item", {0, 4, 0}, {1, 1, 1});
        item->set_layer(12);
    }
    GameObject* ground = nullptr;
    GameObject* marker = nullptr;
    GameObject* item = nullptr;
};

TEST_F(QueryTest, LayersHaveNamesAndMasks) {
    EXPECT_EQ(LayerMask::name_to_layer("Ground"), 10);
    EXPECT_EQ(LayerMask::name_to_layer("Default"), 0);
    // An unknown name gives -1, and a number with no layer gives an empty name.
    EXPECT_EQ(LayerMask::name_to_layer("Nothing"), -1);
    EXPECT_EQ(LayerMask::layer_to_name(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::layer_to_name(40), "");
    // The unknown name adds no bit and does not spoil the mask.
    EXPECT_EQ(LayerMask::get_mask({"Ground", "Item", "Nothing"}), (1 << 10) | (1 << 12));
    EXPECT_TRUE(LayerMask(LayerMask::get_mask({"Item"})).contains(12));
}

TEST_F(QueryTest, RaycastFindsTheNearestHitOfTheMask) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // "" for no hit
    } cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Item"},
        {1 << 10, QueryTriggerInteraction::UseGlobal, "Ground"},
        {(1 << 10) | 1, QueryTriggerInteraction::UseGlobal, "GroundMarker"},
        {(1 << 10) | 1, QueryTriggerInteraction::Ignore, "Ground"},
        {1 << 5, QueryTriggerInteraction::UseGlobal, ""},
    };
    // Each ray falls from y = 10. The mask (1 << 10) | 1 leaves out the item's layer 12, so the
    // marker is nearest; with triggers ignored the ray goes on to the ground. Nothing is on layer
    // 5.
    for (const auto& c : cases) {
        RaycastHit hit;
        bool found = Physics::raycast({0, 10, 0}, {0, -1, 0}, &hit, 100, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.collider->name() : std::string(), c.expected) << c.mask;
    }
    RaycastHit hit;
    // The direction has length 2, yet the distance below is 10: it is measured in world units, not
    // in multiples of the direction.
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -2, 0}, &hit, 100, 1 << 10));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), ground->transform());
    // A reach of 5 ends at y = 5, halfway to the ground.
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}, &hit, 5.0f, 1 << 10));  // too short
    // The next ray names no trigger setting, so it follows this global one and passes the marker
    // it would otherwise hit.
    Physics::set_queries_hit_triggers(false);
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, &hit, 100, (1 << 10) | 1));
    EXPECT_EQ(hit.collider->name(), "Ground");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    auto hits = Physics::raycast_all({0, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Item");
    EXPECT_EQ(hits[1].collider->name(), "GroundMarker");
    EXPECT_TRUE(hits[1].collider->is_trigger());
    // Half the marker's height of 0.2 above its centre at 2.
    EXPECT_NEAR(hits[1].point.y, 2.1f, 1e-4f);
    EXPECT_EQ(hits[2].collider->name(), "Ground");
    EXPECT_EQ(Physics::raycast_all({0, 10, 0}, {0, -1, 0}, 20, 1 << 12).size(), 1u);
}

TEST_F(QueryTest, LinecastStopsAtTheEndPoint) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::linecast({0, 10, 0}, {0, 3, 0}, &hit));
    // The item's centre at 4 plus half its height.
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-4f);
    // The line ends at 5, half a unit above the item.
    EXPECT_FALSE(Physics::linecast({0, 10, 0}, {0, 5, 0}, &hit));
    // Start and end are the same, so there is no direction, and the answer is no hit.
    EXPECT_FALSE(Physics::linecast({0, 10, 0}, {0, 10, 0}, &hit));
}

TEST_F(QueryTest, InactiveObjectsAreNeverHit) {
    // No step follows: switching off must count for the very next query.
    item->set_active(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, &hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Ground");
    item->set_active(true);
    // Only the collider is disabled, its object stays active; that alone removes it from the list
    // and leaves item and ground.
    marker->get_component<BoxCollider>()->set_enabled(false);
    auto hits = Physics::raycast_all({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "Item");
}

TEST_F(QueryTest, IgnoreRaycastLayerIsLeftOutByDefault) {
    // Layer 2 is the built-in "Ignore Raycast", which the default mask does not contain.
    item->set_layer(2);
    step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, &hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Ground");
}

TEST_F(QueryTest, QueriesSeeABodyMovedByItsTransformAtOnce) {
    auto* car = make_box("Car", {20, 0.5f, 0}, {1, 1, 1}, 1);
    step();
    // The last step left the body at x = 20; the ray at 50 must find it without another step.
    car->transform()->set_position({50, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({50, 10, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider->name(), "Car");
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
}

// Between steps every query sees each body where its transforms put it now,
// whichever transform moved it (its own, a parent's, a new parent) and
// however many queries about other bodies came in between.
TEST_F(QueryTest, QueriesBetweenStepsSeeEveryMoveOfEveryBody) {
    auto* rig = GameObject::create("Rig");
    rig->transform()->set_position({100, 0, 0});
    auto* car = make_box("Car", {100, 0.5f, 0}, {1, 1, 1}, 1);
    car->transform()->set_parent(rig->transform());
    auto* other = make_box("Other", {-100, 0.5f, 0}, {1, 1, 1}, 1);
    auto* holder = GameObject::create("Holder");
    holder->transform()->set_position({0, 0, 100});
    // Brings the bodies into the world at their starting places, so the moves below are changes to
    // bodies it already knows.
    step();
    // Names the first solid thing under a point. The ray runs from y = 10 to -10, so it reaches
    // the ground at 0 when nothing stands there.
    auto below = [](float x, float z, int mask = Physics::kDefaultRaycastLayers) -> std::string {
        RaycastHit hit;
        if (!Physics::raycast({x, 10, z}, {0, -1, 0}, &hit, 20, mask, QueryTriggerInteraction::Ignore))
            return "nothing";
        return hit.collider->name();
    };
    struct Case {
        const char* what;
        std::function<void()> move;
        Vector3 car_at;
    };
    // The cases build on each other, so their order matters. The car ends its first move 10 beyond
    // the rig, so the rig at 120 puts it at 130. The new parent is taken without keeping the world
    // position: the rig's 120 now counts from the holder at z = 100, and the car follows to z = 50
    // with the holder.
    const Case cases[] = {
        {"its own transform", [&] { car->transform()->set_position({110, 0.5f, 0}); }, {110, 0.5f, 0}},
        {"its parent", [&] { rig->transform()->set_position({120, 0, 0}); }, {130, 0.5f, 0}},
        {"a new parent", [&] { rig->transform()->set_parent(holder->transform(), false); }, {130, 0.5f, 100}},
        {"the new parent", [&] { holder->transform()->set_position({0, 0, 50}); }, {130, 0.5f, 50}},
    };
    Vector3 was{100, 0.5f, 0};
    float other_x = -100;
    for (const Case& c : cases) {
        c.move();
        EXPECT_EQ(below(c.car_at.x, c.car_at.z), "Car") << c.what;
        // The old place must be empty as well, or the car would be seen twice.
        EXPECT_EQ(below(was.x, was.z), "Ground") << c.what;
        // Another body moved and asked about in between; the car is still seen.
        other_x -= 5;
        // Goes to -105, -110, -115 and -120, always clear of its last place, as the box is only 1
        // wide.
        other->transform()->set_position({other_x, 0.5f, 0});
        EXPECT_EQ(below(other_x, 0), "Other") << c.what;
        EXPECT_EQ(below(c.car_at.x, c.car_at.z), "Car") << c.what;
        was = c.car_at;
    }
    // A new layer counts between steps too.
    car->set_layer(12);
    EXPECT_EQ(below(was.x, was.z, 1 << 12), "Car");
    // Back on layer 0, the car must vanish from a mask that holds layer 12 alone.
    car->set_layer(0);
    EXPECT_EQ(below(was.x, was.z, 1 << 12), "nothing");
}

// A collider of its own (no body) moved between steps, with queries asked
// in between, is where it was put once the next step has run; one moved
// while another joins the world (the index remade) too.
TEST_F(QueryTest, ACollidersMoveBetweenStepsIsTakenByTheNextStepWhateverWasAskedMeanwhile) {
    // Without a mass the box gets no rigid body, so it is a collider that stands on its own.
    auto* post = make_box("Post", {50, 0.5f, 0}, {1, 1, 1});
    step();
    auto below = [](float x) -> std::string {
        RaycastHit hit;
        if (!Physics::raycast({x, 10, 0}, {0, -1, 0}, &hit, 20, Physics::kDefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore))
            return "nothing";
        return hit.collider->name();
    };
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"a ray", [&] { below(0); }},
        {"two rays and another move", [&] { below(0); post->transform()->set_position({75, 0.5f, 0}); below(0); }},
        {"a new collider and a ray", [&] { make_box("Late", {-200, 0.5f, 0}, {1, 1, 1}); below(0); }},
    };
    float at = 50;
    for (const Case& c : cases) {
        const float was = at;
        // Ten units is far more than the box's width of 1, so the old and new places cannot
        // overlap.
        at += 10;
        post->transform()->set_position({at, 0.5f, 0});
        c.meanwhile();
        // The second case moves the post again, from 70 to 75, so the place to check is read back.
        // The next round then starts from 75 and goes to 85. The exact comparison works because
        // these whole numbers are stored exactly.
        if (post->transform()->position().x != at) at = post->transform()->position().x;
        step();
        EXPECT_EQ(below(at), "Post") << c.what;
        // The place from before this round must be free again after the step.
        EXPECT_EQ(below(was), "Ground") << c.what;
    }
}

TEST_F(QueryTest, OverlapSphereFindsWhatTouchesIt) {
    // The sphere reaches from 1.8 to 4.2, so it touches the marker's top at 2.1 and the item's
    // bottom at 3.5, but not the ground. The item is nearer (0.5 against 0.9) and still comes
    // second, so the list is not sorted by distance.
    auto found = Physics::overlap_sphere({0, 3, 0}, 1.2f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "GroundMarker");
    EXPECT_EQ(found[1]->name(), "Item");
    EXPECT_EQ(Physics::overlap_sphere({0, 3, 0}, 1.2f, Physics::kAllLayers, QueryTriggerInteraction::Ignore).size(),
              1u);
    EXPECT_TRUE(Physics::overlap_sphere({30, 30, 30}, 1.0f).empty());
}

TEST_F(QueryTest, RaysHitEveryShapeExactlyWhateverItsSize) {
    // Its top is at -100.5 + 0.5 = -100, a floor under the other shapes that a ray finds when it
    // misses them.
    auto* huge = make_box("Huge", {0, -100.5f, 0}, {4000, 1, 4000});
    auto* ball = GameObject::create("Ball");
    ball->transform()->set_position({300, 2, 0});
    ball->add_component<SphereCollider>()->set_radius(1.5f);
    auto* pill = GameObject::create("Pill");
    pill->transform()->set_position({310, 2, 0});
    pill->transform()->set_euler_angles({0, 0, 90});  // lying along x
    auto* capsule = pill->add_component<CapsuleCollider>();
    capsule->set_radius(0.5f);
    // The height includes both round ends: 4 less twice 0.5 leaves a straight part of 3, from x =
    // 308.5 to 311.5.
    capsule->set_height(4);
    struct Case {
        Vector3 origin;
        const char* name;
        float y;
    } cases[] = {
        {{1234.5f, 10, -1789.25f}, "Huge", -100.0f}, {{-1999, 10, 1999}, "Huge", -100.0f},
        {{300, 10, 0}, "Ball", 3.5f},                {{300.9f, 10, 0.9f}, "Ball", 2.0f + std::sqrt(2.25f - 1.62f)},
        {{310, 10, 0}, "Pill", 2.5f},                {{311.4f, 10, 0}, "Pill", 2.5f},
        {{311.9f, 10, 0}, "Pill", 2.0f + std::sqrt(0.25f - 0.16f)},  // over its rounded end
        {{312.2f, 10, 0}, "Huge", -100.0f},                           // past it
    };
    // Off the ball's centre by 0.9 both ways, the height is 2 + sqrt(2.25 - 1.62), about 2.79. At
    // x = 311.9 the ray is 0.4 past the capsule's straight part, so it meets the round end at 2 +
    // sqrt(0.25 - 0.16) = 2.3; the end itself is at 312.
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.origin, {0, -1, 0}, &hit, 200, ~(1 << 10))) << c.name;
        EXPECT_EQ(hit.collider->name(), c.name);
        EXPECT_NEAR(hit.point.y, c.y, 1e-4f) << c.name << " at x " << c.origin.x;
    }
    // A ray that starts inside a shape does not hit it.
    RaycastHit hit;
    // The start is the ball's centre, so the ray leaves through its surface without a hit and goes
    // on to the floor far below.
    ASSERT_TRUE(Physics::raycast({300, 2, 0}, {0, -1, 0}, &hit, 200, ~(1 << 10)));
    EXPECT_EQ(hit.collider->name(), "Huge");
    (void)huge;
}

TEST_F(QueryTest, MeshCollidersAreHitLikeAnyGround) {
    auto* ramp = GameObject::create("Ramp");
    ramp->transform()->set_position({100, 0, 0});
    // The surface climbs from 0 at z = -5 to 5 at z = 5, hence 2.5 in the middle. The index order
    // makes the cross product of each triangle's first two edges point upwards, to the side the
    // ray comes from.
    ramp->add_component<MeshCollider>()->set_triangles({{-5, 0, -5}, {5, 0, -5}, {5, 5, 5}, {-5, 5, 5}},
                                                       {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({100, 10, 0}, {0, -1, 0}, &hit));
    EXPECT_EQ(hit.collider->name(), "Ramp");
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}

TEST_F(QueryTest, IgnoredLayerPairsDoNotCollide) {
    auto* faller = make_box("Faller", {5, 3, 0}, {1, 1, 1}, 1);
    faller->set_layer(12);
    Physics::ignore_layer_collision(10, 12);
    // Asked with the layers swapped: the setting belongs to the pair, whichever is named first.
    EXPECT_TRUE(Physics::get_ignore_layer_collision(12, 10));
    run_for(1.5);
    // Free fall for 1.5 s covers about 11 m, so without the ground the box is far below -2.
    EXPECT_LT(faller->transform()->position().y, -2.0f);  // fell through the ground
    // Passing false makes the pair collide again, before the second box starts to fall.
    Physics::ignore_layer_collision(10, 12, false);
    auto* lander = make_box("Lander", {-5, 3, 0}, {1, 1, 1}, 1);
    lander->set_layer(12);
    run_for(1.5);
    // Half the box's height above the ground's top at 0, so it has come to rest there.
    EXPECT_NEAR(lander->transform()->position().y, 0.5f, 0.02f);
}

} // namespace

// Adjusting, tracking, laying out, snapping, grounding and aiming transforms.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "support/EngineTest.h"
#include "tools/authoring/AxisForward.h"
#include "tools/authoring/GridSetPosition.h"
#include "tools/authoring/PivotBottomOffset.h"
#include "tools/authoring/SetParent.h"
#include "tools/authoring/SnapTransformValue.h"
#include "tools/authoring/TransformAdjust.h"
#include "tools/authoring/TransformCenterPositionTrack.h"
#include "tools/authoring/TransformInfo.h"
#include "tools/authoring/TransformTrack.h"

using engine::Vector3;

namespace {

// Tests components that move, turn, scale or reparent objects, comparing the transforms with
// values worked out by hand. This helper compares two vectors axis by axis within 1e-4, because
// turning and aiming leave small rounding errors that an exact comparison would reject. Tests
// mostly set a tool's fields and call its method directly; the centre tracker is the one driven by
// a frame step. Several tests call a tool repeatedly on the same object, so later expected values
// build on earlier ones and the order of the calls matters.
void expect_near(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformToolsTest : public testing_support::EngineTest {};

TEST_F(TransformToolsTest, AdjustAddsAlongOwnOrWorldAxesMultipliesAndSets) {
    auto* go = engine::GameObject::create("Box");
    // A quarter turn makes the object's forward point along world +X, so own and world axes give
    // different results.
    go->transform()->set_euler_angles({0, 90, 0});
    auto* a = go->add_component<TransformAdjust>();
    a->adjustValue = {0, 0, 1};
    a->Adjust();  // Addition, Self, Position: along the object's own forward, world +X
    expect_near(go->transform()->position(), {1, 0, 0});
    a->targetSpace = TransformAdjustSpace::World;
    a->Adjust();
    // World +Z is added to the (1, 0, 0) left by the first call.
    expect_near(go->transform()->position(), {1, 0, 1});

    a->targetProperties = TransformProperties::Rotaition;
    a->adjustValue = {0, 45, 0};
    a->Adjust();
    // The turn adds to the starting yaw: 90 + 45 = 135.
    EXPECT_NEAR(go->transform()->euler_angles().y, 135, 1e-3f);

    a->targetProperties = TransformProperties::Scale;
    a->targetCaculation = TransformAdjustCalculation::multiply;
    go->transform()->set_local_scale({1, 2, 3});
    a->adjustValue = {2, 2, 2};
    // Multiplies axis by axis: (1, 2, 3) times 2 is (2, 4, 6), and the addition below starts from
    // there.
    a->Adjust();
    expect_near(go->transform()->local_scale(), {2, 4, 6});
    a->targetCaculation = TransformAdjustCalculation::Addition;  // scale adds in any space
    a->adjustValue = {1, 1, 1};
    a->Adjust();
    expect_near(go->transform()->local_scale(), {3, 5, 7});
    // adjustValue is still (1, 1, 1); setting replaces the scale, where another addition would
    // give (4, 6, 8).
    a->targetCaculation = TransformAdjustCalculation::SetValue;
    a->Adjust();
    expect_near(go->transform()->local_scale(), {1, 1, 1});
}

TEST_F(TransformToolsTest, GridLaysOutActiveChildrenInColumnsRowsAndLayers) {
    auto* root = engine::GameObject::create("Root");
    std::vector<engine::GameObject*> kids;
    // 27 children, of which the first is switched off below, leave 26 active, just enough to open
    // a second layer.
    for (int i = 0; i < 27; ++i) kids.push_back(engine::GameObject::create("C", root->transform()));
    kids[0]->set_active(false);
    // A position the grid would not produce, so any touch on the inactive child shows.
    kids[0]->transform()->set_local_position({-1, -1, -1});
    auto* g = root->add_component<GridSetPosition>();
    g->Reset();
    g->offset = {10, 2, 10};
    // The check compares the children with the layout without moving them: true before sorting,
    // false after it.
    EXPECT_TRUE(g->CheckNeedSortPosition());
    g->SortPosition();
    EXPECT_FALSE(g->CheckNeedSortPosition());
    expect_near(kids[0]->transform()->local_position(), {-1, -1, -1});  // inactive: left and takes no slot
    // Slot 6 counted from zero. With the default five columns that is column 1 of row 1, so both x
    // and z get one offset of 10.
    expect_near(kids[7]->transform()->local_position(), {10, 0, 10});   // 7th active child
    // Slot 25 is the first past a full layer of 5 * 5, so x and z start again at 0 and y rises by
    // one offset of 2.
    expect_near(kids[26]->transform()->local_position(), {0, 2, 0});    // 26th active child
    kids[3]->set_active(false);
    // Switching a child off closes its slot, which moves the later active children up by one, so
    // the layout is out of date again.
    EXPECT_TRUE(g->CheckNeedSortPosition());
}

TEST_F(TransformToolsTest, SnapsToTheNearestMultipleWithHalvesTowardsZero) {
    struct Case { float x, unit, expected; };
    // 7.5 / 5 = 1.5 is a tie and goes down to 5, while 7.6 / 5 = 1.52 goes up to 10; negative
    // values mirror this. A unit of zero or below returns the value unchanged.
    const Case cases[] = {{7.5f, 5, 5}, {7.6f, 5, 10}, {-7.5f, 5, -5}, {-7.6f, 5, -10}, {3.3f, 0, 3.3f}, {2.4f, -1, 2.4f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SnapTransformValue::snapFloat(c.x, c.unit), c.expected) << c.x << " " << c.unit;
    auto* go = engine::GameObject::create("Snap");
    go->transform()->set_local_position({7.6f, 1.2f, -7.6f});
    go->transform()->set_local_scale({1.4f, 1, 1});
    auto* s = go->add_component<SnapTransformValue>();
    // The zero in y leaves that axis unsnapped, which is why 1.2 survives.
    s->localPositionSnapUnit = {5, 0, 5};
    s->localScaleSnapUnit = {0.5f, 0, 0};
    s->SnapValue();
    expect_near(go->transform()->local_position(), {10, 1.2f, -10});
    // 1.4 / 0.5 = 2.8 rounds to 3 units, 1.5.
    expect_near(go->transform()->local_scale(), {1.5f, 1, 1});
}

TEST_F(TransformToolsTest, TrackersCopyScaledAxesAndCentreOnTheItems) {
    auto* target = engine::GameObject::create("Target");
    target->transform()->set_position({3, 4, 5});
    target->transform()->set_euler_angles({10, 20, 30});
    auto* follower = engine::GameObject::create("Follower");
    auto* t = follower->add_component<TransformTrack>();
    t->Reset();
    t->targetTrackPositionTransform = target->transform();
    t->targetTrackRotationTransform = target->transform();
    // The flags act per axis: x and z of the position come through and the target's height of 4
    // does not. For the rotation just y is taken.
    t->trackPositionFlag = {1, 0, 1};
    t->trackRotationFlag = {0, 1, 0};
    t->TrackInfo();
    expect_near(follower->transform()->position(), {3, 0, 5});
    expect_near(follower->transform()->euler_angles(), {0, 20, 0});

    auto* centre = engine::GameObject::create("Centre");
    auto* c = centre->add_component<TransformCenterPositionTrack>();
    // Chosen so that the middle of the extent differs from the average: x runs from 0 to 10 and
    // gives 5, where the mean would be 4. Likewise y gives (-2 + 4) / 2 = 1 and z gives 4.
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 4, 2), Vector3(2, -2, 8)}) {
        auto* item = engine::GameObject::create("Item");
        item->transform()->set_position(p);
        c->itemList.push_back(item->transform());
    }
    // The tracker does its work in the frame update; nothing is called on it directly.
    step();
    expect_near(centre->transform()->position(), {5, 1, 4});
    // The centre found is also kept in the component's own field.
    expect_near(c->position, {5, 1, 4});

    TransformInfo info;
    info.SaveInfo(target->transform());
    // Overwrites the position after saving, so the check below passes only if the saved one is
    // written back.
    target->transform()->set_position({0, 0, 0});
    info.LoadInfo(target->transform());
    expect_near(target->transform()->position(), {3, 4, 5});
}

TEST_F(TransformToolsTest, PivotToGroundAimAndDetach) {
    auto* rock = engine::GameObject::create("Rock");
    auto mesh = std::make_shared<engine::Mesh>("Rock");
    // The lowest vertex lies at y -2, below the pivot, so the pivot has to sit above the ground.
    mesh->set_vertices({{0, -2, 0}, {1, 3, 0}, {0, 1, 1}});
    rock->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    rock->transform()->set_position({4, 5, 6});
    auto* pivot = rock->add_component<PivotBottomOffset>();
    pivot->CaculateOffset();
    EXPECT_FLOAT_EQ(pivot->lowest, -2);
    // The pivot's height less the lowest vertex: 5 - (-2) = 7.
    EXPECT_FLOAT_EQ(pivot->offset, 7);
    pivot->SetGroudPosition();
    // Pivot at 2 plus lowest vertex at -2 puts the bottom at 0; x and z stay as they were.
    expect_near(rock->transform()->position(), {4, 2, 6});

    auto* parent = engine::GameObject::create("Parent");
    auto* gun = engine::GameObject::create("Gun", parent->transform());
    // Reset finds this sibling without being told; its name is the gun's own followed by "Target".
    auto* aim = engine::GameObject::create("GunTarget", parent->transform());
    aim->transform()->set_position({10, 0, 0});
    auto* ax = gun->add_component<AxisForward>();
    ax->Reset();
    ASSERT_EQ(ax->targetTransform.get(), aim->transform());
    ax->LookForwardWithAxis();
    // The target lies 10 along +X from the gun at the origin, so forward must turn to +X.
    expect_near(gun->transform()->forward(), {1, 0, 0});

    // Moves the parent so that the child's world and local positions differ. The gun above it is
    // turned as well, so a detach that kept the local (1, 0, 0) would fail.
    parent->transform()->set_position({1, 2, 3});
    auto* child = engine::GameObject::create("Loose", gun->transform());
    child->transform()->set_local_position({1, 0, 0});
    // Taken before Init, which removes the parent and must leave the child at this place in the
    // world.
    Vector3 world = child->transform()->position();
    child->add_component<SetParent>()->Init();
    EXPECT_EQ(child->transform()->parent(), nullptr);
    expect_near(child->transform()->position(), world);
}

} // namespace

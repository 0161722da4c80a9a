// Bulk renames, layers, material swaps, triangle counts, placement copies,
// state previews and colour text.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "tools/authoring/AnimatorStatePreview.h"
#include "tools/authoring/GetColorData.h"
#include "tools/authoring/MaterialReplace.h"
#include "tools/authoring/SelectorRendererCondition.h"
#include "tools/authoring/ObjectSelector.h"
#include "tools/authoring/MultipleRename.h"
#include "tools/authoring/ReNameByMeshFilter.h"
#include "tools/authoring/SceneObjectReplace.h"
#include "tools/authoring/SetObjectLayer.h"
#include "tools/authoring/TriangleCounter.h"

namespace {

// Runs small scene-editing components against a live test engine and checks what they leave behind
// in names, layers, materials, placement and text. A test builds its objects, adds the tool as a
// component, fills in its public fields and then calls its method by hand, so no frame has to
// pass. The mesh helper feeds the rename and triangle tests, which look at a mesh's name or at the
// length of its index list. In the material test the order counts: selector, condition and
// replacement are added and reset in turn, and the condition gathers its renderers before the
// replacement runs.
class SceneToolsTest : public testing_support::EngineTest {
protected:
    // Builds a mesh whose triangle count is set purely by the length of its index list: 90
    // triangles give 270 indices. They are zeros, so the triangles have no area, which is enough
    // for tools that count or read the name.
    static std::shared_ptr<engine::Mesh> mesh(const std::string& name, int triangles) {
        auto m = std::make_shared<engine::Mesh>(name);
        m->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m->set_triangles(std::vector<int>(static_cast<std::size_t>(3 * triangles), 0));
        return m;
    }
};

TEST_F(SceneToolsTest, RenamesByPatternTailMarkAndMesh) {
    // One row per rule; tail chooses between replacing text in the name and appending the target
    // to it.
    struct Case { const char* before; const char* old_name; const char* target; bool tail; const char* after; };
    // The rows show that "*" takes the whole name, that a plain pattern is replaced at both places
    // where it occurs, that matching respects case, and that a tail already present is not added a
    // second time.
    const Case cases[] = {
        {"Anything", "*", "Lamp", false, "Lamp"},
        {"Old_Old_1", "Old", "New", false, "New_New_1"},
        {"old_1", "Old", "New", false, "old_1"},
        {"Tree", "*", "_LOD", true, "Tree_LOD"},
        {"Tree_LOD", "*", "_LOD", true, "Tree_LOD"},
    };
    for (const auto& c : cases) {
        auto* go = engine::GameObject::create(c.before);
        auto* r = go->add_component<MultipleRename>();
        r->oldName = c.old_name;
        r->targetName = c.target;
        r->addTailMark = c.tail;
        r->RenameObject();
        // The starting name is printed on failure to tell the rows apart, and EXPECT lets the
        // remaining rows run.
        EXPECT_EQ(go->name(), c.after) << c.before;
    }

    auto* a = engine::GameObject::create("A");
    a->add_component<engine::MeshFilter>()->set_shared_mesh(mesh("Bench", 1));
    auto* b = engine::GameObject::create("B");
    b->add_component<engine::MeshFilter>()->set_shared_mesh(mesh("Bench_collision", 1));
    auto* by_mesh = engine::GameObject::create("Renamer")->add_component<ReNameByMeshFilter>();
    // The null entry stands for an empty slot in the list, which Rename has to pass over.
    by_mesh->sceneObjects = {a, b, nullptr};
    // The exception is matched against the mesh's name: "Bench_collision" contains it, so b keeps
    // its name although "B" itself does not.
    by_mesh->exceptname = {"collision"};
    by_mesh->Rename();
    EXPECT_EQ(a->name(), "Bench");
    EXPECT_EQ(b->name(), "B");
}

TEST_F(SceneToolsTest, TriangleCountGoesIntoTheName) {
    // The name starts with an old count, so the test can tell replacing the number from appending
    // one: a plain append would give "Rock:120:90".
    auto* rock = engine::GameObject::create("Rock:120");
    rock->add_component<engine::MeshFilter>()->set_shared_mesh(mesh("Rock", 90));
    auto* part = engine::GameObject::create("Part", rock->transform());
    part->add_component<engine::MeshFilter>()->set_shared_mesh(mesh("Part", 6));
    auto* off = engine::GameObject::create("Off", rock->transform());
    off->add_component<engine::MeshFilter>()->set_shared_mesh(mesh("Off", 100));
    off->set_active(false);
    auto* counter = rock->add_component<TriangleCounter>();
    // Without children the sum is the rock's own 90, even though two child meshes already hang
    // below it.
    EXPECT_EQ(counter->CountTriangle(), 90);
    EXPECT_EQ(rock->name(), "Rock:90");
    // Adds Part's 6 to the 90. Off is left out because it is inactive.
    counter->includeChildrend = true;
    counter->CountTriangle();
    EXPECT_EQ(rock->name(), "Rock:96");
    // Now Off's 100 joins in: 90 + 6 + 100 = 196.
    counter->includeInactive = true;
    counter->CountTriangle();
    EXPECT_EQ(rock->name(), "Rock:196");
}

TEST_F(SceneToolsTest, LayerForTheWholeTreeAndAnUnknownNameChangesNothing) {
    // The layer needs its name before the component is added, because the component looks it up as
    // soon as it is created. The name is not set on the component here, so its default is what
    // finds layer 10.
    engine().service<engine::LayerTable>().set_name(10, "Ground");
    auto* go = engine::GameObject::create("Tile");
    auto* kid = engine::GameObject::create("Kid", go->transform());
    go->add_component<SetObjectLayer>();  // created: set at once
    EXPECT_EQ(go->layer(), 10);
    EXPECT_EQ(kid->layer(), 10);
    auto* other = engine::GameObject::create("Other");
    auto* s = other->add_component<SetObjectLayer>();
    s->targetlayerName = "NoSuchLayer";
    // The object is already on layer 10, so a failed lookup that still wrote some fallback layer
    // would show in the next check.
    s->SetToTargetLayer();
    EXPECT_EQ(other->layer(), 10);  // from its own creation, unchanged by the unknown name
    EXPECT_TRUE(log().contains("NoSuchLayer"));
}

TEST_F(SceneToolsTest, MaterialsSwapByPairsOnTheRenderersTheirConditionKept) {
    auto brick = std::make_shared<engine::Material>("Brick");
    auto stone = std::make_shared<engine::Material>("Stone");
    auto glass = std::make_shared<engine::Material>("Glass");
    auto* street = engine::GameObject::create("Street");
    auto* r = engine::GameObject::create("Wall", street->transform())->add_component<engine::MeshRenderer>();
    // Brick sits in two slots, so the swap must go through the whole list and not stop at the
    // first match.
    r->set_shared_materials({brick, glass, brick});
    // One material only: the condition's multi-material rule culls it.
    auto* single = engine::GameObject::create("Kerb", street->transform())->add_component<engine::MeshRenderer>();
    single->set_shared_materials({brick});
    auto* outside = engine::GameObject::create("Other")->add_component<engine::MeshRenderer>();
    outside->set_shared_materials({brick, glass});
    // The tool's object: selector, renderer condition and the replacement, linked by their resets.
    auto* tool = engine::GameObject::create("Swap", street->transform());
    auto* selector = tool->add_component<ObjectSelector>();
    // The search starts at the street, which puts Wall and Kerb in reach and leaves Other out
    // although its materials would match.
    selector->roots = {street->transform()};
    auto* condition = tool->add_component<SelectorRendererCondition>();
    // Reset makes the condition set up the selector on the same object, seen in the type name it
    // writes there. The selector therefore has to be added first.
    condition->Reset();
    EXPECT_EQ(selector->targetTypeName, "Renderer");
    condition->requireMultiMatetrial = true;
    auto* m = tool->add_component<MaterialReplace>();
    m->Reset();
    // ASSERT, since the replacement below works through this link; it is in place only because the
    // condition was there before Reset ran.
    ASSERT_EQ(m->selector.get(), condition);
    // Old and new materials pair up by index: brick to stone, glass to brick. Brick is on both
    // sides, so the glass slot must end as brick and not be carried on to stone.
    m->oldMaterials = {brick, glass};
    m->newMaterials = {stone, brick};
    // Gathers and filters the renderers again, after requireMultiMatetrial was set, so that the
    // rule applies to the list Replace works on.
    condition->CullResultWithResearch();
    // The result counts renderers, not slots: three slots change on the wall, yet it returns 1.
    EXPECT_EQ(m->Replace(), 1);
    EXPECT_EQ(r->shared_materials(), (std::vector<std::shared_ptr<engine::Material>>{stone, brick, stone}));
    EXPECT_EQ(single->shared_materials()[0], brick);   // culled
    EXPECT_EQ(outside->shared_materials()[0], brick);  // not under the root
    // Without its condition the tool says so and touches nothing.
    m->selector = nullptr;
    EXPECT_EQ(m->Replace(), 0);
    EXPECT_TRUE(log().contains("MaterialReplace needs a renderer condition"));
}

TEST_F(SceneToolsTest, PlacementCopyStatePreviewAndColourText) {
    auto* parent = engine::GameObject::create("Street");
    // First takes sibling index 0 and so puts OldLamp at 1; an index of 0 would not show whether
    // it was copied.
    engine::GameObject::create("First", parent->transform());
    auto* old = engine::GameObject::create("OldLamp", parent->transform());
    old->transform()->set_local_position({1, 2, 3});
    old->transform()->set_local_scale({2, 2, 2});
    auto* fresh = engine::GameObject::create("NewLamp");
    fresh->transform()->set_local_scale({3, 3, 3});
    // With both flags true the new object keeps its own name and scale, while parent, sibling
    // index and local position come from the old one.
    SceneObjectReplace::CopyTransformInfo(old, fresh, true, true);
    EXPECT_EQ(fresh->name(), "NewLamp");
    EXPECT_EQ(fresh->transform()->parent(), parent->transform());
    EXPECT_EQ(fresh->transform()->get_sibling_index(), 1);
    EXPECT_EQ(fresh->transform()->local_position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(fresh->transform()->local_scale(), engine::Vector3(3, 3, 3));
    // With both flags false, name and scale are taken over as well.
    SceneObjectReplace::CopyTransformInfo(old, fresh, false, false);
    EXPECT_EQ(fresh->name(), "OldLamp");
    EXPECT_EQ(fresh->transform()->local_scale(), engine::Vector3(2, 2, 2));

    EXPECT_EQ(AnimatorStatePreview::GetFileName("a/b/Idle.anim"), "Idle.anim");
    // Backslash paths are cut at their last separator just like slash paths, and a name with no
    // separator comes back whole.
    EXPECT_EQ(AnimatorStatePreview::GetFileName("a\\b\\Run.anim"), "Run.anim");
    EXPECT_EQ(AnimatorStatePreview::GetFileName("Walk"), "Walk");

    auto* c = engine::GameObject::create("Colour")->add_component<GetColorData>();
    c->nowColor = engine::Color(1, 0.5f, 0, 1);
    c->GetColor();
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 127. The text opens
    // with an apostrophe.
    EXPECT_EQ(c->colordata, "'255,127,0,255");
    c->addSemicolon = true;
    c->GetColor();
    // The flag shows up as a second apostrophe in front. The text is built anew on this call; the
    // first result is not extended.
    EXPECT_EQ(c->colordata, "''255,127,0,255");
}

} // namespace

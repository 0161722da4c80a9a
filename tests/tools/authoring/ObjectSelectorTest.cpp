// The object selector under its roots and the conditions that cull its results.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "tools/authoring/ObjectSelector.h"
#include "tools/authoring/SelectorComponentCondition.h"
#include "tools/authoring/SelectorImageCondition.h"
#include "tools/authoring/SelectorMeshFilterCondition.h"
#include "tools/authoring/SelectorNameCondition.h"
#include "tools/authoring/SelectorRendererCondition.h"
#include "tools/authoring/SelectorTagAndLayerCondition.h"
#include "tools/authoring/SelectorTextCondition.h"
#include "tools/authoring/SelectorTransformCondition.h"

namespace {

using engine::GameObject;

// Sets up one "Tool" object that carries the selector. Tests point its roots at objects they make,
// add conditions to the same tool and compare the names of what is left.
class ObjectSelectorTest : public testing_support::EngineTest {
protected:
    ObjectSelectorTest() {
        tool = GameObject::create("Tool");
        selector = tool->add_component<ObjectSelector>();
    }
    // Without a parent the object is created at the top level of the scene.
    GameObject* make(const std::string& name, GameObject* parent = nullptr) {
        return parent ? GameObject::create(name, parent->transform()) : GameObject::create(name);
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (auto& r : selector->results) out.push_back(r ? r->game_object()->name() : "<none>");
        return out;
    }
    template <typename C>
    C* condition() {
        // The condition goes on the selector's own object because that is where Reset() finds its
        // targetSelector. Reset() is called by hand here and may also change the selector's
        // targetTypeName, as the component and renderer conditions show. Conditions added earlier
        // stay on the tool, but one acts only when the test calls its cull method.
        C* c = tool->add_component<C>();
        c->Reset();
        return c;
    }
    GameObject* tool;
    ObjectSelector* selector;
};

TEST_F(ObjectSelectorTest, ResultsComeFromEveryRootDepthFirstSkippingMissingRootsAndInactiveSubtrees) {
    GameObject* a = make("A");
    GameObject* a1 = make("A1", a);
    make("A1a", a1);
    GameObject* off = make("Off", a);
    make("UnderOff", off);
    // UnderOff is not switched off itself; it is inactive through its parent.
    off->set_active(false);
    GameObject* b = make("B");
    GameObject* gone = make("Gone");
    selector->roots = {a->transform(), gone->transform(), b->transform()};
    // The root list still has an entry for the destroyed object. The search logs index 1 and goes
    // on to B instead of stopping there.
    engine::destroy(gone);
    step();
    selector->SearchType();
    // A1's own child comes before its sibling Off, and the whole of A before B. Inactive objects
    // are included at first.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A1", "A1a", "Off", "UnderOff", "B"}));
    EXPECT_TRUE(log().has("Null Root Item Elemnt At Index1"));
    // Leaves out both Off and the child below it.
    selector->includeInactive = false;
    selector->SearchType();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A1", "A1a", "B"}));
    // By component type, and a root listed twice gives its components twice.
    a1->add_component<engine::BoxCollider>();
    // A base type name finds derived components: the object has a BoxCollider.
    selector->targetTypeName = "Collider";
    selector->roots = {a->transform(), a->transform()};
    selector->SearchType();
    EXPECT_EQ(names(), (std::vector<std::string>{"A1", "A1"}));
    // No roots means no results, not a search of the whole scene, and the two from the search
    // before are cleared.
    selector->roots.clear();
    selector->SearchType();
    EXPECT_TRUE(selector->results.empty());
    // Attaching the tool makes its own object a root.
    selector->Reset();
    EXPECT_EQ(selector->roots.back().get(), tool->transform());
}

TEST_F(ObjectSelectorTest, StaticHelpersNameFiltersCountsAndChildren) {
    EXPECT_EQ(ObjectSelector::GetFilterStr(ObjectSelector::AssetType::all), "t:object");
    EXPECT_EQ(ObjectSelector::GetFilterStr(ObjectSelector::AssetType::mesh), "t:mesh");
    // A full type name loses everything up to its last dot and gains a trailing space, which the
    // enum form above does not have. MonoBehaviour is turned into "script".
    EXPECT_EQ(ObjectSelector::GetFilterStr("UnityEngine.Texture2D"), "t:Texture2D ");
    EXPECT_EQ(ObjectSelector::GetFilterStr("UnityEngine.MonoBehaviour"), "t:script ");
    EXPECT_TRUE(ObjectSelector::IsSubAssetType(ObjectSelector::AssetType::sprite));
    EXPECT_FALSE(ObjectSelector::IsSubAssetType(ObjectSelector::AssetType::material));
    // The name form also looks at the part after the dot, and an unknown type counts as no
    // sub-asset.
    EXPECT_TRUE(ObjectSelector::IsSubAssetType("Engine.animationClip"));
    EXPECT_FALSE(ObjectSelector::IsSubAssetType("Engine.Nothing"));
    // Gives the position of the last colon if a number follows it: in "a:b:7" that is 3, not 1.
    // With nothing or a non-number after the colon the answer is -1.
    EXPECT_EQ(ObjectSelector::indexOfCountId("a:b:7"), 3);
    EXPECT_EQ(ObjectSelector::indexOfCountId("a:"), -1);
    EXPECT_EQ(ObjectSelector::indexOfCountId("a:x"), -1);
    // The old count is replaced, not added to: "Road:3" with five children becomes "Road:5". A
    // name without a count gets one, even when it is 0.
    GameObject* road = make("Road:3");
    for (int i = 0; i < 5; ++i) make("Lamp" + std::to_string(i), road);
    ObjectSelector::RenameWithChildCount(road);
    EXPECT_EQ(road->name(), "Road:5");
    GameObject* bare = make("Road");
    ObjectSelector::RenameWithChildCount(bare);
    EXPECT_EQ(bare->name(), "Road:0");
    // Mode 1 picks the last child and mode 2 the first; an object without children gives null.
    EXPECT_EQ(ObjectSelector::FirstOrLastChildren(road->transform(), 1)->name(), "Lamp4");
    EXPECT_EQ(ObjectSelector::FirstOrLastChildren(road->transform(), 2)->name(), "Lamp0");
    EXPECT_EQ(ObjectSelector::FirstOrLastChildren(bare->transform(), 1), nullptr);
    engine::Transform* lamp = road->transform()->get_child(2);
    EXPECT_EQ(ObjectSelector::GetRootParent(lamp, road->transform()), road->transform());
    // It is enough that one listed transform is an ancestor of the lamp.
    EXPECT_TRUE(ObjectSelector::IsParentContain({road->transform()}, lamp));
    EXPECT_FALSE(ObjectSelector::IsParentContain({bare->transform()}, lamp));
}

// Each CullResultWithResearch() call searches the roots again before culling, so objects dropped
// by one setting can return under the next. That lets one condition object be reused with new
// settings through the test.
TEST_F(ObjectSelectorTest, NameTagLayerComponentAndTransformConditionsCullTheirOwnWay) {
    GameObject* root = make("Root");
    GameObject* main = make("MainRoad_1", root);
    make("Lamp", main);
    GameObject* park = make("Park", root);
    make("Lamp", park);
    GameObject* top = make("Lamp");
    // The roots give five candidates: MainRoad_1 and its Lamp, Park and its Lamp, and the
    // top-level Lamp.
    selector->roots = {main->transform(), park->transform(), top->transform()};
    auto* byName = condition<SelectorNameCondition>();
    // Both word lists must match, and case is ignored: "road" is found in "MainRoad_1". Park's
    // Lamp fails on its parent's name, while the top-level Lamp has no parent to test and stays.
    byName->parentKeyWords = {"road"};
    byName->selfExpectWords = {"lamp"};
    byName->CullResultWithResearch();
    ASSERT_EQ(selector->results.size(), 2u);  // Lamp under MainRoad_1, and the top-level Lamp
    EXPECT_EQ(selector->results[0]->transform()->parent(), main->transform());
    EXPECT_EQ(selector->results[1]->game_object(), top);

    GameObject* palm = make("Palm");
    palm->set_tag("PalmTree");
    palm->set_layer(4);
    GameObject* bush = make("Bush");
    selector->roots = {palm->transform(), bush->transform()};
    auto* tags = condition<SelectorTagAndLayerCondition>();
    // Tags, unlike names, are matched with case: "tree" is not in "PalmTree", so nothing is
    // culled, but "Tree" is found as a part of it and Palm goes.
    tags->exceptTags = {"tree"};
    tags->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Palm", "Bush"}));
    tags->exceptTags = {"Tree"};
    tags->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Bush"}));
    // Cleared first, or Palm would still be dropped for its tag.
    tags->exceptTags.clear();
    // Layers are given as a bit mask, so layer 4 is bit 4. Bush, whose layer was not set, is not
    // in the mask.
    tags->expectLayers = 1 << 4;
    tags->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Palm"}));

    bush->add_component<engine::BoxCollider>();
    auto* colliders = condition<SelectorComponentCondition>();
    // The condition searches for transforms, one per object; a search by collider could not find
    // the objects that lack one.
    EXPECT_EQ(selector->targetTypeName, "Transform");
    colliders->CullResultWithResearch();  // by default: objects without a collider
    EXPECT_EQ(names(), (std::vector<std::string>{"Palm"}));
    colliders->expectComponent = true;
    colliders->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Bush"}));

    bush->transform()->set_local_scale({1, 1, 2});
    // The three scales differ in z alone, so the z check decides: Palm 0, Bush 2, Child 1.
    palm->transform()->set_local_scale({1, 1, 0});
    GameObject* turned = make("Turned");
    turned->transform()->set_euler_angles({0, 90, 0});
    GameObject* child = make("Child", turned);
    // Child is listed itself and not its parent, so Turned does not appear among the results.
    selector->roots = {palm->transform(), bush->transform(), child->transform()};
    // The results still hold Bush from the collider check, so they are filled from the new roots
    // before the single-value culls.
    selector->SearchType();
    auto* values = condition<SelectorTransformCondition>();
    // Flag 1 with target 0 drops Palm, whose z scale is 0, and keeps the larger values 2 and 1.
    values->flag = 1;
    values->targetValue = 0;
    values->CullTranformLocalScaleZ();
    EXPECT_EQ(names(), (std::vector<std::string>{"Bush", "Child"}));
    // Flag 0 keeps values equal to the target. Child has no rotation of its own; its 90 degrees
    // come from Turned.
    values->flag = 0;
    values->targetValue = 90;
    values->CullTranformLocalRotationY();  // the world rotation's angle
    EXPECT_EQ(names(), (std::vector<std::string>{"Child"}));
    // With flag 7 nothing is kept.
    values->flag = 7;
    values->CullTranformLocalPositionX();
    EXPECT_TRUE(names().empty());
}

TEST_F(ObjectSelectorTest, RendererMeshImageAndTextConditionsCullByWhatTheyDraw) {
    auto red = std::make_shared<engine::Material>("Red");
    auto blue = std::make_shared<engine::Material>("Blue", "Unlit/Transparent");
    auto bricks = std::make_shared<engine::Texture2D>("Bricks", 2, 2);
    // The texture belongs to the red material, so a texture condition reaches the objects through
    // their materials.
    red->set_texture("_MainTex", bricks);
    GameObject* one = make("One");
    one->add_component<engine::MeshRenderer>()->set_shared_materials({red});
    GameObject* two = make("Two");
    two->add_component<engine::MeshRenderer>()->set_shared_materials({red, blue});
    GameObject* three = make("Three");
    three->add_component<engine::MeshRenderer>()->set_shared_materials({blue, blue});
    selector->roots = {one->transform(), two->transform(), three->transform()};
    auto* renderers = condition<SelectorRendererCondition>();
    EXPECT_EQ(selector->targetTypeName, "Renderer");
    // Material slots are counted, not different materials: Three uses blue twice and is still
    // dropped as having more than one.
    renderers->requireSingleMatetrial = true;
    renderers->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"One"}));
    renderers->requireMultiMatetrial = true;  // both: no count step
    // One and Two both use red, which carries the bricks, so Three alone is left.
    renderers->exceptTextures = {bricks};
    renderers->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Three"}));
    renderers->exceptTextures.clear();
    // The two conditions may be met by different slots: Two has the shader through blue and the
    // material through red. One lacks the shader and Three lacks red.
    renderers->expectShaders = {"Unlit/Transparent"};
    renderers->expectMaterials = {red};
    renderers->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Two"}));

    auto road = engine::MeshBuilder::box({1, 1, 1});
    GameObject* m = make("Mesh");
    m->add_component<engine::MeshFilter>()->set_shared_mesh(road);
    GameObject* empty = make("NoMesh");
    // A filter without a mesh, which the sub-mesh count must also cope with.
    empty->add_component<engine::MeshFilter>();
    selector->roots = {m->transform(), empty->transform()};
    auto* meshes = condition<SelectorMeshFilterCondition>();
    meshes->expectMeshs = {road};
    meshes->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Mesh"}));
    meshes->requireMultiSubMesh = true;  // the box is one list of triangles: a single sub-mesh
    meshes->CullResultWithResearch();
    EXPECT_TRUE(names().empty());
    // A mesh of two sub-meshes beside the box: multi keeps it alone, single keeps the box.
    auto twoPart = engine::MeshBuilder::box({1, 1, 1});
    const std::vector<int> all = twoPart->triangles();
    // The cut at index 18 falls between triangles, three indices each, so none is split across the
    // two lists.
    twoPart->set_submeshes({std::vector<int>(all.begin(), all.begin() + 18), std::vector<int>(all.begin() + 18, all.end())});
    ASSERT_EQ(twoPart->submesh_count(), 2);
    GameObject* twoParts = make("TwoPart");
    twoParts->add_component<engine::MeshFilter>()->set_shared_mesh(twoPart);
    selector->roots = {m->transform(), twoParts->transform(), empty->transform()};
    // Cleared because the two-part mesh is a different object from the expected box, even though
    // it was built the same way.
    meshes->expectMeshs.clear();
    meshes->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"TwoPart"}));
    meshes->requireMultiSubMesh = false;
    meshes->requireSingleSubMesh = true;
    meshes->CullResultWithResearch();
    // The filter without a mesh passes the single check and fails the multi check above.
    EXPECT_EQ(names(), (std::vector<std::string>{"Mesh", "NoMesh"}));
    meshes->requireMultiSubMesh = true;  // both: the count is not looked at
    meshes->CullResultWithResearch();
    // With both flags set all three stay, the empty filter included.
    EXPECT_EQ(names().size(), 3u);

    auto icon = std::make_shared<engine::Sprite>("Icon", engine::Vector2(8, 8));
    GameObject* i1 = make("WithIcon");
    i1->add_component<engine::Image>()->set_sprite(icon);
    GameObject* i2 = make("Plain");
    i2->add_component<engine::Image>();
    auto* bold = make("Bold")->add_component<engine::Text>();
    bold->set_font_style(engine::Text::FontStyle::Bold);
    make("Normal")->add_component<engine::Text>();
    selector->roots = {i1->transform(), i2->transform()};
    auto* images = condition<SelectorImageCondition>();
    // Plain has an Image but no sprite, so it cannot match the excluded icon and stays.
    images->exceptSprites = {icon};
    images->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Plain"}));
    // bold points to the Text component, not the object, so the root is reached through its
    // transform; the other object was not kept and is looked up by name.
    selector->roots = {bold->transform(), GameObject::find("Normal")->transform()};
    auto* texts = condition<SelectorTextCondition>();
    texts->expectFontsStyle = {engine::Text::FontStyle::Bold};
    texts->CullResultWithResearch();
    EXPECT_EQ(names(), (std::vector<std::string>{"Bold"}));
}

TEST_F(ObjectSelectorTest, DuplicatesKeepTheirLastPlaceAndAConditionWithoutSelectorDoesNothing) {
    GameObject* a = make("A");
    GameObject* b = make("B");
    GameObject* c = make("C");
    std::vector<engine::Ref<engine::Transform>> list = {a->transform(), b->transform(), a->transform(),
                                                        c->transform(), b->transform()};
    // In A, B, A, C, B the first A and the first B are removed. What is left keeps its order: A
    // from place 2, C from 3, B from 4.
    SelectorCondition::CullDuplicateItems(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->game_object(), a);
    EXPECT_EQ(list[1]->game_object(), c);
    EXPECT_EQ(list[2]->game_object(), b);
    // This object has no selector beside the condition, and the one on the tool is not picked up.
    // The check is that both cull calls return without using the empty reference.
    auto* lone = make("Lone")->add_component<SelectorNameCondition>();
    lone->Reset();
    EXPECT_FALSE(lone->targetSelector);
    lone->CullResult();
    lone->CullResultWithResearch();
}

} // namespace

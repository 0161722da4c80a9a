/*
 * Exercises the static helpers of MorvikMethod on small object trees built inside the EngineTest
 * fixture: pruning a list of references, searching a tree for components by type name, assigning
 * layers and destroying objects. Complaints of the helpers go to the fixture's log, so the tests
 * count messages as well as compare results. The tests that destroy objects keep an engine::Ref,
 * because it turns false once its object is gone, which a raw pointer could not show.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "frame/MorvikMethod.h"
#include "support/EngineTest.h"

namespace {

// An empty component that exists for its type name, which the search takes as text. Deriving from
// Behaviour lets the same instances answer to "Marker" and to "Behaviour".
class Marker : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Marker, engine::Behaviour)
};

class MorvikMethodTest : public testing_support::EngineTest {};

TEST_F(MorvikMethodTest, ClearNullItemKeepsTheLiveInOrder) {
    auto* a = engine::GameObject::create("a");
    auto* b = engine::GameObject::create("b");
    auto* gone = engine::GameObject::create("gone");
    // Two nulls in a row catch a pruning loop that skips the entry after one it erased. The last
    // entry is filled when stored and goes dead only when its object is destroyed below.
    std::vector<engine::Ref<engine::GameObject>> list{a, nullptr, nullptr, b, gone};
    engine::destroy_immediate(gone);
    MorvikMethod::ClearNullItem(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), a);
    EXPECT_EQ(list[1].get(), b);
}

TEST_F(MorvikMethodTest, SearchByTypeNameSkipsInactiveSubtreesUnlessAsked) {
    auto* root = engine::GameObject::create("root");
    root->add_component<Marker>();
    auto* first = engine::GameObject::create("first", root->transform());
    first->add_component<Marker>();
    auto* second = engine::GameObject::create("second", root->transform());
    engine::GameObject::create("deep", second->transform())->add_component<Marker>();
    second->set_active(false);
    auto* third = engine::GameObject::create("third", root->transform());
    third->add_component<Marker>();

    // Markers sit on root, first, deep and third. The one on deep is hidden by its inactive
    // parent, so 3 are found, and third comes last at index 2; asking for inactive objects too
    // gives 4.
    auto found = MorvikMethod::GetComponentsInChildren(root, "Marker", false);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2]->game_object(), third);
    EXPECT_EQ(MorvikMethod::GetComponentsInChildren(root, "Marker", true).size(), 4u);
    EXPECT_EQ(MorvikMethod::GetComponentsInChildren(root, "Behaviour", false).size(), 3u);
    // Here the search starts at the inactive object itself. Finding nothing is an ordinary result,
    // so no error may be logged.
    EXPECT_EQ(MorvikMethod::GetComponentInChildren(second, "Marker", false), nullptr);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
    EXPECT_EQ(MorvikMethod::GetComponentInChildren(second, "Marker", true)->game_object()->name(), "deep");
}

TEST_F(MorvikMethodTest, EmptyTypeNameIsLogged) {
    auto* root = engine::GameObject::create("root");
    EXPECT_EQ(MorvikMethod::GetComponentInChildren(root, "", false), nullptr);
    EXPECT_TRUE(MorvikMethod::GetComponentsInChildren(root, "", false).empty());
    EXPECT_EQ(log().count("is NUll"), 2);
    root->set_active(false);
    EXPECT_EQ(MorvikMethod::GetComponentInChildren(root, "", false), nullptr);
    EXPECT_EQ(log().count("is NUll"), 2);  // the inactive test comes first, silently
}

TEST_F(MorvikMethodTest, LayerMaskAndLayerAssignment) {
    auto* go = engine::GameObject::create("go");
    auto* child = engine::GameObject::create("child", go->transform());
    // Bit 31 is the sign bit of an int mask, so the test shifts an unsigned 1 and casts
    // afterwards. Without the third argument the child keeps layer 0.
    MorvikMethod::SetObjectLayer(go, 31);
    EXPECT_TRUE(MorvikMethod::IsInLayerMask(go, static_cast<int>(1u << 31)));
    EXPECT_FALSE(MorvikMethod::IsInLayerMask(go, 0));
    EXPECT_EQ(child->layer(), 0);
    MorvikMethod::SetObjectLayer(go, 8, true);
    EXPECT_EQ(child->layer(), 8);
}

TEST_F(MorvikMethodTest, DestroyObjectIsDeferredAndRejectsTheDestroyed) {
    auto* go = engine::GameObject::create("go");
    engine::Ref<engine::GameObject> ref(go);
    // While the game plays, the object outlives the call and goes in the next frame, so the
    // reference holds until step().
    MorvikMethod::DestroyObject(go);
    EXPECT_TRUE(ref);
    step();
    EXPECT_FALSE(ref);
    MorvikMethod::DestroyObject(ref.object());
    EXPECT_EQ(log().count("Destroy Target Object is NULL"), 1);
}

TEST_F(MorvikMethodTest, DestroyObjectInTheToolsIsImmediate) {
    // With is_playing off the same call destroys at once, so no step() comes before the check.
    engine().application().is_playing = false;
    engine::Ref<engine::GameObject> ref(engine::GameObject::create("go"));
    MorvikMethod::DestroyObject(ref.object());
    EXPECT_FALSE(ref);
    engine().application().is_playing = true;
}

} // namespace

// A component that brings its own transform class takes the place of the
// plain transform without disturbing the object's other components.

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

class WideTransform : public engine::Transform {
    ENGINE_COMPONENT(WideTransform)
};
ENGINE_CLASS(WideTransform, engine::Transform, "WideTransform") {}

class Marker : public engine::Behaviour {
    ENGINE_COMPONENT(Marker)
};
ENGINE_CLASS(Marker, engine::Behaviour, "Marker") {}

using ReplaceTransformTest = testing_support::EngineTest;

// Runs once with the transform alone and once with a Marker beside it, since the replacement must
// take the first slot without moving or recreating the others.
TEST_F(ReplaceTransformTest, NewTransformIsTheObjectsFirstComponentAndOthersStay) {
    for (bool with_other : {false, true}) {
        SCOPED_TRACE(with_other ? "with another component" : "transform only");
        auto* go = engine::GameObject::create("Item");
        auto* child = engine::GameObject::create("Child", go->transform());
        // Set on the plain transform, so that finding it on the new one shows the values were
        // carried over.
        go->transform()->set_local_position({1, 2, 3});
        Marker* marker = with_other ? go->add_component<Marker>() : nullptr;

        auto* wide = go->add_component<WideTransform>();

        EXPECT_EQ(go->transform(), wide);
        EXPECT_EQ(go->get_component<WideTransform>(), wide);
        // The old transform is gone, not kept beside the new one: one component alone, or two with
        // the Marker.
        ASSERT_EQ(go->components().size(), with_other ? 2u : 1u);
        EXPECT_EQ(go->components().front().get(), wide);
        if (with_other) EXPECT_EQ(go->get_component<Marker>(), marker);
        EXPECT_EQ(wide->local_position(), engine::Vector3(1, 2, 3));
        // The child must be repointed as well, or its parent would still be the transform that was
        // replaced.
        EXPECT_EQ(child->transform()->parent(), wide);
        engine().destroy(go);
        step();
    }
}

} // namespace

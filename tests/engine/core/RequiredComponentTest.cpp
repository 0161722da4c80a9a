/*
 * Checks that a class's require declaration brings in the needed component, in time for the
 * dependent one's awake and without duplicates. The declarations sit in the ENGINE_CLASS blocks,
 * and add_component and instantiate act on them.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

using core_tests::journal;
using core_tests::Probe;

namespace {

// Needs a probe beside it.
class NeedsProbe : public engine::Behaviour {
    ENGINE_COMPONENT(NeedsProbe)
public:
    bool saw_probe_at_awake = false;
    void awake() override { saw_probe_at_awake = get_component<Probe>() != nullptr; }
};

// Its own ENGINE_CLASS block is empty, so the probe can only come from the requirement declared on
// the base class.
class DerivedNeedsProbe : public NeedsProbe {
    ENGINE_COMPONENT(DerivedNeedsProbe)
};

} // namespace

ENGINE_CLASS(NeedsProbe, engine::Behaviour, "NeedsProbe") { c.require<Probe>(); }
ENGINE_CLASS(DerivedNeedsProbe, NeedsProbe, "DerivedNeedsProbe") {}

namespace {

class RequiredComponentTest : public testing_support::EngineTest {};

TEST_F(RequiredComponentTest, AddingAComponentAddsWhatItsClassRequiresFirst) {
    auto* go = engine::GameObject::create("go");
    auto* c = go->add_component<DerivedNeedsProbe>();
    EXPECT_TRUE(c->saw_probe_at_awake);
    EXPECT_EQ(go->get_components<Probe>().size(), 1u);

    // Already there: nothing more is added.
    go->add_component<NeedsProbe>();
    EXPECT_EQ(go->get_components<Probe>().size(), 1u);
}

TEST_F(RequiredComponentTest, TemplatesAndTheirCopiesCarryTheRequiredComponentOnce) {
    engine::Engine::CreationTarget templates;
    templates.templates = true;
    engine().push_creation_target(templates);
    auto* original = engine::GameObject::create("Panel");
    original->add_component<NeedsProbe>();
    // Push and pop must pair up: while the target is in place, new objects are created as
    // templates.
    engine().pop_creation_target();
    ASSERT_NE(original->get_component<Probe>(), nullptr);

    journal().clear();
    auto* copy = engine::instantiate(*original);
    // The original already carries a probe, so copying must not add a second one for the
    // requirement. Still, the copied probe has to be there before NeedsProbe wakes.
    EXPECT_EQ(copy->get_components<Probe>().size(), 1u);
    EXPECT_TRUE(copy->get_component<NeedsProbe>()->saw_probe_at_awake);
}

} // namespace

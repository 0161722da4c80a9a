/*
 * Checks how objects are copied, parented and searched, and how text assets and formatted text
 * come out, against a running engine. Tests build small trees with GameObject::create, act on
 * them, and read back transforms, references and the shared journal that Probe components write
 * to. The journal outlives a single test, so the fixture empties it, and a test that cares only
 * about a copy's lines empties it again just before instantiating. Awake calls are expected inside
 * instantiate itself, so those checks need no step.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using core_tests::journal;
using core_tests::Probe;

namespace {

// Holds a reference in different shapes: a plain object, a component, a list element and one
// captured by a std::function. The copy test needs all of these because each has to be repointed
// when its target lies inside the copied tree.
class Linker : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Linker, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> inside;
    engine::Ref<Probe> probe_inside;
    engine::Ref<engine::GameObject> outside;
    std::vector<engine::Ref<engine::GameObject>> list;
    std::function<std::string()> name_of_inside;
    int value = 0;
    // Starts at -1 so that an awake that never ran can be told from one that ran before the fields
    // were copied, which would leave 0.
    int value_seen_at_awake = -1;
    void awake() override { value_seen_at_awake = value; }
};

class ObjectTest : public testing_support::EngineTest {
protected:
    ObjectTest() { journal().clear(); }
};

TEST_F(ObjectTest, InstantiateCopiesFieldsAndRepointsReferencesInsideTheCopy) {
    auto* outside = engine::GameObject::create("Outside");
    auto* root = engine::GameObject::create("Root");
    auto* child = engine::GameObject::create("Child", root->transform());
    auto* probe = child->add_component<Probe>();
    probe->label = "orig";
    auto* link = root->add_component<Linker>();
    link->inside = child;
    link->probe_inside = probe;
    link->outside = outside;
    // One list holds both kinds of target, so repointing has to be decided per element and not for
    // the list as a whole.
    link->list = {child, outside};
    engine::Ref<engine::GameObject> captured(child);
    // The captured Ref is read when the function is called. The copy's function must therefore
    // hold a Ref to the copied child, which the rename further down proves: the original child is
    // still called "Child".
    link->name_of_inside = [captured] { return captured ? captured->name() : std::string("none"); };
    link->value = 5;
    child->transform()->set_local_position({1, 2, 3});

    // The original probe has already logged its own awake, with the label it had before "orig" was
    // set. Without this clear, front() would return that line instead of the copy's.
    journal().clear();
    auto* copy = engine::instantiate(*root);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    auto* copy_child = copy->transform()->find("Child")->game_object();
    auto* copy_link = copy->get_component<Linker>();
    // The copy's value is 5 and not 0 here, so fields are filled in before awake runs and awake
    // may rely on them.
    EXPECT_EQ(copy_link->value_seen_at_awake, 5);
    EXPECT_EQ(copy_link->inside.get(), copy_child);
    EXPECT_EQ(copy_link->probe_inside.get(), copy_child->get_component<Probe>());
    // A target outside the copied tree stays shared: the copy refers to the same object as the
    // original does.
    EXPECT_EQ(copy_link->outside.get(), outside);
    EXPECT_EQ(copy_link->list[0].get(), copy_child);
    EXPECT_EQ(copy_link->list[1].get(), outside);
    copy_child->set_name("Renamed");
    EXPECT_EQ(copy_link->name_of_inside(), "Renamed");
    EXPECT_EQ(copy_child->get_component<Probe>()->label, "orig");
    EXPECT_EQ(copy_child->transform()->local_position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(journal().front(), "orig.awake");  // woke inside instantiate
}

// The builder runs on the first load and later loads return the same object, so builds stays at 1.
// The object takes the last part of the path as its name: "Window/Dialog" gives "Dialog".
TEST_F(ObjectTest, TemplatesAreBuiltOnceNeverRunAndCopiesWake) {
    int builds = 0;
    engine().resources().register_template("Window/Dialog", [&](engine::GameObject& root) {
        ++builds;
        root.add_component<Probe>()->label = "dialog";
        engine::GameObject::create("Body", root.transform());
    });
    auto* t = engine().resources().load_template("Window/Dialog");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Dialog");
    EXPECT_TRUE(t->is_template());
    EXPECT_EQ(engine().resources().load_template("Window/Dialog"), t);
    EXPECT_EQ(builds, 1);
    // Gives the template a whole frame in which it could wake or update. The journal staying empty
    // shows that its probe got no lifecycle call.
    step();
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine::GameObject::find("Dialog"), nullptr);
    EXPECT_EQ(engine::find_object_of_type<Probe>(true), nullptr);

    auto* copy = engine().resources().instantiate("Window/Dialog");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->is_template());
    EXPECT_EQ(journal().front(), "dialog.awake");
    // An unregistered path gives null from both calls, so callers have to check the result before
    // using it.
    EXPECT_EQ(engine().resources().load_template("Window/Missing"), nullptr);
    EXPECT_EQ(engine().resources().instantiate("Window/Missing"), nullptr);
}

TEST_F(ObjectTest, TextAssetsComeFromTheContentFolderOrRegistration) {
    engine().resources().register_text("Levels/one", "{\"a\":1}");
    ASSERT_TRUE(engine().resources().load_text("Levels/one"));
    EXPECT_EQ(engine().resources().load_text("Levels/one")->text(), "{\"a\":1}");
    EXPECT_EQ(engine().resources().load_text("no/such/file"), nullptr);
    // A path that climbs out with ".." loads nothing, just like a name that does not exist.
    EXPECT_EQ(engine().resources().load_text("../CMakeLists"), nullptr);
}

// Angles are read back in the range from 0 up to 360 whatever was set: -30 comes back as 330, 370
// as 10, and -90 as 270. Code that compares against a negative angle it has just set would not
// match.
TEST_F(ObjectTest, EulerAnglesReadBackNormalised) {
    auto* go = engine::GameObject::create("T");
    struct Case {
        engine::Vector3 in, out;
    };
    for (Case c : {Case{{0, -30, 0}, {0, 330, 0}}, Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, 370, 0}, {0, 10, 0}},
                   Case{{-10, 0, -90}, {350, 0, 270}}}) {
        go->transform()->set_local_euler_angles(c.in);
        engine::Vector3 e = go->transform()->local_euler_angles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
    }
}

// Pins the signs of the rotations with quarter turns. Yaw swings forward to +X, pitch swings it to
// -Y, and roll lifts the right axis to +Y. A flipped sign would give -1 where 1 is expected, or
// the reverse.
TEST_F(ObjectTest, AxisConventions) {
    auto* go = engine::GameObject::create("T");
    auto* t = go->transform();
    t->set_euler_angles({0, 90, 0});
    EXPECT_NEAR(t->forward().x, 1.0f, 1e-5f);  // yaw right
    t->set_euler_angles({90, 0, 0});
    EXPECT_NEAR(t->forward().y, -1.0f, 1e-5f);  // pitch down
    t->set_euler_angles({0, 0, 90});
    EXPECT_NEAR(t->right().y, 1.0f, 1e-5f);  // roll left side up
}

TEST_F(ObjectTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    auto* parent = engine::GameObject::create("P");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_euler_angles({0, 90, 0});
    parent->transform()->set_local_scale({2, 2, 2});
    auto* a = engine::GameObject::create("A");
    a->transform()->set_position({10, 0, 5});
    a->transform()->set_parent(parent->transform(), true);
    EXPECT_NEAR(glm::length(a->transform()->position() - engine::Vector3(10, 0, 5)), 0.0f, 1e-4f);
    // In world space A is 5 along +Z from the parent. The parent's yaw of 90 makes its local X
    // point along world -Z, so that is -5 on local X, and the scale of 2 halves it to -2.5.
    EXPECT_NEAR(a->transform()->local_position().x, -2.5f, 1e-4f);
    auto* b = engine::GameObject::create("B");
    b->transform()->set_local_position({1, 0, 0});
    // With false the local values are kept as they are, so the object moves in the world.
    b->transform()->set_parent(parent->transform(), false);
    EXPECT_EQ(b->transform()->local_position(), engine::Vector3(1, 0, 0));
    // B was attached after A, so it is child 1 until it is made the first sibling.
    EXPECT_EQ(parent->transform()->get_child(1), b->transform());
    b->transform()->set_as_first_sibling();
    EXPECT_EQ(b->transform()->get_sibling_index(), 0);
    EXPECT_EQ(engine::GameObject::find("P/A"), a);
}

TEST_F(ObjectTest, PositionInAnAncestorDoesNotDependOnWhereTheAncestorStands) {
    auto* root = engine::GameObject::create("Root");
    auto* mid = engine::GameObject::create("Mid", root->transform());
    mid->transform()->set_local_position({0.3f, 1.1f, -2.7f});
    mid->transform()->set_local_euler_angles({5, 30, 0});
    mid->transform()->set_local_scale({1.5f, 1, 1});
    auto* leaf = engine::GameObject::create("Leaf", mid->transform());
    leaf->transform()->set_local_position({0.1f, 0.95f, 0.7f});
    engine::Transform* r = root->transform();
    engine::Transform* l = leaf->transform();

    // Taken while the root is at the origin, where going through world space is still precise. It
    // is the reference for the exact comparison after the root has moved.
    const engine::Vector3 here = l->position_in(*r);
    EXPECT_LT(glm::length(here - r->inverse_transform_point(l->position())), 1e-5f);
    EXPECT_EQ(l->position_in(*l), engine::Vector3(0, 0, 0));
    // Compared exactly: for a direct parent the result is the local position itself, with no
    // rounding from a trip through world space.
    EXPECT_EQ(l->position_in(*mid->transform()), l->local_position());
    // Far out and turned, the answer is the same to the last bit.
    r->set_position({2000, 3, 1500});
    r->set_euler_angles({0, 37, 0});
    // EXPECT_EQ and not a tolerance: at 2000 units a float cannot hold the leaf's small offsets
    // exactly, so a result that passed through world space would differ in its last bits.
    EXPECT_EQ(l->position_in(*r), here);
    // Not an ancestor: through world space.
    auto* other = engine::GameObject::create("Other");
    other->transform()->set_position({1990, 0, 1490});
    EXPECT_LT(glm::length(l->position_in(*other->transform()) -
                          other->transform()->inverse_transform_point(l->position())), 1e-6f);
}

TEST_F(ObjectTest, ComponentSearchesInChildrenAndParents) {
    auto* root = engine::GameObject::create("Root");
    auto* mid = engine::GameObject::create("Mid", root->transform());
    auto* leaf = engine::GameObject::create("Leaf", mid->transform());
    auto* p = leaf->add_component<Probe>();
    EXPECT_EQ(root->get_component_in_children<Probe>(), p);
    // Switching off the middle object hides the leaf's probe from the default search although the
    // leaf itself was not touched. Passing true includes inactive objects.
    mid->set_active(false);
    EXPECT_EQ(root->get_component_in_children<Probe>(), nullptr);
    EXPECT_EQ(root->get_component_in_children<Probe>(true), p);
    auto* top = root->add_component<Probe>();
    // The search begins at the leaf itself, so its own probe wins over the one on the root. Once p
    // is destroyed, the same call climbs to the root's.
    EXPECT_EQ(leaf->get_component_in_parent<Probe>(true), p);
    leaf->get_component<Probe>()->label = "x";
    engine::destroy_immediate(p);
    EXPECT_EQ(leaf->get_component_in_parent<Probe>(true), top);
}

// Floats are written in their short form, with no trailing zeros, so 1.0f gives "1".
TEST_F(ObjectTest, TextFormatting) {
    using engine::text::fmt;
    using engine::text::to_text;
    EXPECT_EQ(to_text(true), "True");
    EXPECT_EQ(to_text(0.5f), "0.5");
    EXPECT_EQ(to_text(1.0f), "1");
    EXPECT_EQ(to_text(52.5f), "52.5");
    EXPECT_EQ(to_text(0.1f), "0.1");
    EXPECT_EQ(fmt("{0}.{1} --> Time:{2}", "Ads", "Show", 1.5f), "Ads.Show --> Time:1.5");
    EXPECT_EQ(fmt("{0:D2}:{1:D2}", 5, 7), "05:07");
    // One value in three formats: 2.345 rounds to 2.35 with two decimals, to 2 with none, and to
    // 2.3 with one.
    EXPECT_EQ(fmt("{0:f2} {0:F0} {0:0.0}", 2.345), "2.35 2 2.3");
    // Doubled braces give single ones, and a placeholder whose index has no argument stays in the
    // text as written.
    EXPECT_EQ(fmt("{{literal}} {3}", 1), "{literal} {3}");
    int v = 0;
    EXPECT_FALSE(engine::text::parse_int("/36", v));
    EXPECT_TRUE(engine::text::parse_int(" 36 ", v));
    EXPECT_EQ(v, 36);
    // Counts UTF-16 units and not bytes: the two Chinese characters take one unit each and the
    // letter one, which makes 3, while the UTF-8 string is 7 bytes long.
    EXPECT_EQ(engine::text::utf16_length("黑屏a"), 3);
}

} // namespace

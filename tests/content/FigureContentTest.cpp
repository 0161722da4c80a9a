// The people as the game builds them: the parents at a stop wave with the
// hand above the head, walking passengers put one foot before the other,
// and every state of every kind of figure plays a clip that moves it.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/CityTraffic.h"
#include "content/templates/FigureBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "world/pedestrians/NpcParent.h"
#include "engine/spline/Spline.h"
#include "world/pedestrians/NpcPerson.h"

namespace {

using content::FigureBuilder;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Content is registered in the constructor, before a test body runs, so that spawn can load
// templates by path. Parts are mostly measured in the figure's own space, so where it stands in
// the world does not matter.
class FigureContentTest : public testing_support::EngineTest {
protected:
    FigureContentTest() { content::register_content(engine()); }

    // A missing template is recorded as a failure with its path, but the test goes on with a null
    // result, so each caller must assert the pointer before using it.
    GameObject* spawn(const std::string& path) {
        GameObject* t = engine().resources().load_template(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? engine::instantiate(*t) : nullptr;
    }
    // The named part must exist below root, since the result of find is used directly.
    static Vector3 at(GameObject* root, const char* part) {
        return root->transform()->find(part)->position_in(*root->transform());
    }
};

TEST_F(FigureContentTest, AWavingParentRaisesTheHandAboveTheHeadAndLowersItAfter) {
    GameObject* stop = spawn("Node/GetOnBusNode");
    ASSERT_NE(stop, nullptr);
    for (const char* who : {"Parents/Mother", "Parents/Father"}) {
        Transform* parent = stop->transform()->find(who);
        ASSERT_NE(parent, nullptr) << who;
        GameObject* go = parent->game_object();
        // Time runs before the first reading so that it is taken from a figure that has been
        // updated, not one just created.
        run_for(0.5);
        EXPECT_LT(at(go, FigureBuilder::kHandR).y, at(go, FigureBuilder::kHead).y) << who << " at rest";
        go->get_component<NpcParent>()->ToggleGeusture();
        // Only the highest step counts, because the moment of the peak is not fixed. Hand heights
        // of -0.1, 0.3 and 0.1 relative to the head give 0.3 and pass. The start of -1 is below
        // the limit, so a hand that is never raised fails.
        float highest = -1;
        for (int i = 0; i < 60; ++i) {
            step();
            highest = std::max(highest, at(go, FigureBuilder::kHandR).y - at(go, FigureBuilder::kHead).y);
        }
        EXPECT_GT(highest, 0.2f) << who << " at the wave's peak";
        run_for(3.0);  // the gesture's time is up
        EXPECT_LT(at(go, FigureBuilder::kHandR).y, at(go, FigureBuilder::kHead).y) << who << " after the wave";
    }
}

TEST_F(FigureContentTest, AWalkingPassengersFeetAlternate) {
    for (const char* kind : {"People/Student1", "People/Father1"}) {
        GameObject* person = spawn(kind);
        ASSERT_NE(person, nullptr);
        step();  // the passenger starts standing
        auto* animator = person->get_component<engine::Animator>();
        // Puts the walk at a chosen time and returns how far the left foot is ahead of the right
        // along z. Left at 0.2 and right at -0.2 give 0.4; a negative result means the right foot
        // leads. The step is needed to apply the pose, and speed 0 keeps that step from moving it
        // on.
        auto lead = [&](float time) {
            animator->play("IdleWalk", 0, time);
            animator->speed = 0;  // holds the pose at that time
            step();
            return at(person, FigureBuilder::kFootL).z - at(person, FigureBuilder::kFootR).z;
        };
        EXPECT_GT(lead(0.25f), 0.15f) << kind << ": the left foot ahead";
        EXPECT_LT(lead(0.75f), -0.15f) << kind << ": then the right";
        // 1.25 is one whole cycle after 0.25, so the same foot must lead again. A clip that
        // stopped at its end instead of looping would fail here.
        EXPECT_GT(lead(1.25f), 0.15f) << kind << ": and the left again";
        // One foot or the other stays on the ground.
        for (float time : {0.0f, 0.25f, 0.5f, 0.75f}) {
            // Called only to set the pose; the lead itself is not used. The lower foot is then
            // checked, so heights of 0.02 and 0.3 pass, while 0.2 and 0.3 fail.
            lead(time);
            EXPECT_LT(std::min(at(person, FigureBuilder::kFootL).y, at(person, FigureBuilder::kFootR).y), 0.1f)
                << kind << " at " << time;
        }
    }
}

TEST_F(FigureContentTest, EveryStateOfTheFiguresPlaysAClipThatMovesThem) {
    // The order of the states matters, since each is compared with the one before it. IdleStand
    // comes last because the figure begins standing and would hardly move if it came first.
    const std::pair<const char*, std::vector<const char*>> figures[] = {
        {"People/Student2", {"IdleWalk", "VehicleHit", "Seated", "UphillWalk", "HandUp", "dance", "IdleStand"}},
        {"People/Teacher1", {"IdleWalk", "VehicleHit", "Seated", "UphillWalk", "HandUp", "dance", "IdleStand"}},
        {"People/Mother2", {"Seated", "HandUp"}},
    };
    for (const auto& [path, states] : figures) {
        GameObject* person = spawn(path);
        ASSERT_NE(person, nullptr);
        step();
        auto* animator = person->get_component<engine::Animator>();
        // Each state's pose differs from the one before (at first the standing one).
        Vector3 hand = at(person, FigureBuilder::kHandR), foot = at(person, FigureBuilder::kFootL);
        for (const char* state : states) {
            animator->play(state, 0, 0.3f);
            step();
            EXPECT_TRUE(animator->posed_last_frame()) << path << " " << state;
            // The two distances are added so that a state which moves only the hand or only the
            // foot can still pass: 0.06 and 0 give 0.06, above the limit of 0.05.
            const float moved = engine::math::distance(at(person, FigureBuilder::kHandR), hand) +
                                engine::math::distance(at(person, FigureBuilder::kFootL), foot);
            EXPECT_GT(moved, 0.05f) << path << " " << state;
            hand = at(person, FigureBuilder::kHandR);
            foot = at(person, FigureBuilder::kFootL);
        }
    }
    EXPECT_FALSE(log().has(engine::LogLevel::Warning, "Figure has no clip"));
    EXPECT_FALSE(log().has(engine::LogLevel::Warning, "Animator has no part"));
}

TEST_F(FigureContentTest, CityPedestriansWalkOrStandWithTheHandOnItsGripAndWearAPickedShirt) {
    GameObject* city = GameObject::create("City");
    content::BuildCityTraffic(*city);
    run_for(1.0);
    int standing = 0, walking = 0;
    // Holds material pointers, so people who share a material count once: three people in two
    // materials give a size of 2.
    std::set<const engine::Material*> shirts;
    for (NpcPerson* person : engine::find_objects_of_type<NpcPerson>()) {
        GameObject* go = person->game_object();
        auto* animator = go->get_component<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        if (person->isStatic) {
            ++standing;
            // The hand holds its props where the pin is, whatever the pose.
            EXPECT_LT(engine::math::distance(go->transform()->find(FigureBuilder::kHandR)->position(),
                                             go->transform()->find("RightHand")->position()),
                      0.02f)
                << go->name();
        } else {
            ++walking;
            // While the animator blends into the walk, Walk is still the next state and not yet
            // the current one, so either is accepted.
            EXPECT_TRUE(animator->current_state_info(0).is_name("Walk") || animator->next_state_info(0).is_name("Walk"))
                << go->name() << " " << animator->current_state_info(0).name;
        }
        shirts.insert(go->transform()->find(FigureBuilder::kTorso)->get_component<engine::MeshRenderer>()->shared_material().get());
    }
    // Without these counts the loop above would also pass for a city with no people, or with only
    // one of the two kinds.
    EXPECT_GT(standing, 0);
    EXPECT_GT(walking, 0);
    EXPECT_GT(shirts.size(), 1u);
    for (const engine::Material* shirt : shirts)
        EXPECT_EQ(shirt->name().rfind("Cloth", 0), 0u) << shirt->name() << ": a shirt RandomSkin picked";
}

} // namespace

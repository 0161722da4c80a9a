/*
 * Drives pedestrians frame by frame and checks the two kinds of behaviour NpcPerson has: walking
 * along splines and standing in cycled poses. A walker heads for its target control point; at a
 * path's end it turns back, goes on through a link or stops, and it may rest there first. Tests
 * watch the target, the state and the animator's flags after each step. Times are worked out from
 * 60 frames a second, a speed of 2 units a second and a rest of 3 seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"
#include "world/pedestrians/NpcPerson.h"
#include "world/pedestrians/TrafficPointInfo.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using State = NpcPerson::PersonState;

class NpcPersonTest : public testing_support::EngineTest {
protected:
    NpcPersonTest() {
        // A pavement whose top is at 0.15.
        auto* pavement = GameObject::create("Pavement");
        // The box is 1.15 high and centred at -0.425, so its top is at -0.425 + 0.575 = 0.15. The
        // paths lie at height 0, which lets a test tell feet on the ground from feet on the path.
        pavement->transform()->set_position({0, 0.075f - 0.5f, 0});
        pavement->add_component<engine::BoxCollider>()->set_size({400, 1.15f, 400});
    }
    // Points keep the order given, so the indices noted in a trace match the positions in the
    // list.
    engine::Spline* Path(const std::vector<Vector3>& points) {
        auto* go = GameObject::create("Path");
        auto* spline = go->add_component<engine::Spline>();
        for (const Vector3& p : points) spline->add_control_point(p);
        return spline;
    }
    // Starts half a unit behind its first target. That is near enough to count as reached, so
    // after the first frame the target is already the next point.
    NpcPerson* Walker(engine::Spline* path, int first = 0) {
        auto* go = GameObject::create("Walker");
        go->add_component<engine::Animator>();
        auto* person = go->add_component<NpcPerson>();
        person->targetSpline = path->control_point(first);
        go->transform()->set_position(path->control_point(first)->world_position() + Vector3(0, 0, -0.5f));
        return person;
    }
    // Steps until `seconds` pass, noting every change of target and of state.
    struct Trace {
        std::vector<int> targets;          // control point indices, in order
        std::vector<State> states;
        // Starting values beyond any real height, so the first frame replaces both.
        float lowest = 1e9f, highest = -1e9f;
    };
    Trace Walk(NpcPerson* person, double seconds) {
        Trace t;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            step();
            // A walker without a target is noted as -1, which no control point has as its index.
            const int target = person->targetSpline ? person->targetSpline->index() : -1;
            if (t.targets.empty() || t.targets.back() != target) t.targets.push_back(target);
            if (t.states.empty() || t.states.back() != person->npcState) t.states.push_back(person->npcState);
            t.lowest = std::min(t.lowest, person->transform()->position().y);
            t.highest = std::max(t.highest, person->transform()->position().y);
        }
        return t;
    }
    // Counts exact matches of the text at level Error or above, so a message repeated each frame
    // would show up as a higher count.
    int Errors(const std::string& text) {
        int n = 0;
        for (const auto& e : log().entries()) n += e.level >= engine::LogLevel::Error && e.text == text;
        return n;
    }
};

TEST_F(NpcPersonTest, AWalkerGoesBackAndForthOnOnePathRestingOnlyAtItsEndsWithItsFeetOnTheGround) {
    engine::Spline* path = Path({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {4, 0, 8}});
    NpcPerson* walker = Walker(path);
    // On one spline the walker turns round at the ends and needs no link to another path.
    walker->useOneSpline = true;
    walker->restChance = 1;
    const Trace t = Walk(walker, 2 * 12 / 2.0 + 2 * 3);  // two lengths of 12 at 2 m/s, two rests
    ASSERT_GE(t.targets.size(), 7u);
    // Point 3 is the far end and point 0 the near one; each is followed by the point before it on
    // the way back, and the inner points cause no rest.
    EXPECT_EQ(std::vector<int>(t.targets.begin(), t.targets.begin() + 7), (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
    ASSERT_GE(t.states.size(), 5u);
    EXPECT_EQ(std::vector<State>(t.states.begin(), t.states.begin() + 5),
              (std::vector<State>{State::walking, State::rest, State::walking, State::rest, State::walking}));
    // On the pavement (each frame's step towards a point at road height dips it a little).
    EXPECT_NEAR(t.lowest, 0.15f, 0.02f);
    EXPECT_NEAR(t.highest, 0.15f, 1e-2f);
    EXPECT_TRUE(walker->get_component<engine::Animator>()->get_bool("IsWalking"));
}

TEST_F(NpcPersonTest, ARestChanceOfNoneNeverRestsAndOfOneRestsItsTimeAtEachEnd) {
    for (float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        engine::Spline* path = Path({{0, 0, 0}, {0, 0, 6}});
        NpcPerson* walker = Walker(path);
        walker->useOneSpline = true;
        walker->restChance = chance;
        walker->normalStateKey = "Idle";
        walker->nowStateKey = "Sit";
        // If no rest comes, the loop ends with 721, because the last test of the counter still
        // raises it; hence the check for more than 720. In those 12 s the walker covers about 24
        // units, four lengths of 6.
        int frames = 0;
        while (walker->npcState != State::rest && frames++ < 60 * 12) step();
        if (chance == 0) {
            EXPECT_GT(frames, 60 * 12);  // two and more turns, never a rest
            continue;
        }
        ASSERT_EQ(walker->npcState, State::rest);
        // The next target is chosen when the rest begins, so it already points back to the start.
        EXPECT_EQ(walker->targetSpline->index(), 0);  // at the far end
        auto* animator = walker->get_component<engine::Animator>();
        EXPECT_TRUE(animator->get_bool("Sit"));
        EXPECT_FALSE(animator->get_bool("IsWalking"));
        const Vector3 at = walker->transform()->position();
        const double from = engine().time().time();
        while (walker->npcState == State::rest && frames++ < 60 * 12) step();
        // Measured on the game's clock, with room for three frames.
        EXPECT_NEAR(engine().time().time() - from, 3.0, 0.05);
        // By now the first walking frame may have moved it, by 2 / 60 = 0.033 at most.
        EXPECT_LT(engine::math::distance(walker->transform()->position(), at), 0.05f);
        EXPECT_FALSE(animator->get_bool("Sit"));
        engine::destroy(walker->game_object());
        step();
    }
    for (const auto& e : log().entries()) EXPECT_LT(e.level, engine::LogLevel::Error) << e.text;
}

TEST_F(NpcPersonTest, AtAPathEndItGoesOnThroughTheLinkOrStandsAndSaysWhyOnce) {
    engine::Spline* first = Path({{0, 0, 0}, {0, 0, 4}});
    engine::Spline* second = Path({{0, 0, 6}, {0, 0, 10}, {4, 0, 10}});
    // The link hangs on the control point's own object and names the point to go on to, here the
    // first of the other path.
    first->last_control_point()->game_object()->add_component<TrafficPointInfo>()->nextSegments = {
        engine::Ref<engine::SplineControlPoint>(second->first_control_point())};
    NpcPerson* walker = Walker(first);
    // 4 s at 2 units a second are about 8 units. From z = -0.5 that leads past the gap between z =
    // 4 and z = 6 onto the second path.
    run_for(4.0);
    ASSERT_EQ(walker->targetSpline->spline(), second);  // walked on in the same sense
    run_for(6.0);
    // The second path's end has no link: the walker stands there.
    EXPECT_EQ(walker->npcState, State::stop);
    EXPECT_EQ(walker->targetSpline.get(), second->last_control_point());
    // It stops once it is near the point and need not stand on it exactly, so the tolerance is
    // wide.
    EXPECT_LT(engine::math::distance(walker->transform()->position(), {4, 0.15f, 10}), 1.0f);
    EXPECT_EQ(Errors(NpcPerson::kNoWayOn), 1);
    const Vector3 at = walker->transform()->position();
    run_for(2.0);
    EXPECT_NEAR(engine::math::distance(walker->transform()->position(), at), 0.0f, 1e-4f);
    // Two more seconds are 120 frames without a further message: the reason is logged on stopping
    // and not on each frame of standing.
    EXPECT_EQ(Errors(NpcPerson::kNoWayOn), 1);
}

TEST_F(NpcPersonTest, HiddenWhileRestingAWalkerComesBackRestingAndThenWalksOn) {
    engine::Spline* path = Path({{0, 0, 0}, {0, 0, 6}});
    NpcPerson* walker = Walker(path);
    walker->useOneSpline = true;
    walker->restChance = 1;
    int frames = 0;
    while (walker->npcState != State::rest && frames++ < 600) step();
    ASSERT_EQ(walker->npcState, State::rest);
    const Vector3 at = walker->transform()->position();
    walker->game_object()->set_active(false);
    // Longer than the 3 s rest, so a rest that ran on while the walker was hidden would be over.
    run_for(5.0);
    walker->game_object()->set_active(true);
    step();
    EXPECT_EQ(walker->npcState, State::rest);
    EXPECT_NEAR(engine::math::distance(walker->transform()->position(), at), 0.0f, 1e-4f);
    // Just over a full rest, counted from being shown again.
    run_for(3.1);
    EXPECT_EQ(walker->npcState, State::walking);
    run_for(1.0);
    // A second of walking gives about 2 units; 1.5 leaves room for the start.
    EXPECT_GT(engine::math::distance(walker->transform()->position(), at), 1.5f);
}

TEST_F(NpcPersonTest, AStandingPedestrianCyclesItsPosesOnceOverAndKeepsItsPoseWhenShownAgain) {
    auto* camera = GameObject::create("Main Camera");
    camera->set_tag("MainCamera");
    camera->add_component<engine::Camera>();
    camera->transform()->set_position({10, 5, 0});
    auto* go = GameObject::create("Person");
    auto* animator = go->add_component<engine::Animator>();
    // Inactive while the fields are filled in, since the first pose is picked from them when the
    // person comes alive.
    go->set_active(false);
    auto* person = go->add_component<NpcPerson>();
    person->isStatic = true;
    person->isFaceToCamera = true;
    person->isUseRandom = true;
    person->keys = {"Phone", "Wave", "Stretch"};
    person->normalStateKey = "Idle";
    go->set_active(true);
    std::vector<std::string> specials;
    // Gives the first special pose whose flag is set, or an empty string while the normal pose is
    // on.
    auto special = [&] {
        for (const auto& k : person->keys)
            if (animator->get_bool(k)) return k;
        return std::string();
    };
    // Special for 2.5 s, normal for 10 s, and again: a single cycle.
    step();
    EXPECT_FALSE(person->isNormal);
    specials.push_back(special());
    EXPECT_FALSE(specials.back().empty());
    EXPECT_FALSE(animator->get_bool("Idle"));
    // The times straddle the changes: 2.4 s is still special and 2.6 s is normal, then 12.3 s is
    // normal and just over 12.5 s is special again.
    run_for(2.4);
    EXPECT_FALSE(person->isNormal);
    run_for(0.2);
    EXPECT_TRUE(person->isNormal);
    EXPECT_TRUE(animator->get_bool("Idle"));
    run_for(9.7);
    EXPECT_TRUE(person->isNormal);
    run_for(0.2);
    EXPECT_FALSE(person->isNormal);
    // It faces the camera, level.
    EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->forward().y, 0.0f, 1e-3f);
    // Many cycles: every special pose turns up.
    for (int i = 0; i < 12; ++i) {
        // A whole cycle is 2.5 + 10 = 12.5 s, so each run ends at the same place, just inside a
        // special pose.
        run_for(12.5);
        specials.push_back(special());
    }
    for (const auto& k : person->keys) EXPECT_NE(std::find(specials.begin(), specials.end(), k), specials.end()) << k;

    // Culled in its normal pose and shown again: the normal pose stays its full time.
    run_for(3.0);
    ASSERT_TRUE(person->isNormal);
    go->set_active(false);
    run_for(20.0);
    go->set_active(true);
    step();
    EXPECT_TRUE(person->isNormal);
    // The person was hidden about 0.5 s into its normal pose, which would leave 9.5 s. Still
    // normal after 9.8 s, it has begun the full 10 s anew.
    run_for(9.8);
    EXPECT_TRUE(person->isNormal);
    run_for(0.3);
    EXPECT_FALSE(person->isNormal);
}

} // namespace

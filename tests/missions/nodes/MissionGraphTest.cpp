/*
 * Builds small trees of mission nodes and checks which node runs next. Starting a parent starts
 * its first child, or all its child nodes if it is parallel; completing a node jumps to a sibling
 * chosen by its jump type, and a child marked for it completes its parent. These calls run nested,
 * so one start or completion can pass through several nodes before it returns. The state is
 * visible in each object's name and in the report, which gives the order across nodes. Step counts
 * the calls, and the node helper builds trees from Options.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationCenter.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/DoorNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/nodes/NoUseNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/nodes/SuccessNode.h"
#include "missions/nodes/TipNode.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"

namespace {

// A node that counts how often it was started and completed.
class Step : public MissionNode {
    ENGINE_COMPONENT(Step)
public:
    int starts = 0;
    int completes = 0;
    // Counted before the base call, because that call can run other nodes, or this one again,
    // before it returns.
    void MissionStart() override {
        ++starts;
        MissionNode::MissionStart();
    }
    void MissionComplete() override {
        ++completes;
        MissionNode::MissionComplete();
    }
};

// Observes "MissionComplete" as the level rule does.
class WinWatcher : public engine::Behaviour {
    ENGINE_COMPONENT(WinWatcher)
public:
    int wins = 0;
    // Kept for comparing addresses; it is never dereferenced.
    const engine::Object* sender = nullptr;
    void MissionComplete(engine::Notification note) {
        ++wins;
        sender = note.sender.get();
    }
};

} // namespace

ENGINE_CLASS(Step, MissionNode, "Step") {}
ENGINE_CLASS(WinWatcher, engine::Behaviour, "WinWatcher") {
    // The notification reaches its handler through this registered name, which must match the one
    // given to add_observer.
    c.method("MissionComplete", &WinWatcher::MissionComplete);
}

namespace {

using engine::GameObject;
using engine::Transform;
using Jump = MissionNode::JumpType;

// The defaults describe a plain step that hands on to its next sibling. The tests fill this with
// designated initialisers, which must follow the order of the members, so reordering them breaks
// the calls.
struct Options {
    bool parent = false, parallel = false, autoComplete = false, completeParent = false;
    Jump jump = Jump::NEXT;
    int jumpTo = 0;
};

class MissionGraphTest : public testing_support::EngineTest {
protected:
    // The settings are written straight after the component is added, before the step in which the
    // node starts. The order of calls matters: siblings are created in sequence, and jumps go by
    // that sequence.
    template <class N = Step>
    N* node(const std::string& name, Transform* parent, Options o = {}) {
        GameObject* go = GameObject::create(name, parent);
        N* n = go->template add_component<N>();
        n->nodeName = name;
        n->isParent = o.parent;
        n->isParallel = o.parallel;
        n->isAutoComplete = o.autoComplete;
        n->isCompleteParent = o.completeParent;
        n->jumpType = o.jump;
        n->JumpTo = o.jumpTo;
        return n;
    }
    Transform* level() { return GameObject::create("Level")->transform(); }
    // The report lines of node changes, without their times.
    std::vector<std::string> node_lines() {
        // Cuts each line to what stands between "node " and " at ": "node A--Done at ..." gives
        // "A--Done". Times are dropped so that whole sequences can be compared.
        std::vector<std::string> out;
        for (const std::string& l : engine().report().lines())
            if (l.rfind("node ", 0) == 0) out.push_back(l.substr(5, l.find(" at ") - 5));
        return out;
    }
    // Read afresh on each call, since a node rewrites its object's name as its state changes.
    static std::string name(const MissionNode* n) { return n->game_object()->name(); }
};

TEST_F(MissionGraphTest, ASequentialParentRunsItsChildrenInTurnAndTheLastCompletesIt) {
    Transform* root = level();
    Step* route = node("Route", root, {.parent = true});
    Step* a = node("A", route->transform());
    Step* b = node("B", route->transform());
    // The flag on the last child is what ends the route; A and B merely hand on to their next
    // sibling.
    Step* c = node("C", route->transform(), {.completeParent = true});
    Step* after = node("After", root);
    step();  // starting the nodes names them
    route->MissionStart();
    EXPECT_TRUE(route->isActive);
    EXPECT_EQ(name(a), "A--Running...");
    EXPECT_EQ(b->starts, 0);
    // The tests complete steps by hand, where a level would wait for the player.
    a->MissionComplete();
    EXPECT_EQ(name(a), "A--Done");
    EXPECT_FALSE(a->isActive);
    EXPECT_EQ(name(b), "B--Running...");
    b->MissionComplete();
    c->MissionComplete();
    EXPECT_EQ(name(route), "Route--Done");
    EXPECT_FALSE(route->isActive);
    EXPECT_EQ(name(after), "After--Running...");
    // The order shows the nesting: C is done first, then its parent, and the parent's own jump
    // starts After.
    EXPECT_EQ(node_lines(), (std::vector<std::string>{"Route--Running...", "A--Running...", "A--Done",
                                                      "B--Running...", "B--Done", "C--Running...", "C--Done",
                                                      "Route--Done", "After--Running..."}));
    EXPECT_TRUE(engine().report().contains("node After--Running... at "));
}

TEST_F(MissionGraphTest, AParallelParentStartsAllChildrenAndEveryCompleterCompletesIt) {
    Transform* root = level();
    Step* all = node("All", root, {.parent = true, .parallel = true});
    Step* a = node("A", all->transform(), {.completeParent = true});
    // A child without a node is skipped when a parallel parent starts its children, so B behind it
    // still runs. For a jump to the next sibling such an object is the end, as the jump cases
    // below show.
    GameObject::create("Detector", all->transform());
    Step* b = node("B", all->transform(), {.completeParent = true});
    Step* after = node("After", root);
    step();
    all->MissionStart();
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(b->starts, 1);
    a->MissionComplete();
    EXPECT_EQ(all->completes, 1);
    EXPECT_EQ(after->starts, 1);
    // Nothing guards against a second completion: the parent completes and jumps again.
    b->MissionComplete();
    EXPECT_EQ(all->completes, 2);
    // After was started by each of the two completions, so a parent with several completers can
    // run its follower more than once.
    EXPECT_EQ(after->starts, 2);
}

TEST_F(MissionGraphTest, JumpsStartTheSiblingTheirTypeChooses) {
    // Siblings: N0 N1 N2 (a detector) N4.
    struct Case {
        int from;
        Jump jump;
        int jumpTo;
        bool completeParent;
        int started;  // sibling index started, -1 for none
        bool parentDone;
    };
    // The targets are sibling indices from 0 to 4. Jumping to 5 or to -1 starts nothing, and so
    // does going back from 0. From 4, NEXT has nowhere to go, and the parent completes if
    // completeParent is set, not by merely running out of children.
    const std::vector<Case> cases = {
        {0, Jump::NEXT, 0, false, 1, false},  {1, Jump::NEXT, 0, false, -1, false},  // the detector ends it
        {4, Jump::NEXT, 0, false, -1, false}, {4, Jump::NEXT, 0, true, -1, true},
        {1, Jump::BACK, 0, false, 0, false},  {0, Jump::BACK, 0, false, -1, false},
        {1, Jump::JUMP, 4, false, 4, false},  {1, Jump::JUMP, 5, false, -1, false},
        {1, Jump::JUMP, -1, false, -1, false}, {1, Jump::JUMP, 1, false, 1, false},  // itself, again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " jump " + std::to_string(int(c.jump)) + " to " +
                     std::to_string(c.jumpTo));
        Step* parent = node("Parent", level(), {.parent = true});
        std::vector<Step*> kids;
        // Five children: index 2 is a bare object, the others carry the steps N0, N1, N3 and N4.
        for (int i = 0; i < 5; ++i) {
            if (i == 2) {
                GameObject::create("Detector", parent->transform());
                // The empty slot keeps an index in kids equal to the sibling index that jumps use.
                kids.push_back(nullptr);
                continue;
            }
            Options o;
            if (i == c.from) o = {.completeParent = c.completeParent, .jump = c.jump, .jumpTo = c.jumpTo};
            kids.push_back(node("N" + std::to_string(i), parent->transform(), o));
        }
        Step* from = kids[c.from];
        from->MissionStart();
        from->MissionComplete();
        for (int i = 0; i < 5; ++i) {
            if (!kids[i]) continue;
            // The starting node has one start from the test itself. In the self-jump case both
            // terms apply to N1, which gives 1 + 1 = 2.
            int expected = (i == c.from ? 1 : 0) + (i == c.started ? 1 : 0);
            EXPECT_EQ(kids[i]->starts, expected) << "sibling " << i;
        }
        EXPECT_EQ(parent->completes, c.parentDone ? 1 : 0);
        // The jump happens after the node has been marked done, so a node that jumps to itself
        // ends up running again.
        if (c.started == c.from) {
            EXPECT_EQ(name(from), "N1--Running...");
        }
    }
}

TEST_F(MissionGraphTest, AnAutoCompletingParentStartsItsChildAndHandsOnInTheSameStep) {
    Transform* root = level();
    Step* gate = node("Gate", root, {.parent = true, .autoComplete = true});
    node("Inside", gate->transform());
    node("After", root);
    step();
    // No step follows: the one call starts the child, completes the gate and starts After. Inside
    // is still running then, because automatic completion doesn't wait for children.
    gate->MissionStart();
    EXPECT_EQ(node_lines(),
              (std::vector<std::string>{"Gate--Running...", "Inside--Running...", "Gate--Done", "After--Running..."}));
}

TEST_F(MissionGraphTest, NodesThatCompleteAtOnceAndJumpToEachOtherStopWithAnError) {
    Transform* root = level();
    Step* a = node("A", root, {.autoComplete = true, .jump = Jump::NEXT});
    Step* b = node("B", root, {.autoComplete = true, .jump = Jump::BACK});
    a->MissionStart();
    // A hands on to B and B goes back to A, so without a limit this would never return. The check
    // asks for more than 100 starts in total and leaves the exact limit open.
    EXPECT_GT(a->starts + b->starts, 100);
    EXPECT_TRUE(log().contains("too many jumps in one step"));
}

TEST_F(MissionGraphTest, NodesThatPassStraightThroughCompleteAndHandOn) {
    Transform* root = level();
    MissionNode* pass = node<NoUseNode>("Pass", root);
    MissionNode* door = node<DoorNode>("Door", root);
    MissionNode* task = node<CompleteOneMission>("Task", root);
    Step* after = node("After", root);
    step();
    // One start is enough: each of the three nodes completes within its own start and begins the
    // next, until Step waits.
    pass->MissionStart();
    EXPECT_EQ(name(pass), "Pass--Done");
    EXPECT_EQ(name(door), "Door--Done");
    EXPECT_EQ(name(task), "Task--Done");
    EXPECT_EQ(after->starts, 1);
    EXPECT_FALSE(task->isActive);
}

TEST_F(MissionGraphTest, TheStartNodeStartsItselfAndCompletesAfterATenthOfASecond) {
    Transform* root = level();
    auto* start = node<SetCarPositionNode>("SetCarPosition", root);
    GameObject* marker = GameObject::create("Marker", start->transform());
    start->view = marker;
    Step* after = node("After", root);
    // Nothing calls MissionStart in this test; the node begins by itself in this step and hides
    // its marker.
    step();
    EXPECT_EQ(name(start), "SetCarPosition--Running...");
    EXPECT_FALSE(marker->active_self());
    // Measured on the engine's clock from the node's start. The checks bracket the tenth of a
    // second: After must not have begun when the loop ends, and must have begun once another 0.05
    // s have run.
    const double started = engine().time().time();
    while (engine().time().time() - started < 0.09) step();
    EXPECT_EQ(after->starts, 0);
    run_for(0.05);
    EXPECT_EQ(name(start), "SetCarPosition--Done");
    EXPECT_EQ(after->starts, 1);
}

TEST_F(MissionGraphTest, TheSuccessNodeAnnouncesTheWinAndWaits) {
    auto* watcher = GameObject::create("Rule")->add_component<WinWatcher>();
    // Must come before the start below, since the win is announced inside that call.
    engine().notifications().add_observer(watcher, "MissionComplete");
    Transform* root = level();
    auto* win = node<SuccessNode>("Win", root);
    Step* after = node("After", root);
    step();
    win->MissionStart();
    EXPECT_EQ(watcher->wins, 1);
    EXPECT_EQ(watcher->sender, win);
    // The node announces the win but does not complete, so no sibling is started after it.
    EXPECT_EQ(name(win), "Win--Running...");
    EXPECT_EQ(after->starts, 0);
}

// The tip holds the game still without taking over the wanted time scale: a
// pause opened over it outlasts the tap, and a resume before the tap waits for it.
TEST_F(MissionGraphTest, TheTipNodeHoldsTheGameWithoutUndoingAPause) {
    Transform* root = level();
    auto* tip = node<TipNode>("Tip", root);
    tip->tip = GameObject::create("TipPanel", tip->transform());
    tip->delayTime = 0.0f;
    node("After", root);
    step();
    // Both orders run on the same node, so the second pass also shows that a tip can be started
    // again after it was closed.
    for (bool resume_first : {false, true}) {
        SCOPED_TRACE(resume_first ? "resumed before the tap" : "tapped while paused");
        // Both passes must begin with the game wanted at normal speed.
        TimeManager::set_scale(1.0f);
        tip->MissionStart();
        run_for(0.1);
        ASSERT_EQ(TimeManager::scale(), 0.0f);
        TimeManager::set_scale(0.0f);  // the pause panel opens over the tip
        if (resume_first) {
            // This changes the wanted scale alone; the engine's scale stays at 0 for as long as
            // the tip is up.
            TimeManager::set_scale(1.0f);
            run_for(0.1);
            EXPECT_EQ(engine().time().time_scale(), 0.0f);  // the tip still holds the game
        }
        // Carries the tip past its first second, in which taps are ignored.
        run_for(1.0);
        engine().input().press_key(engine::KeyCode::Mouse0);
        run_for(0.1);
        ASSERT_FALSE(tip->tip->active_self());
        // Closing the tip brings back whatever scale is wanted by then: 1 if the pause was already
        // lifted, 0 if its panel is still open.
        EXPECT_EQ(engine().time().time_scale(), resume_first ? 1.0f : 0.0f);
        TimeManager::set_scale(1.0f);  // resume
        step();
        EXPECT_EQ(engine().time().time_scale(), 1.0f);
    }
}

TEST_F(MissionGraphTest, TheTipNodeShowsItsTipAndWaitsForATapAfterOneSecond) {
    Transform* root = level();
    auto* tip = node<TipNode>("Tip", root);
    GameObject* panel = GameObject::create("TipPanel", tip->transform());
    tip->tip = panel;
    // The checks lie on both sides of the delay: hidden after 0.4 s, shown after 0.6 s.
    tip->delayTime = 0.5f;
    Step* after = node("After", root);
    step();
    EXPECT_FALSE(panel->active_self());
    tip->MissionStart();
    run_for(0.4);
    EXPECT_FALSE(panel->active_self());
    run_for(0.2);
    EXPECT_TRUE(panel->active_self());
    // While shown, the panel is detached from its node; closing the tip must put it back, as
    // checked below.
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    EXPECT_EQ(TimeManager::scale(), 0.0f);  // the game stands still while the tip shows
    // A tap in the first second is ignored.
    engine().input().press_key(engine::KeyCode::Mouse0);
    run_for(0.1);
    EXPECT_EQ(after->starts, 0);
    // The second must pass although the time scale is 0, so the wait can't depend on scaled game
    // time.
    run_for(1.0);
    EXPECT_TRUE(tip->readOver);
    engine().input().press_key(engine::KeyCode::Mouse0);
    step();
    EXPECT_EQ(name(tip), "Tip--Done");
    // Reset on closing, so that a later start has to wait out the first second again.
    EXPECT_FALSE(tip->readOver);
    EXPECT_FALSE(panel->active_self());
    EXPECT_EQ(panel->transform()->parent(), tip->transform());
    EXPECT_EQ(after->starts, 1);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

} // namespace

// What the simple nodes ask of the rest of the game: the door tween and sound,
// and the node counter's text.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/nodes/DoorNode.h"
#include "missions/nodes/NodeCalculate.h"
#include "support/EngineTest.h"
#include "ui/tween/UITween.h"

namespace {

using engine::GameObject;

class NodeCallsTest : public testing_support::EngineTest {};

// Both nodes are driven through MissionStart against one shared tween, so the order matters: the
// open node runs first and the close node then acts on a door that is already shown.
TEST_F(NodeCallsTest, TheDoorNodeShowsOrHidesTheDoorTweenAndOnlyOpeningPlaysTheDoorSound) {
    GameObject* panel = GameObject::create("Door");
    panel->add_component<engine::RectTransform>();
    // Neither node is handed a pointer to this tween, so each has to find it in the scene by
    // itself.
    auto* tween = panel->add_component<UITween>();
    tween->tweenName = "Door";
    tween->showTargetPosition = {0, 100, 0};
    GameObject* level = GameObject::create("Level");
    auto* open = GameObject::create("Open", level->transform())->add_component<DoorNode>();
    auto* close = GameObject::create("Close", level->transform())->add_component<DoorNode>();
    // The first node keeps the default of isOpen, so the test also pins that default to opening.
    close->isOpen = false;
    open->nodeName = "Open";
    close->nodeName = "Close";
    step();

    // Counts over the whole play history, not since the last call. The second expected 1, after
    // the close node has run, therefore means closing added no door sound.
    auto door_sounds = [] {
        const auto& played = engine::AudioManager::played();
        return std::count_if(played.begin(), played.end(), [](const auto& r) { return r.group == "Door_Open"; });
    };
    open->jumpType = MissionNode::JumpType::JUMP;
    open->JumpTo = 5;  // no follower: each node runs alone here
    open->MissionStart();
    EXPECT_TRUE(tween->isShow);
    EXPECT_EQ(door_sounds(), 1);
    EXPECT_EQ(open->game_object()->name(), "Open--Done");

    close->MissionStart();
    EXPECT_TRUE(tween->isHide);
    EXPECT_EQ(door_sounds(), 1);
    EXPECT_EQ(close->game_object()->name(), "Close--Done");
}

TEST_F(NodeCallsTest, TheNodeCounterShowsDoneOverTotalAndIsFoundInTheScene) {
    GameObject* label = GameObject::create("Count");
    label->add_component<engine::RectTransform>();
    auto* text = label->add_component<engine::Text>();
    auto* counter = GameObject::create("Counter")->add_component<NodeCalculate>();
    counter->showtext = text;
    // The lookup is made before the first step, so the counter must be findable before its start
    // has run.
    EXPECT_EQ(NodeCalculate::GetInstance(), counter);
    step();
    EXPECT_EQ(text->text(), "0/0");
    // Two SumNode calls bring the total to 2 and one NodeChange brings the done count to 1, which
    // gives "1/2" with no step needed to refresh the text.
    counter->SumNode();
    counter->SumNode();
    counter->NodeChange();
    EXPECT_EQ(text->text(), "1/2");
}

} // namespace

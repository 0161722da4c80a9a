// The node templates that level files name: one per kind of mission node, each
// with the builder marker beside the node so that rebuilding a level clears it.

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/DoorNode.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/nodes/NoUseNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/nodes/SuccessNode.h"
#include "missions/nodes/TipNode.h"

namespace content {

namespace {
template <class Node>
Node* MakeNode(engine::GameObject& root) {
    root.add_component<EasyTemplateNode>()->assetName = root.name();
    return root.add_component<Node>();
}
} // namespace

CONTENT_TEMPLATE("Node/MissionNode") { MakeNode<MissionNode>(root); }

CONTENT_TEMPLATE("Node/SetCarPositionNode") {
    auto* node = MakeNode<SetCarPositionNode>(root);
    node->view = engine::GameObject::create("View", root.transform());
}

CONTENT_TEMPLATE("Node/SuccessNode") { MakeNode<SuccessNode>(root); }

CONTENT_TEMPLATE("Node/CompleteOneMission") { MakeNode<CompleteOneMission>(root); }

CONTENT_TEMPLATE("Node/DoorOpenNode") { MakeNode<DoorNode>(root)->isOpen = true; }

CONTENT_TEMPLATE("Node/DoorCloseNode") { MakeNode<DoorNode>(root)->isOpen = false; }

CONTENT_TEMPLATE("Node/TipNode") {
    auto* node = MakeNode<TipNode>(root);
    node->delayTime = 1.0f;
    node->tip = engine::GameObject::create("Tip", root.transform());
}

CONTENT_TEMPLATE("Node/NoUseNode") { MakeNode<NoUseNode>(root); }

} // namespace content

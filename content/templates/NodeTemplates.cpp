// The node templates that level files name: one per kind of mission node, each
// with the builder marker beside the node so that rebuilding a level clears it.

#include "content/Registry.h"
#include "content/scenes/ModalPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/DoorNode.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/nodes/NoUseNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/nodes/SuccessNode.h"
#include "missions/nodes/TipNode.h"
#include "ui/dialogs/DialogReport.h"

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

// The tip is a screen canvas of its own ("Tip", a tap anywhere on its panel
// reads it), lifted to the top of the scene while it shows.
CONTENT_TEMPLATE("Node/TipNode") {
    auto* node = MakeNode<TipNode>(root);
    node->delayTime = 1.0f;
    engine::GameObject* tip = engine::GameObject::create("Tip", root.transform());
    tip->add_component<engine::RectTransform>();
    tip->add_component<engine::Canvas>()->set_sorting_order(content::kModalSortingOrder);
    tip->add_component<engine::GraphicRaycaster>();
    tip->add_component<DialogReport>();
    engine::GameObject* panel = engine::GameObject::create("Panel", tip->transform());
    panel->add_component<engine::RectTransform>()->set_size_delta(engine::Vector2(1280, 720));
    panel->add_component<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.6f));
    // The whole panel is the button to tap (the tip reads any tap, and the back key, while it shows).
    panel->add_component<engine::Button>()->set_transition(engine::Selectable::Transition::None);
    engine::GameObject* label = engine::GameObject::create("Text", panel->transform());
    label->add_component<engine::RectTransform>()->set_size_delta(engine::Vector2(900, 200));
    auto* text = label->add_component<engine::Text>();
    text->set_text("Start the engine, then follow the arrow. Tap to go on.");
    text->set_font_size(40);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->set_color(engine::Color(0.95f, 0.95f, 0.92f, 1));
    text->set_raycast_target(false);
    node->tip = tip;
}

CONTENT_TEMPLATE("Node/NoUseNode") { MakeNode<NoUseNode>(root); }

} // namespace content

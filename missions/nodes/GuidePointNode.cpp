/*
 * Drives a waypoint step from a trigger volume: MissionInit hides the marker, MissionStart shows
 * it and joins the target list, and a contact while the step is active completes it. The base
 * method runs first when the step starts and last when it completes, because completing can start
 * another step, or this one again.
 */
#include "missions/nodes/GuidePointNode.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "missions/nodes/GuideNodeReward.h"
#include "missions/nodes/MissionTargetList.h"

ENGINE_CLASS(GuidePointNode, MissionNode, "GuidePointNode") { c.field("isOther", &GuidePointNode::isOther); }

void GuidePointNode::awake() {
    if (!isOther || !view) return;
    mission_targets::MarkOther(view.get());
    for (engine::Renderer* renderer : view->get_components_in_children<engine::Renderer>())
        if (auto material = renderer->material()) material->set_color("_Color", mission_targets::kOtherColor);
}

void GuidePointNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void GuidePointNode::MissionInit() {
    MissionNode::MissionInit();
    if (view) view->set_active(false);
}

void GuidePointNode::MissionStart() {
    MissionNode::MissionStart();
    if (view) view->set_active(true);
    mission_targets::Add(game_object(), isOther);
}

void GuidePointNode::MissionComplete() {
    if (view) view->set_active(false);
    // Out of the list before the jump: a follower that starts this step again puts it back.
    mission_targets::Remove(game_object(), isOther);
    MissionNode::MissionComplete();
}

void GuidePointNode::on_trigger_enter(engine::Collider* other) {
    // An entry that happens while the step is not running is dropped, not remembered for later.
    if (!isActive || !other || other->game_object()->name() != "ParkCube") return;
    // Paid before completing, because BusEnter checks isActive on this node and pays nothing once
    // it is false.
    if (auto* reward = get_component<GuideNodeReward>()) reward->BusEnter(other);
    MissionComplete();
}

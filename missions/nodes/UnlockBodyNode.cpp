/*
 * Takes a drop-off step from hidden bay to released trailer. Init hides the bay, start shows it
 * and lists the node as a target, and update polls the bay's succeed flag. Once the flag is set
 * the body is let go first and the completion follows, which takes the node off the list and hides
 * the bay again.
 */
#include "missions/nodes/UnlockBodyNode.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "garage/Quildo.h"
#include "missions/nodes/MissionTargetList.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/camera/SmoothFollow.h"

ENGINE_CLASS(UnlockBodyNode, MissionNode, "UnlockBodyNode") { c.field("isOther", &UnlockBodyNode::isOther); }

void UnlockBodyNode::awake() {
    if (isOther && parckAre) mission_targets::MarkOther(parckAre->game_object());
}

void UnlockBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void UnlockBodyNode::MissionInit() {
    MissionNode::MissionInit();
    if (parckAre)
        parckAre->game_object()->set_active(false);
    else
        engine::log_error("Drop-off step " + nodeName + " has no bay", game_object());
}

void UnlockBodyNode::MissionStart() {
    MissionNode::MissionStart();
    if (parckAre) parckAre->game_object()->set_active(true);
    mission_targets::Add(game_object(), isOther);
}

void UnlockBodyNode::update() {
    // The result of ReleaseBody is ignored, so a vehicle that arrives without a trailer still
    // completes the step.
    if (!isActive || !parckAre || !parckAre->succeed) return;
    // The vehicle standing in the bay, read before the bay is switched off.
    ReleaseBody();
    MissionComplete();
}

bool UnlockBodyNode::ReleaseBody() {
    // The parked transform may be a child part of the vehicle, so the search goes up to its root,
    // where the Quildo is looked for. A gap anywhere in this chain ends as a null body.
    engine::Transform* cube = parckAre->center ? parckAre->center->target.get() : nullptr;
    engine::Transform* root = cube ? cube->root() : nullptr;
    Quildo* quildo = root ? root->game_object()->get_component<Quildo>() : nullptr;
    engine::GameObject* body = quildo ? quildo->nowConnetBody.get() : nullptr;
    if (!body) {
        engine::log_info("Drop-off step " + nodeName + ": the vehicle pulls no body", game_object());
        return false;
    }
    if (auto* joint = body->get_component<engine::CharacterJoint>()) joint->set_connected_body(nullptr);
    if (auto* rigid = body->get_component<engine::Rigidbody>()) rigid->set_is_kinematic(true);
    quildo->nowConnetBody = nullptr;
    return true;
}

void UnlockBodyNode::MissionComplete() {
    // isOther must still have the value it had in MissionStart, or the node is looked for in the
    // wrong list.
    mission_targets::Remove(game_object(), isOther);
    engine::AudioManager::play_sound("BodyConnect");
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) {
        rule->ChangeBackCameraNear();
        rule->nowCameraIndex = 0;
        if (rule->followCamera) {
            rule->followCamera->ChangeCameraByName("Camera1", true);
            rule->followCamera->ChangeCameraByName("CarBack", true);
        }
    }
    if (parckAre) parckAre->game_object()->set_active(false);
    MissionNode::MissionComplete();
}

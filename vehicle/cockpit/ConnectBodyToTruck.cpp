/*
 * Couples a trailer or load to the truck that has parked. The parts it needs are looked up and
 * checked before anything is changed, so a failed attempt leaves body and truck as they were.
 */
#include "vehicle/cockpit/ConnectBodyToTruck.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "garage/Quildo.h"

ENGINE_CLASS(ConnectBodyToTruck, engine::Behaviour, "ConnectBodyToTruck") {
    c.method("ParkOK", &ConnectBodyToTruck::ParkOK);
}

bool ConnectBodyToTruck::ParkOK(engine::GameObject* target) {
    if (!target || !body) return false;
    // The target may be a child object of the truck, so the search starts from its root; "Connect"
    // must be a direct child of that root.
    engine::Transform* root = target->transform()->root();
    engine::Transform* hitch = nullptr;
    for (engine::Transform* child : root->children())
        if (child->name() == "Connect") {
            hitch = child;
            break;
        }
    auto* joint = body->get_component<engine::CharacterJoint>();
    auto* rigid = body->get_component<engine::Rigidbody>();
    auto* truck = root->game_object()->get_component<engine::Rigidbody>();
    if (!hitch || !joint || !rigid || !truck) {
        engine::log_error("ConnectBodyToTruck: cannot hitch " + body->name() + " to " + root->name() +
                              " (it needs a \"Connect\" point on the truck, a joint and rigid bodies)",
                          this);
        return false;
    }
    body->transform()->set_position(hitch->position());
    joint->set_connected_body(truck);
    // The truck keeps the body it pulls, for the drop-off to let it go.
    if (auto* quildo = root->game_object()->get_component<Quildo>()) quildo->nowConnetBody = body;
    // A kinematic body ignores joint forces, so it is released to physics here, once it stands at
    // the hitch and is jointed.
    rigid->set_is_kinematic(false);
    return true;
}

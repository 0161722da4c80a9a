/*
 * Puts the trailer at its stored local pose under the parent, then cuts it loose through a delayed
 * call.
 */
#include "vehicle/cockpit/Trailer.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

ENGINE_CLASS(Trailer, engine::Behaviour, "Trailer") {
    c.method("Detach", &Trailer::Detach);
    c.method("SaveData", &Trailer::SaveData);
}

void Trailer::SaveData() {
    pos = transform()->local_position();
    angle = transform()->local_euler_angles();
}

void Trailer::start() {
    if (auto* body = get_component<engine::Rigidbody>()) {
        if (center) body->set_center_of_mass(center->transform()->local_position());
        body->set_is_kinematic(true);
    }
    transform()->set_local_position(pos);
    transform()->set_local_euler_angles(angle);
    // The string must match the name bound in ENGINE_CLASS. The pose above is local, so it has to
    // be set before the parent is gone.
    invoke("Detach", 0.5f);
}

void Trailer::Detach() { transform()->set_parent(nullptr, true); }

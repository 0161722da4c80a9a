/*
 * Shifts an object while its direct children keep their world positions: these are read first, the
 * object moves, then each child is put back. Both moves end in the same method, which takes its
 * goal from targetPosition.
 */
#include "ui/images/AnchorLocalPosition.h"

#include <vector>

#include "engine/core/Transform.h"

ENGINE_CLASS(AnchorLocalPosition, engine::Behaviour, "AnchorLocalPosition") {
    c.method("SetToAnchorPositionWithoutChangeChildren", &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren);
    c.method("SetToTargetPositionWithoutChangeChildren", &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
    c.method("Reset", &AnchorLocalPosition::Reset);
}

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    // Scales the present local position, so repeated calls compound: x 100 with an anchorValue of
    // 0.5 gives 50, then 25.
    targetPosition = transform()->local_position() * anchorValue;
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    engine::Transform* t = transform();
    std::vector<engine::Vector3> children;
    for (int i = 0; i < t->child_count(); ++i) children.push_back(t->get_child(i)->position());
    t->set_local_position(targetPosition);
    for (int i = 0; i < t->child_count(); ++i) t->get_child(i)->set_position(children[static_cast<std::size_t>(i)]);
}

void AnchorLocalPosition::Reset() {
    targetPosition = transform()->local_position();
}

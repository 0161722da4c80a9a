/*
 * Gives one object the place in the hierarchy and the local pose of another.
 */
#include "tools/authoring/SceneObjectReplace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(SceneObjectReplace, engine::Behaviour, "SceneObjectReplace") {}

void SceneObjectReplace::CopyTransformInfo(engine::GameObject* source, engine::GameObject* target,
                                           bool useTemplateName, bool ignoreLocalScale) {
    if (!source || !target || source == target) return;
    if (!useTemplateName) target->set_name(source->name());
    engine::Transform* s = source->transform();
    engine::Transform* t = target->transform();
    // Read before the target changes parent, so the scale kept is the one it came with.
    const engine::Vector3 scale = t->local_scale();
    // The parent comes first, since sibling index and local pose only have meaning under it.
    t->set_parent(s->parent(), false);
    t->set_sibling_index(s->get_sibling_index());
    t->set_local_position(s->local_position());
    t->set_local_rotation(s->local_rotation());
    t->set_local_scale(ignoreLocalScale ? scale : s->local_scale());
}

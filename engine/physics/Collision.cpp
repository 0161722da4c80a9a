/*
 * Gives the other side's transform, or null without an object.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Collision::transform() const { return game_object ? game_object->transform() : nullptr; }

} // namespace engine

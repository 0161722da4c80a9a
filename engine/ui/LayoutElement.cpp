/*
 * Ensures its object has a rect transform as soon as it wakes.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(LayoutElement, Behaviour, "LayoutElement") {}

void LayoutElement::awake() { RectTransform::ensure(*game_object()); }

} // namespace engine

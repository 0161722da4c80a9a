#pragma once
// Tweens of the UI properties the show/hide tween components animate: the
// anchored 3D position and the size of a rect transform (neither snapped to
// whole numbers), the colour of a UI graphic and the alpha of a canvas group.
// Each has the component it writes as its target, so it stops silently when
// that component is destroyed and engine::tween::kill(component) stops it.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace engine

namespace uitween {

engine::tween::Tween anchored_position_3d(engine::RectTransform* rect, engine::Vector3 end, float duration);
engine::tween::Tween size_delta(engine::RectTransform* rect, engine::Vector2 end, float duration);
engine::tween::Tween color(engine::Graphic* graphic, engine::Color end, float duration);
engine::tween::Tween alpha(engine::CanvasGroup* group, float end, float duration);

} // namespace uitween

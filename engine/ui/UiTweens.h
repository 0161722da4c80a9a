#pragma once
// Tweens of the canvas' common properties: a rect transform's anchored
// position and size delta, a graphic's colour and alpha (images, texts, raw
// images) and a canvas group's alpha. Each has the component as its target: it
// stops silently when the component is destroyed, and tween::kill(component)
// stops it. A null component logs an error and gives an inactive handle.

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace engine

namespace engine::tween {

// Anchored position (the 3D form moves z, the local z, too).
Tween anchor_move(RectTransform* rect, Vector2 end, float duration);
Tween anchor_move_3d(RectTransform* rect, Vector3 end, float duration);
Tween size_delta(RectTransform* rect, Vector2 end, float duration);
// The whole colour, or only its alpha.
Tween color(Graphic* graphic, Color end, float duration);
Tween fade(Graphic* graphic, float end_alpha, float duration);
Tween fade(CanvasGroup* group, float end_alpha, float duration);

} // namespace engine::tween

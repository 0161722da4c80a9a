/*
 * Builds each tween from a getter, a setter, an end value and a duration. The callbacks hold bare
 * pointers, so set_target is essential: it ties the tween to the life of the component they use.
 */
#include "ui/tween/UiTweenShortcuts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace uitween {

using engine::tween::Tween;
using engine::tween::to;

Tween anchored_position_3d(engine::RectTransform* rect, engine::Vector3 end, float duration) {
    // A null component gives an empty Tween instead of callbacks that would dereference null.
    if (!rect) return {};
    // No start value is passed: the getter supplies it, so the tween leaves from the rect's own
    // position.
    return to<engine::Vector3>([rect] { return rect->anchored_position_3d(); },
                               [rect](engine::Vector3 v) { rect->set_anchored_position_3d(v); }, end, duration)
        .set_target(rect);
}

Tween size_delta(engine::RectTransform* rect, engine::Vector2 end, float duration) {
    if (!rect) return {};
    return to<engine::Vector2>([rect] { return rect->size_delta(); },
                               [rect](engine::Vector2 v) { rect->set_size_delta(v); }, end, duration)
        .set_target(rect);
}

Tween color(engine::Graphic* graphic, engine::Color end, float duration) {
    if (!graphic) return {};
    return to<engine::Color>([graphic] { return graphic->color(); },
                             [graphic](engine::Color c) { graphic->set_color(c); }, end, duration)
        .set_target(graphic);
}

Tween alpha(engine::CanvasGroup* group, float end, float duration) {
    if (!group) return {};
    return to<float>([group] { return group->alpha(); }, [group](float a) { group->set_alpha(a); }, end, duration)
        .set_target(group);
}

} // namespace uitween

/*
 * Builds each tween from a getter, a setter, an end value and a duration. The functions first let
 * check() turn a null component away, then wrap the component's accessors in lambdas and pass the
 * tween through with_target(). The lambdas hold a bare pointer to the component, so the target set
 * there is what keeps the tween from outliving it.
 */
#include "engine/ui/UiTweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

namespace {

// Logs which property was asked for and returns false on null, so that the caller can return an
// empty Tween before a lambda captures the pointer.
bool check(const void* component, const char* what) {
    if (component) return true;
    log_error(std::string("A ") + what + " tween needs a component to move");
    return false;
}

Tween with_target(Tween tween, Object* target) {
    tween.set_target(target);
    return tween;
}

} // namespace

Tween anchor_move(RectTransform* rect, Vector2 end, float duration) {
    if (!check(rect, "anchored position")) return {};
    return with_target(to<Vector2>([rect] { return rect->anchored_position(); },
                                   [rect](Vector2 v) { rect->set_anchored_position(v); }, end, duration),
                       rect);
}

Tween anchor_move_3d(RectTransform* rect, Vector3 end, float duration) {
    if (!check(rect, "anchored position")) return {};
    return with_target(to<Vector3>([rect] { return rect->anchored_position_3d(); },
                                   [rect](Vector3 v) { rect->set_anchored_position_3d(v); }, end, duration),
                       rect);
}

Tween size_delta(RectTransform* rect, Vector2 end, float duration) {
    if (!check(rect, "size delta")) return {};
    return with_target(to<Vector2>([rect] { return rect->size_delta(); },
                                   [rect](Vector2 v) { rect->set_size_delta(v); }, end, duration),
                       rect);
}

Tween color(Graphic* graphic, Color end, float duration) {
    if (!check(graphic, "colour")) return {};
    return with_target(
        to<Color>([graphic] { return graphic->color(); }, [graphic](Color c) { graphic->set_color(c); }, end, duration),
        graphic);
}

Tween fade(Graphic* graphic, float end_alpha, float duration) {
    if (!check(graphic, "fade")) return {};
    return with_target(to<float>([graphic] { return graphic->color().a; },
                                 [graphic](float a) {
                                     // The colour is read anew at each step and only its alpha
                                     // replaced, so red, green and blue changed meanwhile by other
                                     // code are kept.
                                     Color c = graphic->color();
                                     c.a = a;
                                     graphic->set_color(c);
                                 },
                                 end_alpha, duration),
                       graphic);
}

Tween fade(CanvasGroup* group, float end_alpha, float duration) {
    if (!check(group, "canvas group fade")) return {};
    // A group has an alpha of its own, so there is no colour to read back first.
    return with_target(
        to<float>([group] { return group->alpha(); }, [group](float a) { group->set_alpha(a); }, end_alpha, duration),
        group);
}

} // namespace engine::tween

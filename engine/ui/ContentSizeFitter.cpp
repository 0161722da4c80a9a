#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(ContentSizeFitter, Behaviour, "ContentSizeFitter") {}

void ContentSizeFitter::fit(RectTransform::Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::ensure(*game_object());
    float size = mode == FitMode::MinSize ? LayoutUtility::get_min_size(*rt, axis)
                                          : LayoutUtility::get_preferred_size(*rt, axis);
    rt->set_size_with_current_anchors(axis, size);
}

void ContentSizeFitter::awake() { RectTransform::ensure(*game_object()); }

} // namespace engine

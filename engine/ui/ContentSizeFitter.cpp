/*
 * Measures its object's content on one axis and resizes the rectangle to it. It only registers
 * itself with the CanvasSystem while enabled; the layout pass gets it from there.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

ENGINE_CLASS(ContentSizeFitter, Behaviour, "ContentSizeFitter") {}

void ContentSizeFitter::fit(RectTransform::Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::ensure(*game_object());
    float size = mode == FitMode::MinSize ? LayoutUtility::get_min_size(*rt, axis)
                                          : LayoutUtility::get_preferred_size(*rt, axis);
    // Changes the size on this axis only, so the two fit modes work independently.
    rt->set_size_with_current_anchors(axis, size);
}

void ContentSizeFitter::awake() { RectTransform::ensure(*game_object()); }

void ContentSizeFitter::on_enable() { CanvasSystem::current().register_layout_controller(this); }

void ContentSizeFitter::on_disable() {
    if (auto* system = Engine::current().find_service<CanvasSystem>()) system->unregister_layout_controller(this);
}

} // namespace engine

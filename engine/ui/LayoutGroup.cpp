/*
 * Provides the steps that concrete layout groups share: collecting children, storing totals,
 * aligning content and placing a child on one axis. While enabled, a group is registered as a
 * layout controller with the canvas system. The horizontal input pass rebuilds the child list,
 * which later passes reuse, so it has to run before them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiCast.h"

namespace engine {

ENGINE_CLASS(LayoutGroup, Behaviour, "LayoutGroup") {}

// The child list and totals are left out: they belong to the other object's children and are
// rebuilt by the next layout pass.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), ILayoutElement(other), ILayoutController(other), padding_(other.padding_),
      child_alignment_(other.child_alignment_) {}

RectTransform* LayoutGroup::rect_transform() const { return RectTransform::ensure(*game_object()); }

void LayoutGroup::awake() { RectTransform::ensure(*game_object()); }

void LayoutGroup::on_enable() { CanvasSystem::current().register_layout_controller(this); }

void LayoutGroup::on_disable() {
    // Looks the service up instead of using current(), since it may be gone by the time the group
    // is disabled.
    if (auto* system = Engine::current().find_service<CanvasSystem>()) system->unregister_layout_controller(this);
}

void LayoutGroup::calculate_layout_input_horizontal() {
    rect_children_.clear();
    for (Transform* child : transform()->children()) {
        // Children without a rect transform are skipped, as are inactive ones and those that opt
        // out, so they take up no space or spacing.
        auto* rt = ui_cast<RectTransform>(child);
        if (!rt || !rt->game_object()->active_in_hierarchy()) continue;
        if (LayoutUtility::ignores_layout(*rt)) continue;
        rect_children_.push_back(rt);
    }
}

void LayoutGroup::set_layout_input_for_axis(float min, float preferred, float flexible, int axis) {
    total_min_[axis] = min;
    total_preferred_[axis] = preferred;
    total_flexible_[axis] = flexible;
}

float LayoutGroup::get_start_offset(int axis, float required_space_without_padding) const {
    return get_start_offset(axis, required_space_without_padding, rect_transform()->rect().size()[axis]);
}

float LayoutGroup::get_start_offset(int axis, float required_space_without_padding, float available) const {
    float required = required_space_without_padding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // With 300 available, padding 10 on both sides and content of 180, the surplus is 100; an
    // alignment of 0.5 starts the content at 60. Content that is too long makes the surplus
    // negative, and unless the alignment is 0 it then starts before the padding.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * alignment_on_axis(axis);
}

void LayoutGroup::set_child_along_axis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->set_inset_and_size_from_parent_edge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                               pos, size);
}

void LayoutGroup::set_child_along_axis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    set_child_along_axis(child, axis, pos, child->size_delta()[axis]);
}

} // namespace engine

#pragma once
// Sizes given to the layout for its object by hand: minimum, preferred and
// flexible width and height (below 0: not given), with a layout priority of 1
// so that they win over what images and texts tell. ignore_layout leaves the
// object out of its parent's layout group.

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignore_layout() const override { return ignore_layout_; }
    void set_ignore_layout(bool v) { ignore_layout_ = v; }
    float min_width() const override { return min_width_; }
    void set_min_width(float v) { min_width_ = v; }
    float min_height() const override { return min_height_; }
    void set_min_height(float v) { min_height_ = v; }
    float preferred_width() const override { return preferred_width_; }
    void set_preferred_width(float v) { preferred_width_ = v; }
    float preferred_height() const override { return preferred_height_; }
    void set_preferred_height(float v) { preferred_height_ = v; }
    float flexible_width() const override { return flexible_width_; }
    void set_flexible_width(float v) { flexible_width_ = v; }
    float flexible_height() const override { return flexible_height_; }
    void set_flexible_height(float v) { flexible_height_ = v; }
    int layout_priority() const override { return layout_priority_; }
    void set_layout_priority(int v) { layout_priority_ = v; }

    void awake() override;

private:
    bool ignore_layout_ = false;
    float min_width_ = -1, min_height_ = -1;
    float preferred_width_ = -1, preferred_height_ = -1;
    float flexible_width_ = -1, flexible_height_ = -1;
    int layout_priority_ = 1;
};

} // namespace engine

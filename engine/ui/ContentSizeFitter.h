#pragma once
// Sizes its own rectangle to what its content asks for (the layout sizes of
// its object: a layout group's children, a text, an image), on each axis that
// is not Unconstrained, keeping the anchors (with the pivot at the top, the
// rectangle grows downward).

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontal_fit() const { return horizontal_fit_; }
    void set_horizontal_fit(FitMode m) { horizontal_fit_ = m; }
    FitMode vertical_fit() const { return vertical_fit_; }
    void set_vertical_fit(FitMode m) { vertical_fit_ = m; }

    void set_layout_horizontal() override { fit(RectTransform::Axis::Horizontal, horizontal_fit_); }
    void set_layout_vertical() override { fit(RectTransform::Axis::Vertical, vertical_fit_); }

    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    void fit(RectTransform::Axis axis, FitMode mode);

    FitMode horizontal_fit_ = FitMode::Unconstrained;
    FitMode vertical_fit_ = FitMode::Unconstrained;
};

} // namespace engine

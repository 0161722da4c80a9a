#pragma once
// Sets the scale factor of the canvas on the same object. ConstantPixelSize
// uses scale_factor() as it is; ScaleWithScreenSize scales a layout made for
// reference_resolution to the screen: matching the width (match 0), the height
// (match 1) or a blend of both on a logarithmic scale (MatchWidthOrHeight), the
// smaller of the two ratios (Expand: the whole reference area stays visible) or
// the larger (Shrink). The canvas' rectangle is then screen size / scale factor.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode ui_scale_mode() const { return ui_scale_mode_; }
    void set_ui_scale_mode(ScaleMode mode);
    float scale_factor() const { return scale_factor_; }
    void set_scale_factor(float factor);
    Vector2 reference_resolution() const { return reference_resolution_; }
    void set_reference_resolution(Vector2 resolution);
    ScreenMatchMode screen_match_mode() const { return screen_match_mode_; }
    void set_screen_match_mode(ScreenMatchMode mode);
    float match_width_or_height() const { return match_width_or_height_; }
    void set_match_width_or_height(float match);
    float reference_pixels_per_unit() const { return reference_pixels_per_unit_; }
    void set_reference_pixels_per_unit(float ppu) { reference_pixels_per_unit_ = ppu; }

    // The scale factor for the current screen size.
    float compute_scale_factor() const;
    Canvas* canvas() const;

    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    void apply();

    ScaleMode ui_scale_mode_ = ScaleMode::ConstantPixelSize;
    float scale_factor_ = 1.0f;
    Vector2 reference_resolution_{800, 600};
    ScreenMatchMode screen_match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_width_or_height_ = 0.0f;
    float reference_pixels_per_unit_ = 100.0f;
};

} // namespace engine

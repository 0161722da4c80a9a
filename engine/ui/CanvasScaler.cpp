/*
 * Works out a scale factor from the screen size and has the canvas on the same object take it. The
 * setters do not push the factor themselves: apply() asks the canvas to update its rectangle, and
 * Canvas::update_rect() calls back compute_scale_factor().
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/os/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_CLASS(CanvasScaler, Behaviour, "CanvasScaler") {}

void CanvasScaler::set_ui_scale_mode(ScaleMode mode) {
    ui_scale_mode_ = mode;
    apply();
}

void CanvasScaler::set_scale_factor(float factor) {
    if (factor <= 0.0f) {
        log_error("A canvas scale factor must be above 0", this);
        return;
    }
    scale_factor_ = factor;
    apply();
}

void CanvasScaler::set_reference_resolution(Vector2 resolution) {
    // Written as negated comparisons so that NaN is refused too; compute_scale_factor() divides by
    // both values.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        log_error("A reference resolution must be above 0 in both directions", this);
        return;
    }
    reference_resolution_ = resolution;
    apply();
}

void CanvasScaler::set_screen_match_mode(ScreenMatchMode mode) {
    screen_match_mode_ = mode;
    apply();
}

void CanvasScaler::set_match_width_or_height(float match) {
    match_width_or_height_ = math::clamp01(match);
    apply();
}

float CanvasScaler::compute_scale_factor() const {
    if (ui_scale_mode_ == ScaleMode::ConstantPixelSize) return scale_factor_;
    Engine* engine = Engine::current_or_null();
    if (!engine) return 1.0f;
    float w = static_cast<float>(engine->screen().width());
    float h = static_cast<float>(engine->screen().height());
    // Without a usable screen size the ratios would be 0 or negative, which neither the logarithm
    // nor the canvas' division by the factor can take.
    if (w <= 0.0f || h <= 0.0f) return 1.0f;
    float rx = w / reference_resolution_.x, ry = h / reference_resolution_.y;
    switch (screen_match_mode_) {
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        float log_w = std::log2(rx), log_h = std::log2(ry);
        // Ratios 4 and 1 at match 0.5 have logarithms 2 and 0, blended to 1, so the factor is 2; a
        // plain average would give 2.5.
        return std::exp2(log_w + (log_h - log_w) * match_width_or_height_);
    }
    }
}

Canvas* CanvasScaler::canvas() const { return get_component<Canvas>(); }

void CanvasScaler::apply() {
    if (!is_active_and_enabled()) return;
    if (Canvas* c = canvas()) c->update_rect();
}

void CanvasScaler::awake() {
    if (!canvas()) game_object()->add_component<Canvas>();
}

void CanvasScaler::on_enable() { apply(); }

void CanvasScaler::on_disable() {
    // Goes to the canvas directly, since apply() does nothing for a scaler that is not active and
    // enabled.
    if (Canvas* c = canvas()) c->update_rect();
}

} // namespace engine

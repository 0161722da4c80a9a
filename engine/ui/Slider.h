#pragma once
// A value between min_value and max_value picked by dragging a handle along a
// track. The fill rectangle stretches from the start of its parent to the
// value (a Filled image as fill is filled to it instead); the handle is
// anchored at the value in its parent. A press on the track outside the
// handle jumps there; dragging follows the pointer. on_value_changed is raised
// when the value changes (set_value_without_notify never raises it).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> on_value_changed;

    RectTransform* fill_rect() const { return fill_rect_.get(); }
    void set_fill_rect(RectTransform* rect);
    RectTransform* handle_rect() const { return handle_rect_.get(); }
    void set_handle_rect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    float min_value() const { return min_value_; }
    void set_min_value(float v);
    float max_value() const { return max_value_; }
    void set_max_value(float v);
    bool whole_numbers() const { return whole_numbers_; }
    void set_whole_numbers(bool v);
    float value() const { return value_; }
    void set_value(float v) { set(v, true); }
    void set_value_without_notify(float v) { set(v, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalized_value() const;
    void set_normalized_value(float v);

    void on_pointer_down(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;
    void on_initialize_potential_drag(PointerEventData& data) override;
    void on_enable() override;

private:
    void set(float v, bool send_callback);
    float clamp_value(float v) const;
    int axis() const;
    bool reverse_value() const;
    void update_visuals();
    void update_drag(const PointerEventData& data);
    bool may_drag(const PointerEventData& data) const;

    Ref<RectTransform> fill_rect_;
    Ref<RectTransform> handle_rect_;
    Direction direction_ = Direction::LeftToRight;
    float min_value_ = 0.0f;
    float max_value_ = 1.0f;
    bool whole_numbers_ = false;
    float value_ = 0.0f;
    Vector2 offset_{0, 0};
};

} // namespace engine

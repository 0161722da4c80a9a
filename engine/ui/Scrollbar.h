#pragma once
// A scroll position (value 0..1) shown by a handle that covers `size` of its
// parent (the sliding area), placed along `direction`. With number_of_steps
// above 1 the value snaps to that many evenly spaced positions. Dragging the
// handle moves the value. on_value_changed is raised when the value changes
// (set_value_without_notify never raises it).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Scrollbar)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> on_value_changed;

    RectTransform* handle_rect() const { return handle_rect_.get(); }
    void set_handle_rect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    // The value, snapped to the steps.
    float value() const;
    void set_value(float v) { set(v, true); }
    void set_value_without_notify(float v) { set(v, false); }
    float size() const { return size_; }
    void set_size(float v);
    int number_of_steps() const { return number_of_steps_; }
    void set_number_of_steps(int steps);
    // 0 for the horizontal directions, 1 for the vertical ones.
    int axis() const;
    bool reverse_value() const;

    void on_begin_drag(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;
    void on_initialize_potential_drag(PointerEventData& data) override;
    void on_enable() override;

private:
    void set(float v, bool send_callback);
    void update_visuals();
    void update_drag(const PointerEventData& data);
    bool may_drag(const PointerEventData& data) const;
    float stepped(float v) const;

    Ref<RectTransform> handle_rect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int number_of_steps_ = 0;
    Vector2 offset_{0, 0};
};

} // namespace engine

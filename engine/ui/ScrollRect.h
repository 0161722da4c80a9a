#pragma once
// A scroll view: the content rectangle moves inside the viewport (the own
// rectangle when no viewport is set), dragged by the pointer or scrolled.
//
// Movement types: Unrestricted lets the content go anywhere; Elastic lets it
// be pulled past its ends (with resistance) and springs it back within
// `elasticity` seconds; Clamped keeps it inside. With inertia the content
// keeps moving after a drag, its velocity (units per second) shrinking by the
// deceleration rate each second (0.135: to 13.5 % after one second) and
// stopping below 1. Time is unscaled. The motion runs in late_update.
//
// normalized_position is (0, 0) with the content's lower-left corner at the
// viewport's, (1, 1) with its upper-right at the viewport's: 1 vertically is
// the top of the content. Setting it moves the content at once and stops the
// motion on that axis. on_value_changed is raised in late_update whenever the
// content moved or the viewport or content changed size. Linked scrollbars
// show the position and the visible part, and move the content when dragged.
// Setting the normalized position during a drag moves the drag along with the
// content: the pointer keeps dragging from the new place (a looping list can
// jump by a copy of its cells under the finger).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> on_value_changed;

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const { return viewport_.get(); }
    void set_viewport(RectTransform* viewport) { viewport_ = viewport; }
    // The viewport, or the own rectangle.
    RectTransform* view_rect() const;
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool v) { vertical_ = v; }
    MovementType movement_type() const { return movement_type_; }
    void set_movement_type(MovementType t) { movement_type_ = t; }
    float elasticity() const { return elasticity_; }
    void set_elasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool v) { inertia_ = v; }
    float deceleration_rate() const { return deceleration_rate_; }
    void set_deceleration_rate(float v) { deceleration_rate_ = v; }
    float scroll_sensitivity() const { return scroll_sensitivity_; }
    void set_scroll_sensitivity(float v) { scroll_sensitivity_ = v; }
    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Scrollbar* horizontal_scrollbar() const { return horizontal_scrollbar_.get(); }
    void set_horizontal_scrollbar(Scrollbar* scrollbar);
    Scrollbar* vertical_scrollbar() const { return vertical_scrollbar_.get(); }
    void set_vertical_scrollbar(Scrollbar* scrollbar);

    Vector2 normalized_position();
    void set_normalized_position(Vector2 v);
    float horizontal_normalized_position();
    void set_horizontal_normalized_position(float v) { set_normalized_position_axis(v, 0); }
    float vertical_normalized_position();
    void set_vertical_normalized_position(float v) { set_normalized_position_axis(v, 1); }

    // Stops any motion (velocity zero).
    void stop_movement() { velocity_ = {0, 0}; }
    // The viewport's and the content's rectangles in the viewport's space.
    Rect view_bounds();
    Rect content_bounds();

    void on_initialize_potential_drag(PointerEventData& data) override;
    void on_begin_drag(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;
    void on_end_drag(PointerEventData& data) override;
    void on_scroll(PointerEventData& data) override;

    void awake() override;
    void late_update() override;
    void on_enable() override;
    void on_disable() override;

private:
    void set_normalized_position_axis(float value, int axis);
    void update_bounds();
    Vector2 calculate_offset(Vector2 delta) const;
    void set_content_anchored_position(Vector2 position);
    void update_scrollbars(Vector2 offset);
    void update_prev_data();
    void link_scrollbar(int axis, bool link);
    static float rubber_delta(float over_stretching, float view_size);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_type_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_rate_ = 0.135f;
    float scroll_sensitivity_ = 1.0f;
    Ref<Scrollbar> horizontal_scrollbar_;
    Ref<Scrollbar> vertical_scrollbar_;
    std::int64_t horizontal_listener_ = 0;
    std::int64_t vertical_listener_ = 0;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointer_start_local_cursor_{0, 0};
    Vector2 content_start_position_{0, 0};
    Vector2 code_moved_{0, 0};  // moved by code during a drag since the last value change
    Rect view_bounds_;
    Rect content_bounds_;
    Vector2 prev_position_{0, 0};
    Rect prev_view_bounds_;
    Rect prev_content_bounds_;
    bool has_prev_ = false;
};

} // namespace engine

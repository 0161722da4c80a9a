#pragma once
// A thin scrollbar that can be grabbed anywhere near it: the scrollbar's own
// handle is hidden and replaced by a visible copy that this component places
// from the scrollbar's value, and an invisible copy ("ExpandScrollArea")
// expandScrollBarAreaValue times the bar's thickness takes the pointer. While
// the pointer is down the visible handle follows the pointer, held within the
// bar, and the scrollbar's value follows the handle. The pointer's screen
// position is taken as the handle's world position (a canvas whose units are
// screen pixels). Without its handle copy, scrollbar or bar rectangle the
// component switches itself off.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Scrollbar;
} // namespace engine

class ScrollbarAdjust : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
    ENGINE_COMPONENT(ScrollbarAdjust)
public:
    ScrollbarAdjust() = default;
    ScrollbarAdjust(const ScrollbarAdjust&) = default;

    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollBarRect;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> targetCloneHandle;
    engine::Vector2 targetAnchorPosition{0, 0};
    engine::Ref<engine::RectTransform> expandArea;
    float expandScrollBarAreaValue = 1;
    bool drag = false;

    // Fills scrollbar, handle and bar rectangle from the scrollbar on this object.
    void Reset();
    void CloneHandle();
    void SetExpandArea();
    void SetAnchor();
    void AdjustRect();
    void AdjustScrollValue();
    void ClampHandle();
    float OffsetValue(float offset, float length) const;
    float OffsetPercent() const;
    float MaxOffsetValue() const;
    void UpDateScrollRect() {}

    void on_pointer_down(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
    void on_drag(engine::PointerEventData& data) override;
    void on_end_drag(engine::PointerEventData& data) override;

    void start() override;
    void update() override;

private:
    bool vertical() const;
    // The handle copy, the scrollbar and the bar are there; else switched off.
    bool ready();
    void follow(const engine::PointerEventData& data);
    // A copy of the handle beside it, with its image shown.
    engine::RectTransform* copy_handle();
};

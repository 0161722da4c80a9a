#pragma once
// A drag pager: the player drags a strip of pages along x or y and the page
// follows the drag; a quick flick at the end of a drag that did not cross to
// another page turns one page; with the finger off, the strip glides to the
// current page on game time (it stands still while the game is paused).
// Page n lies n page distances to the left of (or below) the strip's start.
// It opens on the page of the player's current level, ten levels a page.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/controls/PageSelect.h"

namespace engine {
class RectTransform;
struct PointerEventData;
} // namespace engine

class SelectType1 : public PageSelect,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerDownHandler {
    ENGINE_COMPONENT(SelectType1)
public:
    bool draging = false;
    float moveScale = 3.0f;
    // Glide rate toward the page, per second.
    float moveSpeed = 5.0f;
    // Pixels of the last drag step that make a flick.
    float movePageByDragSpeed = 50.0f;
    engine::Ref<engine::RectTransform> rectTransfrom;
    bool moveX = true;
    bool moveY = false;
    bool fixLimit = false;
    float pageDistance = 1280.0f;
    engine::Vector2 vec{0, 0};
    engine::Vector2 oldPosition{0, 0};
    engine::Vector2 oldAnchoredPosition{0, 0};
    int oldPage = 0;
    float screenScale = 1.0f;

    // Steps the page without bounds; callers step while the matching query holds.
    void PageStep(int step);
    bool IsPrePageActionAble() const { return nowPage > 0; }
    bool IsNextPageActionAble() const { return nowPage < maxPage - 1; }

    virtual void OnDrag(engine::PointerEventData& eventData);
    virtual void OnEndDrag(engine::PointerEventData& eventData);
    virtual void OnPointerUp(engine::PointerEventData& eventData);
    virtual void OnPointerDown(engine::PointerEventData& eventData);

    void on_drag(engine::PointerEventData& data) override { OnDrag(data); }
    void on_end_drag(engine::PointerEventData& data) override { OnEndDrag(data); }
    void on_pointer_up(engine::PointerEventData& data) override { OnPointerUp(data); }
    void on_pointer_down(engine::PointerEventData& data) override { OnPointerDown(data); }

    void awake() override;
    void update() override;

private:
    void ClampPage();
};

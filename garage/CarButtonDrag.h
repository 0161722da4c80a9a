#pragma once
// The paged strip of the older vehicle list: dragged along x it follows the
// finger (three times the step, scaled to an 800-unit-wide screen), tells
// whom it concerns which page it ended on ("DragEnd" with the page), flicks
// one page on a fast short drag and glides to the page. Dragged along y it
// pages by the same rule.

#include <string>

#include "engine/core/Math.h"
#include "ui/controls/SelectType1.h"

class CarButtonDrag : public SelectType1 {
    ENGINE_COMPONENT(CarButtonDrag)
public:
    std::string SendMessageUpwards = "DragEnd";
    bool useSendMessageUpwards = false;
    engine::Vector2 _movePosition{0, 0};

    void awake() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

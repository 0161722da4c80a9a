#pragma once
// A cell of one of the garage's looping lists, over a row type with
// isunlock() and icon(): the row's icon and a lock mark. `number` is the
// row's index in the list's items (its data index modulo the item count).
// `caption`, when set, reads `captionPrefix` and the item's place from 1
// ("Bus 2"), so a cell without an icon still says what it shows.
//
// OnClick_Jump is the tap of a cell: the list slides (0.2 s, linear) until
// the cell stands at its centre and then raises its drag-end event with the
// cell's number, exactly as if the player had dragged it there.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/scroll/OlvexScroller.h"
#include "ui/scroll/OlvexScrollerCellView.h"

template <class Row>
class ScrollerElementViewBase : public OlvexUI::OlvexScroller::OlvexScrollerCellView {
public:
    using Scroller = OlvexUI::OlvexScroller::OlvexScroller;

    std::shared_ptr<Row> _data;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::Text> caption;
    std::string captionPrefix;
    int number = 0;
    int _number = 0;

    void SetData(const std::shared_ptr<Row>& row) {
        _data = row;
        RefreshCellView();
    }

    void RefreshCellView() override {
        if (!_data) return;
        SetLock(!_data->isunlock());
        if (caption) caption->set_text(captionPrefix + std::to_string(number + 1));
        if (view && !_data->icon().empty()) {
            if (auto sprite = engine::Engine::current().resources().load<engine::Sprite>(_data->icon())) {
                view->set_sprite(sprite);
                view->set_native_size();
            }
        }
    }

    virtual void SetLock(bool locked) {
        if (lockObj && lockObj->active_self() != locked) lockObj->set_active(locked);
    }

    virtual void OnClick() {}

    void OnClick_Jump() {
        Scroller* scroller = parentOlvexScroller.get();
        if (!scroller || scroller->NumberOfCells() == 0) return;
        int target = dataIndex - scroller->centerNumber;
        if (target < 0) target += scroller->NumberOfCells();
        _number = number;
        engine::Ref<ScrollerElementViewBase> self(this);
        scroller->JumpToDataIndex(target, 0.0f, 0.0f, true, Scroller::TweenType::linear, 0.2f, [self] {
            if (self) self->JumpOver();
        });
    }

    void JumpOver() {
        if (Scroller* scroller = parentOlvexScroller.get()) scroller->OnDragEndIndex(_number);
    }
};

#pragma once
// Scrolls the daily bonus's row of cells so that today's cell comes into
// view: 0.2 s after it starts, the row eases over one second of game time to
// the place where today's cell (at least the middle one of the cells shown at
// once) stands at the row's start, plus offset_XX. When every cell fits, the
// row stays and its scroll view is switched off. With AlwaysUpdatePosition
// the row is set to that place every frame instead.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
}
class DailyBonusControl;

class DayLayoutMove : public engine::Behaviour {
    ENGINE_COMPONENT(DayLayoutMove)
public:
    engine::Ref<engine::RectTransform> LayoutRoot;
    engine::Ref<DailyBonusControl> dailyBonusControl;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    float offset_XX = 0;
    int showNumber = 5;
    bool AlwaysUpdatePosition = false;
    float LayoutRootX = 0;

    // Today's cell for the layout: never before the middle of the cells shown.
    int TodayIndex() const;
    void FreshPosition();

    void start() override;
    void update() override;

private:
    float CellX() const;
    bool moving_ = false;
    float timer_ = 0;
    float targetX_ = 0;
};

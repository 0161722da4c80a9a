#pragma once
// The widget "LevelSelectPanel" that carries the level list on the widget
// stack; destroying its object tears the widget down.

#include "ui/widget/Widget.h"

class LevelSelectW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(LevelSelectW)
public:
    LevelSelectW() = default;

    void on_destroy() override;
};

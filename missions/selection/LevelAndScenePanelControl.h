#pragma once
// The show/hide switch of the panel that holds level and map choice: its
// tweens, or with none its scale.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Orvane::Widget {
class UITween;
}

class LevelAndScenePanelControl : public engine::Behaviour {
    ENGINE_COMPONENT(LevelAndScenePanelControl)
public:
    static engine::Ref<LevelAndScenePanelControl> instance;

    bool isShow = false;
    std::vector<engine::Ref<Orvane::Widget::UITween>> uitween;

    void start() override;
    void Show();
    void Hide();
};

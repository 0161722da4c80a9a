#pragma once
// A queue of hint texts shown one at a time on a panel: each text shows for
// its own time (real time), then the panel's global show/hide tween hides it
// and 0.5 s later the next text may show. A text already queued is not queued
// again. The queue is shared by the whole game and emptied when a panel
// starts; a waiting text is taken up in a physics step every fifth frame.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class UITween;

class FreeModHit : public engine::Behaviour {
    ENGINE_COMPONENT(FreeModHit)
public:
    static std::vector<std::string> showinfos;
    static std::vector<float> showtime;

    float nowtime = 0;
    std::string info;
    engine::Ref<UITween> showanim;
    bool isShowing = false;
    engine::Ref<engine::Text> showtext;

    static void ShowHit(const std::string& text, float duration = 2.0f);
    static void ClearHit();

    void StartShowHit();
    void HideHit();
    void RecoverHit();

    void start() override;
    void fixed_update() override;
};

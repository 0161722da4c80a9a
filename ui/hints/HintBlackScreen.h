#pragma once
// A full-screen black fade of the hint overlay: fades in, calls back at full
// black, holds, fades out (unless held black) and calls back at the end, all
// on unscaled time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace KeshHintInfo {

class HintBlackScreen : public engine::Behaviour {
    ENGINE_COMPONENT(HintBlackScreen)
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Image> blackimage;
    // Run once at full black, then emptied.
    engine::Event<> playblackevent;
    // Run once when the fade has ended, then emptied.
    engine::Event<> playblackEnd_Event;
    float showtime = 0;
    bool isActivate = false;
    float fadeTime = 0.5f;
    bool isNoRecover = false;
    bool isDurationBlack = false;
    float nowtime = 0;
    bool isHideing = false;
    bool isShowing = false;
    float fadePre = 0;

    void InitData(engine::Image* image);
    // Each returns true when it started a fade, false when one was running
    // (its hold then grows by `time`; the callbacks still join it).
    bool PlayBlack(float time = 1, float fadeTime = 0.5f);
    bool PlayBlack(Callback blackCallback, Callback endCallback, float time = 1, float fadeTime = 0.5f);
    bool PlayBlack(Callback callback, bool isEnd, float time = 1, float fadeTime = 0.5f);
    // Plays and stays black until HideBlack.
    void ShowBlack(Callback callback = {});
    void HideBlack();
    void AddEvent(Callback callback);
    void SetWaitTime(float seconds);
    void RunBlackEvent();
    void RunBlackEndEvent();
    void CloseblackAnim();

    void update() override;

private:
    bool Start(float time, float fade);
};

} // namespace KeshHintInfo

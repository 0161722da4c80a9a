#pragma once
// The frame spinner: the prizes stand on slot objects and a highlight frame
// hops from prize to prize (fade out, move, fade in, pause), by whole extra
// rounds, to the drawn prize; the pauses follow the animation curve over the
// spin. A used-up prize on the way is hopped over (one at a time). With
// clockwise off the frame hops backwards by the same rules.

#include <functional>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "garage/lottery/LotteryBaseControl.h"

namespace engine {
class CanvasGroup;
}

class LotteryFrameMoveControl : public LotteryBaseControl {
    ENGINE_COMPONENT(LotteryFrameMoveControl)
public:
    std::vector<engine::Ref<engine::Transform>> itemPositionParents;
    std::vector<engine::Ref<engine::Transform>> itemPositions;
    bool clockwise = true;
    float frameShowTweenDuration = 0.5f;
    float frameHideTweenDuration = 0.1f;
    engine::Ref<engine::CanvasGroup> frameCanvasGroup;
    bool skipUnavailableItems = true;
    int additionRoundCount = 2;
    float tempDuration = 0;
    int preValue = 0;
    int targetValue = 0;
    // Hops taken by the current spin.
    int hops = 0;

    int moveDirection() const { return clockwise ? 1 : -1; }
    void GetItemPositions();
    void ShowFrame(int index, std::function<void()> callback);
    void HideFrame(std::function<void()> callback);
    int GetCurrentPointElementIndex() override;
    void ApplyLayout() override;

protected:
    void OnStart() override;
    void ExcuteAction() override;

private:
    void Hop();
    void Fade(float alpha, float time, std::function<void()> callback);
    engine::tween::Tween fade_;
};

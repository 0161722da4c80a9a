#pragma once
// The reward tip "OutletsTipPanel": icons and a text of a reward, played on a
// fixed timeline of real time (it runs while the game is paused): 0.5 s, its
// own animation, 4 s, the items fly (the flying rewards play, the particles
// and the "Congratulation" tween go), 2 s, then the tip closes and its back
// action runs. 6.5 s in all by default.
//
// The tip leaves the stack before its back action runs, so a back action
// that pushes the next tip gets a tip of its own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}
class GetRewardAnim;
class UiAnimation;

class ItemsTipW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(ItemsTipW)
public:
    ItemsTipW() = default;
    ItemsTipW(const ItemsTipW&) = default;

    float infoShowDuration = 4;
    float itemAnimDelay = 0.5f;
    float itemAnimDuration = 2;
    std::vector<engine::Ref<engine::Image>> icons;
    engine::Ref<UiAnimation> uiAnimation;
    std::string hideItemTweenName = "Congratulation";
    std::vector<engine::Ref<GetRewardAnim>> anims;
    std::vector<engine::Ref<engine::GameObject>> particl;
    std::function<void()> backAction;
    engine::Ref<engine::Text> infoText;

    // Sprite i goes into icon i (at its native size when asked); extra sprites are dropped.
    void SetIcons(bool setNativeSize, const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    // The text when not empty; the back action when one is given.
    void SetText(const std::string& description, std::function<void()> action = {});
    void CloseTip();

    // Replaces the widget base's start-up: the tip's own tween is not its show tween.
    void awake() override {}
    void start() override;
    virtual void PlayItemAnim();
    virtual void PlayItemAnimFinish();

private:
    bool closed_ = false;
};

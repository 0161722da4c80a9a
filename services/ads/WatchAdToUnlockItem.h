#pragma once
// The garage's pop-up that offers to unlock a locked item: an info text and a
// hosted unlock-way panel showing the item's ways. AddInfo finds the pop-up in
// the loaded scenes (once per scene), shows it at once and binds the panel;
// a successful unlock runs the caller's action and then hides the pop-up.
// Shown and hidden through the widget tweens of id "WatchAdToUnlockItem".
//
// An older entry opens the same pop-up with method names instead: its buy
// button sends buyFunction to the target and a watched advert sends
// watchadFunction, each closing the pop-up. While it is open the advert
// button shows havead with a video ready and noad without.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Text;
class Image;
class Sprite;
}
class UnLockItemData;
class UnlockTypePanel;

class WatchAdToUnlockItem : public SDKComponent {
    ENGINE_COMPONENT(WatchAdToUnlockItem)
public:
    static constexpr const char* kTweenId = "WatchAdToUnlockItem";
    static engine::Ref<WatchAdToUnlockItem> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    std::string watchadFunction;
    engine::Ref<engine::Text> itembuyText;
    engine::Ref<engine::Image> buttonimage;
    std::shared_ptr<engine::Sprite> noad;
    std::shared_ptr<engine::Sprite> havead;
    engine::Ref<engine::GameObject> imgaAnimation;
    engine::Ref<engine::GameObject> noadText;
    std::function<void()> successCallback;
    engine::Ref<UnlockTypePanel> unlockTypePanel;

    // Opens the pop-up for the item (none: the item the panel last held). A coin
    // price of 0 or more is what the coin way shows and charges instead of the item's coin.
    static void AddInfo(engine::GameObject* target, const std::string& infoText,
                        const std::shared_ptr<UnLockItemData>& unlockItem, std::function<void()> callback,
                        int coinPrice = -1);
    // The older entry: the buy button's caption and the method names sent to the target.
    static void AddInfo(engine::GameObject* target, const std::string& infoText, const std::string& itemText,
                        const std::string& buyFunction, const std::string& watchadFunction);
    // Hides the pop-up, when one was opened before.
    static void CloseInfo();
    // Whether the pop-up is open now.
    static bool IsOpen();

    void SetUnlockType(const std::shared_ptr<UnLockItemData>& unlockItem, std::function<void()> callback,
                       int coinPrice = -1);
    void UnlockSuccess();
    // The older entry's buttons and the advert's completion.
    void OnBuy();
    void OnWatchAd();
    void OnRewardAdCompleted() override;
    // Hides the pop-up with its tween.
    void Close();
    void update() override;

private:
    bool open_ = false;
};

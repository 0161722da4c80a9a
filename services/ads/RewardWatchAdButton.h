#pragma once
// A rewarded-video button whose owner supplies the steps: the available
// actions run on a click while a video is ready (the owner asks the SDK hub for
// the video there), the no-advert actions otherwise (with a tip when
// showNoVailableAdDialog), and the finish actions once the video has paid out.
// Its labels and image follow the readiness each frame. OnClickWatchVideo is
// bound to the button's click by the owner.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

class RewardWatchAdButton : public SDKComponent {
    ENGINE_COMPONENT(RewardWatchAdButton)
public:
    using ButtonAction = std::function<void(RewardWatchAdButton*)>;

    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::Image> adStateImage;
    std::shared_ptr<engine::Sprite> availableSprite;
    std::shared_ptr<engine::Sprite> noAvailableSprite;
    std::function<void()> availableAction;
    std::function<void()> noAvailableAction;
    std::function<void()> finishWatchAdAction;
    ButtonAction availableActionButton;
    ButtonAction noAvailableActionButton;
    ButtonAction finishWatchAdActionButton;
    bool showNoVailableAdDialog = true;
    bool setNativeSize = true;

    void SetAdState();
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;

    void start() override;
    void update() override;

protected:
    // Whether the image takes its sprite's native size, and the tip shown when no video is ready.
    virtual bool UsesNativeSize() const { return setNativeSize; }
    virtual const char* NoAdvertTip() const;
};

#pragma once
// The pop-up that shows a new screenshot over a dimmed background and freezes
// the game while it is up. Saving flies the picture, shrinking and spinning,
// into the browser button (the badge counts one more); discarding deletes the
// file and slides the picture to its hide position. In auto-hide mode it saves
// by itself after twice its showing time and fades out. It releases the
// manager's capture lock when it closes. Everything runs on unscaled time.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "tools/screenshots/ScreenshotData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

class MobileScreenshotAutoShow : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotAutoShow)
public:
    bool enableAutoShow = true;
    float autoHideShowDuration = 2;
    float intervalLeft = 0;
    engine::Ref<MobileScreenshotElement> showElement;
    float hideTweenDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float delayShow = -1;
    bool autoHide = false;
    bool setTimeScale = true;
    engine::Ref<MobileScreenshotBrowerButton> browerButton;
    float maxAnimationLocalScale = 0.25f;
    engine::Ref<engine::RectTransform> animationRoot;
    engine::Ref<engine::RectTransform> animationHidePosition;
    engine::Ref<engine::RectTransform> animationSavePosition;
    engine::Ref<engine::RectTransform> animationSaveInitPosition;
    engine::Vector3 initLocalPosition{0, 0, 0}, initLocalScale{1, 1, 1};
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Image> bgMask;
    engine::Color initBgMaskColor{0, 0, 0, 0.6f};
    engine::Vector3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
    engine::Vector3 saveAnimationRotationValueVector{20, -45, -405};
    engine::tween::Ease saveMoveTweenType = engine::tween::Ease::Linear;

    // Shows the record; false when the pop-up is off or the record has no path.
    bool ShowWithCheck(const ScreenshotData::Ptr& record);
    void SaveCurrentScreenshot();
    void DiscardCurrentScreenshot();
    void Hide(bool withoutTween);
    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag);
    void HideBgAndButtons();
    void EndAnimation(bool addElementFlag);

    void awake() override;
    void update() override;

private:
    void RememberRestPose();
    bool restPoseTaken_ = false;
    bool animating_ = false;
};

} // namespace MobileScreenshot

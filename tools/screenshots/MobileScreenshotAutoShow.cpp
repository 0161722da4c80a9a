/*
 * Runs the life of the screenshot pop-up, from showing a record to closing. ShowWithCheck loads
 * the picture and sets the countdown, and update keeps time frozen and, in auto-hide mode, counts
 * down and fades. Saving and discarding each start tweens that end in EndAnimation, which closes
 * through Hide(true) and puts the layout back for the next show. The animating_ flag spans the
 * time from the start of such an animation to its end and blocks the buttons meanwhile.
 */
#include "tools/screenshots/MobileScreenshotAutoShow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "tools/screenshots/MobileScreenshotBrowerButton.h"
#include "tools/screenshots/MobileScreenshotElement.h"
#include "tools/screenshots/MobileScreenshotManager.h"

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotAutoShow, engine::Behaviour, "MobileScreenshot.MobileScreenshotAutoShow") {
    c.method("SaveCurrentScreenshot", &MobileScreenshotAutoShow::SaveCurrentScreenshot);
    c.method("DiscardCurrentScreenshot", &MobileScreenshotAutoShow::DiscardCurrentScreenshot);
    c.field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow);
    c.field("autoHide", &MobileScreenshotAutoShow::autoHide);
    c.field("delayShow", &MobileScreenshotAutoShow::delayShow);
    c.field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale);
}

namespace {
// Length of the rectangle's diagonal by Pythagoras, so 300 by 400 gives 500. A missing rectangle
// gives 0, which the caller has to keep out of a division.
float Diagonal(const engine::RectTransform* rect) {
    if (!rect) return 0;
    const engine::Rect r = rect->rect();
    return std::sqrt(r.width * r.width + r.height * r.height);
}
} // namespace

void MobileScreenshotAutoShow::awake() { RememberRestPose(); }

// Records the pose and mask colour that EndAnimation restores. The flag lets only the first call
// record, because a later one could catch the picture in the middle of an animation. In auto-hide
// mode the rest position is the local origin, whatever the scene says.
void MobileScreenshotAutoShow::RememberRestPose() {
    if (restPoseTaken_) return;
    restPoseTaken_ = true;
    if (animationRoot) {
        initLocalPosition = animationRoot->local_position();
        initLocalScale = animationRoot->local_scale();
        if (autoHide) {
            initLocalPosition = {0, 0, 0};
            animationRoot->set_local_position(initLocalPosition);
        }
    }
    if (bgMask) initBgMaskColor = bgMask->color();
}

// Returns true as soon as the show is accepted, even if a delay is still running. Only the
// activation waits for the delay; the alpha, picture and countdown are set at once.
bool MobileScreenshotAutoShow::ShowWithCheck(const ScreenshotData::Ptr& record) {
    if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(record)) return false;
    if (delayShow > 0) {
        engine::Ref<engine::GameObject> self(game_object());
        engine::tween::delayed_call(
            delayShow,
            [self] {
                if (self) self->set_active(true);
            },
            true);
    } else {
        game_object()->set_active(true);
    }
    if (canvasGroup) canvasGroup->set_alpha(1);
    if (showElement) showElement->Load(record);
    intervalLeft = autoHideShowDuration;
    animating_ = false;
    if (autoHide) {
        // With the default of 2 the countdown starts at 4 seconds. Outside auto-hide mode update
        // returns before it looks at the countdown.
        intervalLeft = 2 * autoHideShowDuration;
        // EndAnimation switches the buttons back on, so auto-hide mode has to turn them off again
        // at every show.
        for (auto& b : buttons)
            if (b) b->set_active(false);
    }
    return true;
}

void MobileScreenshotAutoShow::update() {
    // Requested anew on every update while the pop-up is up, not just once when it opens.
    if (setTimeScale) MobileScreenshotManager::FreezeTime();
    if (!autoHide) return;
    const float dt = engine::Time::unscaled_delta_time();
    // The countdown crosses zero once and starts the save animation. The following updates then
    // take the fade branch.
    if (intervalLeft > 0) {
        intervalLeft -= dt;
        if (intervalLeft <= 0) Hide(false);
    } else if (canvasGroup && canvasGroup->alpha() > 0) {
        // The step is capped at 0.02 seconds, so one long frame cannot swallow the fade. With a
        // tween time of 0.5 a frame removes at most 0.04 of the alpha, which makes 25 frames or
        // more from full to nothing.
        canvasGroup->set_alpha(std::max(0.0f, canvasGroup->alpha() - std::clamp(dt, 0.0f, 0.02f) / hideTweenDuration));
    } else {
        Hide(true);
    }
}

void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (withoutTween) {
        if (canvasGroup) canvasGroup->set_alpha(0);
        game_object()->set_active(false);
        // Time is released only if this pop-up was the one freezing it. The capture lock is given
        // back in either case.
        if (setTimeScale) MobileScreenshotManager::ReleaseTime();
        MobileScreenshotManager::Instance()->UnlockScreenshotProcess();
        return;
    }
    if (autoHide) BeginSaveAnimation();
    else intervalLeft = -1;
}

void MobileScreenshotAutoShow::SaveCurrentScreenshot() {
    if (animating_) return;
    BeginSaveAnimation();
}

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    if (animating_) return;
    // The file is deleted before the slide begins. The false passed below keeps the discarded shot
    // out of the badge count.
    if (showElement && !ScreenshotData::IsNullOrEmpty(showElement->data))
        MobileScreenshotManager::DeleteShotFile(showElement->data->path);
    BeginHideAnimation(false);
}

// With the default durations the picture shrinks and tilts from 0 to 0.4 s, rests for 0.2 s, then
// flies from 0.6 to 1.35 s. The flight's turn has two parts, 0.25 s and 0.5 s, that together fill
// the same 0.75 s. The third duration must therefore exceed the second.
void MobileScreenshotAutoShow::BeginSaveAnimation() {
    animating_ = true;
    engine::Transform* frame = animationRoot ? static_cast<engine::Transform*>(animationRoot.get()) : transform();
    const engine::Vector3& d = saveAnimationDurationVector;
    const engine::Vector3& r = saveAnimationRotationValueVector;
    float S = maxAnimationLocalScale;
    engine::Vector3 target{0, 0, 0};
    // A visible browser button is the preferred target, then the scene's save position, and with
    // neither the world origin.
    if (browerButton && browerButton->game_object()->active_in_hierarchy()) {
        engine::RectTransform* root = browerButton->rootTransform.get();
        if (root) target = root->position();
        const float mine = Diagonal(animationRoot.get());
        // Aims at twice the button's diagonal, limited by the maximum scale. A picture of 1000 and
        // a button of 100 give 0.2, while a button of 200 gives 0.4, cut to 0.25. The maximum must
        // not be below 0.01, since clamp needs ordered bounds.
        S = mine > 0 ? std::clamp(2 * Diagonal(root) / mine, 0.01f, maxAnimationLocalScale) : maxAnimationLocalScale;
    } else if (animationSavePosition) {
        target = animationSavePosition->position();
    }
    engine::tween::scale(frame, {S, S, S}, d.x).set_update(true);
    engine::tween::local_rotate(frame, {0, 0, r.x}, d.x, engine::tween::RotateMode::LocalAxisAdd).set_update(true);
    if (animationSaveInitPosition)
        engine::tween::move(frame, animationSaveInitPosition->position(), d.x).set_update(true);
    const float D = d.x + 0.2f;
    const engine::tween::Ease ease = saveMoveTweenType;
    engine::tween::move(frame, target, d.z).set_delay(D).set_ease(ease).set_update(true);
    engine::tween::scale(frame, {S * 0.125f, S * 0.125f, S * 0.125f}, d.z).set_delay(D).set_ease(ease).set_update(true);
    engine::tween::local_rotate(frame, {0, 0, r.y}, d.y, engine::tween::RotateMode::LocalAxisAdd)
        .set_delay(D)
        .set_ease(ease)
        .set_update(true);
    engine::Ref<MobileScreenshotAutoShow> self(this);
    // The angle is added to the current one, which lets -405 degrees play as more than a full
    // turn. This tween ends last, together with the move and the scaling, so it carries the
    // completion callback.
    engine::tween::local_rotate(frame, {0, 0, r.z}, d.z - d.y, engine::tween::RotateMode::LocalAxisAdd)
        .set_delay(D + d.y)
        .set_ease(ease)
        .set_update(true)
        .on_complete([self] {
            if (self) self->EndAnimation(true);
        });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    animating_ = true;
    engine::Transform* frame = animationRoot ? static_cast<engine::Transform*>(animationRoot.get()) : transform();
    // Without a hide position the picture moves to where it already is, so the tween merely delays
    // EndAnimation.
    engine::Vector3 to = animationHidePosition ? animationHidePosition->position() : frame->position();
    engine::Ref<MobileScreenshotAutoShow> self(this);
    engine::tween::move(frame, to, autoHideShowDuration * 0.5f).set_update(true).on_complete([self, saveFlag] {
        if (self) self->EndAnimation(saveFlag);
    });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::HideBgAndButtons() {
    if (bgMask) engine::tween::fade(bgMask.get(), 0, autoHideShowDuration * 0.25f).set_update(true);
    for (auto& b : buttons)
        if (b) b->set_active(false);
}

// The badge is counted first, then the pop-up closes, and only then are the buttons, mask and pose
// restored, so the reset happens out of sight.
void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    engine::log_info("EndShowAnimation");
    animating_ = false;
    if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
    Hide(true);
    for (auto& b : buttons)
        if (b) b->set_active(true);
    if (bgMask) {
        // A fade still running would overwrite the colour set next, so it is stopped first.
        engine::tween::kill(bgMask.get());
        bgMask->set_color(initBgMaskColor);
    }
    if (animationRoot) {
        animationRoot->set_local_position(initLocalPosition);
        animationRoot->set_local_scale(initLocalScale);
        // The rotation is not recorded with the rest pose; it returns to this fixed value.
        animationRoot->set_local_rotation(engine::Quaternion(1, 0, 0, 0));
    }
}

} // namespace MobileScreenshot

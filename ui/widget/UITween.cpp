/*
 * Moves one property of an object between three recorded values: show start, show target and hide.
 * Show and Hide go through play, which puts the first value, starts the tween and has TweenOver
 * run on completion; TweenOver raises the end event, switches the root target and may start
 * another id. The Set calls stop the tween and jump to a value instead. While playing, calls by id
 * walk totalTweenList, which on_enable fills and on_disable empties. isShow and isHide hold the
 * last direction and decide whether a repeated call is skipped.
 */
#include "ui/widget/UITween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/TimeState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Orvane::Widget {

namespace tw = engine::tween;

bool UITween::ShowDebug = true;
// Holds the enabled components in the order they were enabled. An entry is a Ref that may read as
// null, so the loops over it test each entry before use.
std::vector<engine::Ref<UITween>> UITween::totalTweenList;
// Counts erasures from the list, so that for_each_with_id can tell that a step has shifted the
// entries under its index. Just a change of the number matters, not its value, so the reset below
// can leave it alone.
int UITween::registry_removals_ = 0;

namespace {
// Empties the registry on a static reset, so that components listed before it are no longer
// reached by id.
engine::StaticReset reset_registry([] {
    UITween::ShowDebug = true;
    UITween::totalTweenList.clear();
});
} // namespace

ENGINE_CLASS(UITween, engine::Behaviour, "Orvane.Widget.UITween") {
    c.field("tweenType", &UITween::tweenType);
    c.field("tweenName", &UITween::tweenName);
    c.field("showTime", &UITween::showTime);
    c.field("hideTime", &UITween::hideTime);
    c.field("showDelayTime", &UITween::showDelayTime);
    c.field("hideDelayTime", &UITween::hideDelayTime);
    c.field("showEase", &UITween::showEase);
    c.field("useShowAnmation", &UITween::useShowAnmation);
    c.field("useHideAnmation", &UITween::useHideAnmation);
    c.field("hideEase", &UITween::hideEase);
    c.field("ignoreTimeScale", &UITween::ignoreTimeScale);
    c.field("showLoopTime", &UITween::showLoopTime);
    c.field("showLoopType", &UITween::showLoopType);
    c.field("hideLoopTime", &UITween::hideLoopTime);
    c.field("hideLoopType", &UITween::hideLoopType);
    c.field("autoPlay", &UITween::autoPlay);
    c.field("autoPlayThisID", &UITween::autoPlayThisID);
    c.field("isTweening", &UITween::isTweening);
    c.field("isRelated", &UITween::isRelated);
    c.field("isTransfromPosition", &UITween::isTransfromPosition);
    c.field("isSprite", &UITween::isSprite);
    c.field("isShow", &UITween::isShow);
    c.field("isHide", &UITween::isHide);
    c.field("useTweenOverCall", &UITween::useTweenOverCall);
    c.field("ShowOverNextIDToPlayer", &UITween::ShowOverNextIDToPlayer);
    c.field("HideOverNextIDToPlayer", &UITween::HideOverNextIDToPlayer);
    c.field("ShowOverNextIDToPlayerDelay", &UITween::ShowOverNextIDToPlayerDelay);
    c.field("HideOverNextIDToPlayerDelay", &UITween::HideOverNextIDToPlayerDelay);
    c.field("showOverIsUseShow", &UITween::showOverIsUseShow);
    c.field("HideOverIsUseShow", &UITween::HideOverIsUseShow);
    c.field("startAlpha", &UITween::startAlpha);
    c.field("showTargetAlpha", &UITween::showTargetAlpha);
    c.field("hideAlpha", &UITween::hideAlpha);
    c.field("currentGradient", &UITween::currentGradient);
    c.field("showStartColorGradient", &UITween::showStartColorGradient);
    c.field("showTargetColorGradient", &UITween::showTargetColorGradient);
    c.field("hideColorGradient", &UITween::hideColorGradient);
    c.field("hideActive", &UITween::hideActive);
    c.field("showActive", &UITween::showActive);
    c.method("Show", &UITween::Show);
    c.method("Hide", &UITween::Hide);
    c.method("SetShow", &UITween::SetShow);
    c.method("SetTarget", &UITween::SetTarget);
    c.method("SetHide", &UITween::SetHide);
    c.method("ShowAllThisName", &UITween::ShowAllThisName);
    c.method("HideAllThisName", &UITween::HideAllThisName);
    c.method("ShowUIByName", &UITween::ShowUIByName);
    c.method("HideUIByName", &UITween::HideUIByName);
    c.method("SetUIShowByName", &UITween::SetUIShowByName);
    c.method("SetUITargetByName", &UITween::SetUITargetByName);
    c.method("SetUIHideByName", &UITween::SetUIHideByName);
    c.method("TweenOver", &UITween::TweenOver);
    c.method("InvokeTweenStartEvent", &UITween::InvokeTweenStartEvent);
    c.method("InvokeTweenOverEvent", &UITween::InvokeTweenOverEvent);
    c.method("CheckAndAddCanvasGroup", &UITween::CheckAndAddCanvasGroup);
    // These four names also have overloads that take a list; the cast picks the form without
    // arguments, as the bare member pointer would be ambiguous.
    c.method("UpdateCurrentGradientColorValue", static_cast<void (UITween::*)()>(&UITween::UpdateCurrentGradientColorValue));
    c.method("UpdateShowStartValue", static_cast<void (UITween::*)()>(&UITween::UpdateShowStartValue));
    c.method("UpdateTargetValue", static_cast<void (UITween::*)()>(&UITween::UpdateTargetValue));
    c.method("UpdateHideValue", static_cast<void (UITween::*)()>(&UITween::UpdateHideValue));
}

// --- lifecycle -----------------------------------------------------------------------

void UITween::awake() {
    // isTweening is one of the bound fields, so it is cleared here, before this component has
    // started a tween. SetActive then gives the root target the state that fits isShow or isHide;
    // with neither set, the root target is left as it is.
    isTweening = false;
    SetActive();
}

void UITween::start() {
    // autoPlay plays this component alone, while autoPlayThisID plays the listed components that
    // share its tweenName, whatever their state. With an empty tweenName the second call does
    // nothing.
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(tweenName, true);
}

void UITween::on_enable() {
    // Keeps a component in the list at most once, which matters because unregister erases a single
    // entry.
    for (const auto& t : totalTweenList)
        if (t.get() == this) return;
    totalTweenList.emplace_back(this);
}

void UITween::on_disable() { unregister(this); }
void UITween::on_destroy() { unregister(this); }

// Both on_disable and on_destroy come here, so a second call for the same component finds no entry
// and returns. The counter rises just for a real erasure, since a rise makes a running
// for_each_with_id start again from the front.
void UITween::unregister(const UITween* tween) {
    auto it = std::find_if(totalTweenList.begin(), totalTweenList.end(),
                           [tween](const engine::Ref<UITween>& r) { return r.refers_to(tween); });
    if (it == totalTweenList.end()) return;
    totalTweenList.erase(it);
    ++registry_removals_;
}

// --- component look-ups -------------------------------------------------------------------

engine::RectTransform* UITween::GetRectTrandform() {
    // The look-ups in this group keep what they find and search again while they hold nothing, so
    // a component added later is still picked up. The result can be null, and callers have to test
    // it or ask kind_available first.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform.get();
}

engine::Graphic* UITween::GetImage() {
    if (!image) image = get_component<engine::Graphic>();
    return image.get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() {
    if (!spriteRenderer) spriteRenderer = get_component<engine::SpriteRenderer>();
    return spriteRenderer.get();
}

engine::CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = get_component<engine::CanvasGroup>();
    return canvasGroup.get();
}

void UITween::CheckAndAddCanvasGroup() {
    // An existing group is kept. The recording aids call this before they read the alpha; play
    // does not, so without a group an alpha tween is not started.
    if (!GetCanvasGroup()) canvasGroup = game_object()->add_component<engine::CanvasGroup>();
}

engine::Color UITween::uIComponentColor() {
    // isSprite chooses between the sprite renderer and the UI graphic. When the chosen one is
    // missing, a default color comes back, which cannot be told from a real one; the recording
    // aids therefore ask kind_available before they store it.
    if (isSprite) {
        auto* sprite = GetSpriteRender();
        return sprite ? sprite->color : engine::Color{};
    }
    auto* graphic = GetImage();
    return graphic ? graphic->color() : engine::Color{};
}

void UITween::set_uIComponentColor(const engine::Color& color) {
    // Without the chosen component the write is dropped silently.
    if (isSprite) {
        if (auto* sprite = GetSpriteRender()) sprite->color = color;
    } else if (auto* graphic = GetImage()) {
        graphic->set_color(color);
    }
}

void UITween::set_GradientValue(float value) {
    // The position has to be stored first, because the repaint reads currentGradient.
    currentGradient = value;
    UpdateCurrentGradientColorValue();
}

void UITween::UpdateCurrentGradientColorValue() { set_uIComponentColor(colorGradient.evaluate(currentGradient)); }

// --- the kinds' properties -------------------------------------------------------------------

engine::Vector3 UITween::GetPositionValue() {
    // The local position and the anchored position are different coordinates, so values recorded
    // with one setting of isTransfromPosition do not fit the other. Reading and writing must
    // branch the same way. Without a rect transform the anchored form reads as zero.
    if (isTransfromPosition) return transform()->local_position();
    auto* rect = GetRectTrandform();
    return rect ? rect->anchored_position_3d() : engine::Vector3{0, 0, 0};
}

void UITween::set_GetPositionValue(const engine::Vector3& v) {
    if (isTransfromPosition) transform()->set_local_position(v);
    else if (auto* rect = GetRectTrandform()) rect->set_anchored_position_3d(v);
}

engine::Vector3 UITween::GetRotationValue() { return transform()->local_euler_angles(); }
void UITween::set_GetRotationValue(const engine::Vector3& v) { transform()->set_local_euler_angles(v); }
engine::Vector3 UITween::GetScaleValue() { return transform()->local_scale(); }
void UITween::set_GetScaleValue(const engine::Vector3& v) { transform()->set_local_scale(v); }

engine::Vector2 UITween::GetUiRectSizeValue() {
    auto* rect = GetRectTrandform();
    return rect ? rect->size_delta() : engine::Vector2{0, 0};
}

void UITween::set_GetUiRectSizeValue(const engine::Vector2& v) {
    if (auto* rect = GetRectTrandform()) rect->set_size_delta(v);
}

float UITween::AlphaValue() {
    // Without a canvas group the alpha reads as 0, the same as a fully transparent group.
    auto* group = GetCanvasGroup();
    return group ? group->alpha() : 0.0f;
}

void UITween::set_AlphaValue(float alpha) {
    if (auto* group = GetCanvasGroup()) group->set_alpha(alpha);
}

bool UITween::kind_available() {
    // Tells whether the object has what the current kind acts on. put tolerates a missing
    // component, but make_tween passes the look-up straight to the tween library, so play asks
    // here first. The snaps ask too, before they kill or put anything.
    switch (tweenType) {
    case UITweenType::uiPosition: return isTransfromPosition || GetRectTrandform();
    case UITweenType::uiScale:
    case UITweenType::uiRotate: return true;
    case UITweenType::uiRectTransfrom: return GetRectTrandform() != nullptr;
    case UITweenType::uiColor:
    case UITweenType::uiColorGradient: return isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr;
    case UITweenType::CanvasGroupAlpha: return GetCanvasGroup() != nullptr;
    }
    // Reached when tweenType holds a value outside the named kinds.
    return false;
}

void UITween::report_missing(const char* what) {
    engine::log_error("<color=red>" + game_object()->name() + " -> Orvane.Widget.UITween needs " + what +
                          " on its object for its kind</color>",
                      this);
}

void UITween::put(Stage stage) {
    // Picks one of three values of the same type by stage; whatever is neither ShowStart nor
    // ShowTarget counts as the hide end. The lambda is generic, so it serves vectors, colors and
    // floats alike.
    auto pick = [stage](const auto& start, const auto& target, const auto& hide) {
        return stage == Stage::ShowStart ? start : (stage == Stage::ShowTarget ? target : hide);
    };
    switch (tweenType) {
    case UITweenType::uiPosition:
        set_GetPositionValue(pick(showStartPosition, showTargetPosition, hidePosition));
        break;
    case UITweenType::uiScale: set_GetScaleValue(pick(showStartScale, showTargetScale, hideScale)); break;
    case UITweenType::uiRotate: set_GetRotationValue(pick(showStartAngle, showTargetAngle, hideAngle)); break;
    case UITweenType::uiRectTransfrom: set_GetUiRectSizeValue(pick(showStartSize, showTargetSize, hideSize)); break;
    case UITweenType::uiColor: set_uIComponentColor(pick(showStartColor, showTargetColor, hideColor)); break;
    case UITweenType::CanvasGroupAlpha: set_AlphaValue(pick(startAlpha, showTargetAlpha, hideAlpha)); break;
    case UITweenType::uiColorGradient:
        // Goes through set_GradientValue, so the color is repainted along with the stored
        // position.
        set_GradientValue(pick(showStartColorGradient, showTargetColorGradient, hideColorGradient));
        break;
    }
}

tw::Tween UITween::make_tween(Stage stage, float duration) {
    // Builds a tween toward the show target or, for another stage, toward the hide value. The
    // start value is not passed on: play puts it on the object beforehand. Delay, loops, easing
    // and completion are also left to play.
    auto pick = [stage](const auto& target, const auto& hide) { return stage == Stage::ShowTarget ? target : hide; };
    switch (tweenType) {
    case UITweenType::uiPosition:
        if (isTransfromPosition) return tw::local_move(transform(), pick(showTargetPosition, hidePosition), duration);
        return tw::anchor_move_3d(GetRectTrandform(), pick(showTargetPosition, hidePosition), duration);
    case UITweenType::uiScale: return tw::scale(transform(), pick(showTargetScale, hideScale), duration);
    case UITweenType::uiRotate:
        return tw::local_rotate(transform(), pick(showTargetAngle, hideAngle), duration, tw::RotateMode::Fast);
    case UITweenType::uiRectTransfrom:
        return tw::size_delta(GetRectTrandform(), pick(showTargetSize, hideSize), duration);
    case UITweenType::uiColor:
        if (isSprite) return tw::color(GetSpriteRender(), pick(showTargetColor, hideColor), duration);
        return tw::color(GetImage(), pick(showTargetColor, hideColor), duration);
    case UITweenType::CanvasGroupAlpha:
        return tw::fade(GetCanvasGroup(), pick(showTargetAlpha, hideAlpha), duration);
    case UITweenType::uiColorGradient: {
        // The lambdas outlive this call, so they hold a Ref and test it; a component destroyed
        // during the tween then turns them into no-ops instead of leaving a dangling pointer.
        engine::Ref<UITween> self(this);
        return tw::to<float>([self] { return self ? self->currentGradient : 0.0f; },
                             [self](float v) {
                                 // Stores the number alone; on_update turns it into a color. The
                                 // id set on this tween is the one kill_kind_tweens uses to find
                                 // it again, so both must be built from the same pointer.
                                 if (self) self->currentGradient = v;
                             },
                             pick(showTargetColorGradient, hideColorGradient), duration)
            .set_id(tw::TweenId(this))
            .set_target(this)
            .on_update([self] {
                if (self) self->UpdateCurrentGradientColorValue();
            });
    }
    }
    // For an unknown kind an empty tween is returned; play has already left by then.
    return {};
}

void UITween::kill_kind_tweens() {
    // Each branch kills by the object that make_tween animates for that kind, except the gradient,
    // which animates a number and is found by its id. A new kind needs matching branches here, in
    // make_tween, in put and in kind_available.
    switch (tweenType) {
    case UITweenType::uiPosition:
    case UITweenType::uiScale:
    case UITweenType::uiRotate:
    case UITweenType::uiRectTransfrom: tw::kill(transform()); break;  // the rect transform is the transform
    case UITweenType::uiColor:
        if (isSprite) tw::kill(GetSpriteRender());
        else tw::kill(GetImage());
        break;
    case UITweenType::CanvasGroupAlpha: tw::kill(GetCanvasGroup()); break;
    case UITweenType::uiColorGradient: tw::kill_by_id(tw::TweenId(this)); break;
    }
}

// --- playing ------------------------------------------------------------------------------

void UITween::Show() { play(true); }
void UITween::Hide() { play(false); }
void UITween::PerformOnHideTweens(std::function<void()>) { Hide(); }

void UITween::play(bool show) {
    // The root target may have been switched off at the end of an earlier hide, so it is switched
    // on before the tween starts. TweenOver sets its final state through SetActive.
    if (rootTarget) rootTarget->set_active(true);
    // The flags change at the start and not on completion. A second ShowTween with ingorePreState
    // false is therefore skipped while the first is still running or waiting for its delay.
    isShow = show;
    isHide = !show;
    // The callbacks below run later, when the component may be gone, so they hold a Ref and test
    // it.
    engine::Ref<UITween> self(this);
    const float delay = show ? showDelayTime : hideDelayTime;
    const char* message = show ? "TAVOUIShow" : "TAVOUIHide";
    // Queued before the kind is checked, so the message is sent even if no tween can be built. It
    // waits for the same delay as the tween.
    tw::delayed_call(
        delay,
        [self, message] {
            if (self) self->game_object()->send_message(message);
        },
        ignoreTimeScale);
    // Just a show raises the start event from here.
    if (show)
        tw::delayed_call(
            delay,
            [self] {
                if (self) self->InvokeTweenStartEvent();
            },
            true);

    // Relies on uiPosition being the first and uiColorGradient the last kind of the enum; a kind
    // placed outside this range would be ignored by play.
    const bool known = tweenType >= UITweenType::uiPosition && tweenType <= UITweenType::uiColorGradient;
    if (!known) return;
    // Without the needed component the flags are already changed and the message is queued, but no
    // tween starts, so TweenOver will not follow and the root target stays on. A missing canvas
    // group is passed over without a log entry; the other kinds report what they lack.
    if (!kind_available()) {
        if (tweenType != UITweenType::CanvasGroupAlpha)
            report_missing(tweenType == UITweenType::uiColor || tweenType == UITweenType::uiColorGradient
                               ? (isSprite ? "a sprite renderer" : "a UI graphic")
                               : "a rect transform");
        return;
    }
    // A hide begins at the show target, not at the present value. With a target alpha of 1 and a
    // hide alpha of 0, a hide called at 0.4 first jumps to 1 and then fades to 0. With isRelated
    // nothing is put, and the tween starts from where the property stands.
    if (!isRelated) put(show ? Stage::ShowStart : Stage::ShowTarget);
    tw::Tween tween = make_tween(show ? Stage::ShowTarget : Stage::HideEnd, show ? showTime : hideTime);
    // The delay is the one given to the message above, so both are due together. TweenOver hangs
    // on completion alone; the snaps, which kill the tween, do their own clean-up.
    tween.set_delay(delay)
        .set_loops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .set_update(ignoreTimeScale)
        .set_relative(isRelated)
        .on_complete([self] {
            if (self) self->TweenOver();
        });
    // Set at once, so GetIsTweening also reports a tween that is still waiting for its delay.
    isTweening = true;
    // Show and hide choose separately between a curve and a named ease.
    const bool use_curve = show ? useShowAnmation : useHideAnmation;
    if (use_curve) tween.set_ease(show ? showAnimationCurve : hideAnimationgCurve);
    else tween.set_ease(show ? showEase : hideEase);
}

void UITween::TweenOver() {
    // The callback is copied before the call, so the function that is running stays alive even if
    // it assigns OverCallBack. It is cleared afterwards and so runs for one completion, unlike
    // TweenOverEvent, which is raised on each.
    if (OverCallBack) {
        auto callback = OverCallBack;
        callback();
        OverCallBack = nullptr;
    }
    // The callback and the event still see isTweening as true and the root target in its playing
    // state; both change just after.
    InvokeTweenOverEvent();
    isTweening = false;
    SetActive();
    if (!useTweenOverCall) return;
    // An empty id ends the chain. A delay of 0 plays the next id inside this call, so its flags
    // are already changed when TweenOver returns; another delay hands it to the tween library.
    auto chain = [this](const std::string& id, float delay, bool use_show) {
        if (id.empty()) return;
        // Captures the id and the direction by value and not the component, so a delayed chain
        // still works after this component is gone.
        auto play_id = [id, use_show] {
            if (use_show) ShowTween(id, true);
            else HideTween(id, true);
        };
        if (delay == 0) play_id();
        else tw::delayed_call(delay, play_id, ignoreTimeScale);
    };
    // The flags are read after the callback and the event, so a Show or Hide made there decides
    // which chain is followed.
    if (isShow) chain(ShowOverNextIDToPlayer, ShowOverNextIDToPlayerDelay, showOverIsUseShow);
    if (isHide) chain(HideOverNextIDToPlayer, HideOverNextIDToPlayerDelay, HideOverIsUseShow);
}

void UITween::InvokeTweenStartEvent() {
    if (TweenStartEvent) TweenStartEvent->invoke();
}

void UITween::InvokeTweenOverEvent() {
    if (TweenOverEvent) TweenOverEvent->invoke();
}

void UITween::SetActive() {
    // isShow is tested first and wins if both flags are set. With neither set nothing is switched,
    // which is the case in awake for a component with no recorded direction.
    if (!rootTarget) return;
    if (isShow) rootTarget->set_active(showActive);
    else if (isHide) rootTarget->set_active(hideActive);
}

// --- snaps --------------------------------------------------------------------------------

void UITween::SetShow() {
    // Snaps to the show start value, the state before a show. It is marked hidden, so a following
    // ShowTween with ingorePreState false still plays, and the root target gets hideActive.
    isShow = false;
    isHide = true;
    InvokeTweenStartEvent();
    if (kind_available()) {
        // The running tween must be killed before the value is put, or its next step would
        // overwrite it. A killed tween does not reach TweenOver here, so isTweening is cleared by
        // hand.
        kill_kind_tweens();
        put(Stage::ShowStart);
        isTweening = false;
    }
    SetActive();
}

void UITween::SetTarget() {
    // Snaps to the end of a show without raising either event, without running OverCallBack and
    // without following the chain. The flags and the root target change even when the kind's
    // component is missing.
    isShow = true;
    isHide = false;
    if (kind_available()) {
        kill_kind_tweens();
        put(Stage::ShowTarget);
        isTweening = false;
    }
    SetActive();
}

void UITween::SetHide() {
    // Snaps to the end of a hide. The end event is raised first, before the value and the root
    // target change; OverCallBack and the chained ids are not touched.
    isShow = false;
    isHide = true;
    InvokeTweenOverEvent();
    if (kind_available()) {
        kill_kind_tweens();
        put(Stage::HideEnd);
        isTweening = false;
    }
    SetActive();
}

// --- by name ------------------------------------------------------------------------------

void UITween::ShowAllThisName() {
    // Just this component's flag is tested. If it passes, the components sharing the name are
    // played whatever their own flags say; for instance, one already shown is shown again when
    // this one is not.
    if (!isShow) ShowTween(tweenName, true);
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName, true);
}
// Unlike ShowAllThisName, these do not look at this component's flag. They take no arguments,
// which lets them be bound as methods above.
void UITween::ShowUIByName() { ShowTween(tweenName, true); }
void UITween::HideUIByName() { HideTween(tweenName, true); }
void UITween::SetUIShowByName() { SetTweenShow(tweenName); }
void UITween::SetUITargetByName() { SetTweenTarget(tweenName); }
void UITween::SetUIHideByName() { SetTweenHide(tweenName); }

// --- recording aids -----------------------------------------------------------------------

void UITween::UpdateShowStartValue() {
    // Records what the object shows now as the start value of its kind; the values of the other
    // kinds stay as they were. The two functions below do the same for the target and the hide
    // value.
    switch (tweenType) {
    case UITweenType::uiPosition: showStartPosition = GetPositionValue(); break;
    case UITweenType::uiScale: showStartScale = GetScaleValue(); break;
    case UITweenType::uiRotate: showStartAngle = GetRotationValue(); break;
    case UITweenType::uiRectTransfrom: showStartSize = GetUiRectSizeValue(); break;
    case UITweenType::uiColor:
        // Without this test a missing component would replace the recorded color with the default
        // one.
        if (kind_available()) showStartColor = uIComponentColor();
        break;
    case UITweenType::CanvasGroupAlpha:
        // Recording may change the object: a missing canvas group is added, and its alpha is what
        // gets stored.
        CheckAndAddCanvasGroup();
        startAlpha = AlphaValue();
        break;
    // Takes the position from currentGradient, since a position cannot be read back from the
    // painted color.
    case UITweenType::uiColorGradient: showStartColorGradient = currentGradient; break;
    }
}

void UITween::UpdateTargetValue() {
    switch (tweenType) {
    case UITweenType::uiPosition: showTargetPosition = GetPositionValue(); break;
    case UITweenType::uiScale: showTargetScale = GetScaleValue(); break;
    case UITweenType::uiRotate: showTargetAngle = GetRotationValue(); break;
    case UITweenType::uiRectTransfrom: showTargetSize = GetUiRectSizeValue(); break;
    case UITweenType::uiColor:
        if (kind_available()) showTargetColor = uIComponentColor();
        break;
    case UITweenType::CanvasGroupAlpha:
        // The group has to exist first, as AlphaValue would otherwise record 0.
        CheckAndAddCanvasGroup();
        showTargetAlpha = AlphaValue();
        break;
    case UITweenType::uiColorGradient: showTargetColorGradient = currentGradient; break;
    }
}

void UITween::UpdateHideValue() {
    switch (tweenType) {
    case UITweenType::uiPosition: hidePosition = GetPositionValue(); break;
    case UITweenType::uiScale: hideScale = GetScaleValue(); break;
    case UITweenType::uiRotate: hideAngle = GetRotationValue(); break;
    case UITweenType::uiRectTransfrom: hideSize = GetUiRectSizeValue(); break;
    case UITweenType::uiColor:
        if (kind_available()) hideColor = uIComponentColor();
        break;
    case UITweenType::CanvasGroupAlpha:
        CheckAndAddCanvasGroup();
        hideAlpha = AlphaValue();
        break;
    case UITweenType::uiColorGradient: hideColorGradient = currentGradient; break;
    }
}

// The list forms apply the single form to each entry and pass over null ones. Each component
// records by its own kind, so a list may mix kinds.
void UITween::UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& list) {
    for (const auto& t : list)
        if (t) t->UpdateShowStartValue();
}
void UITween::UpdateTargetValue(const std::vector<engine::Ref<UITween>>& list) {
    for (const auto& t : list)
        if (t) t->UpdateTargetValue();
}
void UITween::UpdateHideValue(const std::vector<engine::Ref<UITween>>& list) {
    for (const auto& t : list)
        if (t) t->UpdateHideValue();
}
void UITween::UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& list) {
    for (const auto& t : list)
        if (t) t->UpdateCurrentGradientColorValue();
}

// Copies every setting from the kind to the alpha values, the two active
// states, the end callback and the two events (shared, not copied). The root
// target maps the template's own object to the target's own object; the
// gradient, its positions, the handler and the kept look-ups stay.
void UITween::PaterConfigureFromTemplateTween(UITween* target, const UITween* tweenTemplate) {
    // A null on either side makes the call do nothing. A setting added to the class has to be
    // added below by hand, or it will not reach the target.
    if (!target || !tweenTemplate) return;
    const UITween& t = *tweenTemplate;
    UITween& o = *target;
    o.tweenType = t.tweenType;
    o.tweenName = t.tweenName;
    o.showTime = t.showTime;
    o.hideTime = t.hideTime;
    o.showDelayTime = t.showDelayTime;
    o.hideDelayTime = t.hideDelayTime;
    o.showEase = t.showEase;
    o.useShowAnmation = t.useShowAnmation;
    o.useHideAnmation = t.useHideAnmation;
    o.showAnimationCurve = t.showAnimationCurve;
    o.hideAnimationgCurve = t.hideAnimationgCurve;
    o.hideEase = t.hideEase;
    o.ignoreTimeScale = t.ignoreTimeScale;
    o.showLoopTime = t.showLoopTime;
    o.showLoopType = t.showLoopType;
    o.hideLoopTime = t.hideLoopTime;
    o.hideLoopType = t.hideLoopType;
    o.autoPlay = t.autoPlay;
    o.autoPlayThisID = t.autoPlayThisID;
    o.isTweening = t.isTweening;
    o.isRelated = t.isRelated;
    o.isTransfromPosition = t.isTransfromPosition;
    o.isSprite = t.isSprite;
    o.isShow = t.isShow;
    o.isHide = t.isHide;
    o.useTweenOverCall = t.useTweenOverCall;
    o.ShowOverNextIDToPlayer = t.ShowOverNextIDToPlayer;
    o.HideOverNextIDToPlayer = t.HideOverNextIDToPlayer;
    o.ShowOverNextIDToPlayerDelay = t.ShowOverNextIDToPlayerDelay;
    o.HideOverNextIDToPlayerDelay = t.HideOverNextIDToPlayerDelay;
    o.showOverIsUseShow = t.showOverIsUseShow;
    o.HideOverIsUseShow = t.HideOverIsUseShow;
    o.showStartPosition = t.showStartPosition;
    o.showTargetPosition = t.showTargetPosition;
    o.hidePosition = t.hidePosition;
    o.showStartAngle = t.showStartAngle;
    o.showTargetAngle = t.showTargetAngle;
    o.hideAngle = t.hideAngle;
    o.showStartScale = t.showStartScale;
    o.showTargetScale = t.showTargetScale;
    o.hideScale = t.hideScale;
    o.showStartSize = t.showStartSize;
    o.showTargetSize = t.showTargetSize;
    o.hideSize = t.hideSize;
    o.showStartColor = t.showStartColor;
    o.showTargetColor = t.showTargetColor;
    o.hideColor = t.hideColor;
    o.startAlpha = t.startAlpha;
    o.showTargetAlpha = t.showTargetAlpha;
    o.hideAlpha = t.hideAlpha;
    o.hideActive = t.hideActive;
    o.showActive = t.showActive;
    // Each side holds its own callback from here on: TweenOver clears that of the component that
    // finished and leaves the other's in place.
    o.OverCallBack = t.OverCallBack;
    // After this both components raise the same event, so a listener added through one is also
    // called by the other.
    o.TweenStartEvent.share(t.TweenStartEvent);
    o.TweenOverEvent.share(t.TweenOverEvent);
    // A root target that is no longer alive becomes null. If the template on object A has A as
    // root, a target on object B gets B; if the root is a third object C, both switch C.
    if (!t.rootTarget.alive()) o.rootTarget = nullptr;
    else if (t.rootTarget.get() == t.game_object()) o.rootTarget = o.game_object();
    else o.rootTarget = t.rootTarget;
}

// --- addressing ---------------------------------------------------------------------------

void UITween::log_null_item() {
    // Used by the overloads that take a single item; the list forms skip null entries without a
    // log line.
    engine::log_error("Target Item is null. --> " + engine::text::to_text(static_cast<float>(engine::Time::time())));
}

template <class Step>
void UITween::for_each_with_id(const std::string& id, Step step) {
    // An empty id matches nothing, so components left without a name are not played together by
    // accident.
    if (id.empty()) return;
    // The second argument of step tells it to ignore the state flags, which is the case just
    // outside play.
    if (!engine::application().is_playing) {
        // The authoring tools: every component on an active object, whatever its state.
        for (UITween* t : engine::find_objects_of_type<UITween>())
            if (t->tweenName == id) step(*t, true);
        return;
    }
    // Remembers who has had its step, so that starting again from the front does not play a
    // component twice. The pointers are compared, not followed.
    std::vector<const UITween*> handled;
    // An index is used because a step may switch objects on or off and so change the list, which
    // would break iterators. The size is read anew on each turn, so a component enabled by a step
    // is reached in the same walk.
    for (std::size_t i = 0; i < totalTweenList.size(); ++i) {
        UITween* t = totalTweenList[i].get();
        if (!t || t->tweenName != id) continue;
        if (std::find(handled.begin(), handled.end(), t) != handled.end()) continue;
        handled.push_back(t);
        const int removals = registry_removals_;
        step(*t, false);
        // An erasure moves later entries forward. With A, B, C and A removed in its own step, B
        // lands at index 0 and the next index, 1, would skip it. The largest size_t wraps to 0 on
        // the loop's increment, and the walk starts over with A and the others handled so far left
        // out.
        if (registry_removals_ != removals) i = static_cast<std::size_t>(-1);  // look again from the front
    }
}

void UITween::ShowTween(const std::string& tweenId, bool ingorePreState) {
    // A component whose isShow is already set is skipped, unless ingorePreState is true or the
    // walk ignores states.
    for_each_with_id(tweenId, [ingorePreState](UITween& t, bool any_state) {
        if (any_state || ingorePreState || !t.isShow) t.Show();
    });
}
void UITween::ShowTween(const std::vector<std::string>& list, bool ingorePreState) {
    for (const auto& id : list) ShowTween(id, ingorePreState);
}
void UITween::ShowTween(bool ingorePreState, std::initializer_list<std::string> array) {
    for (const auto& id : array) ShowTween(id, ingorePreState);
}
void UITween::ShowTween(UITween* item, bool ingorePreState) {
    // A single null item is logged, as the caller named it directly.
    if (!item) {
        log_null_item();
        return;
    }
    if (ingorePreState || !item->isShow) item->Show();
}
void UITween::ShowTween(const std::vector<engine::Ref<UITween>>& list, bool ingorePreState) {
    // Walks a copy, because Show can switch a root target on, and on_enable may then append to the
    // very list that was passed, if it is totalTweenList.
    for (const auto& t : std::vector<engine::Ref<UITween>>(list))
        if (t && (ingorePreState || !t->isShow)) t->Show();
}
void UITween::ShowTween(bool ingorePreState, std::initializer_list<UITween*> array) {
    // These are plain pointers, so the components must stay alive until the loop is done; a null
    // one is skipped.
    for (UITween* t : array)
        if (t && (ingorePreState || !t->isShow)) t->Show();
}

void UITween::HideTween(const std::string& tweenId, bool ingorePreState) {
    // Mirrors ShowTween with isHide. A component with neither flag set passes both tests, so its
    // first show or hide is played either way.
    for_each_with_id(tweenId, [ingorePreState](UITween& t, bool any_state) {
        if (any_state || ingorePreState || !t.isHide) t.Hide();
    });
}
void UITween::HideTween(const std::vector<std::string>& list, bool ingorePreState) {
    for (const auto& id : list) HideTween(id, ingorePreState);
}
void UITween::HideTween(bool ingorePreState, std::initializer_list<std::string> array) {
    for (const auto& id : array) HideTween(id, ingorePreState);
}
void UITween::HideTween(UITween* item, bool ingorePreState) {
    if (!item) {
        log_null_item();
        return;
    }
    if (ingorePreState || !item->isHide) item->Hide();
}
void UITween::HideTween(const std::vector<engine::Ref<UITween>>& list, bool ingorePreState) {
    // Copied for the same reason as in ShowTween: a hide also switches the root target on before
    // it plays.
    for (const auto& t : std::vector<engine::Ref<UITween>>(list))
        if (t && (ingorePreState || !t->isHide)) t->Hide();
}
void UITween::HideTween(bool ingorePreState, std::initializer_list<UITween*> array) {
    for (UITween* t : array)
        if (t && (ingorePreState || !t->isHide)) t->Hide();
}

// Writes the six overloads of one snap: by id, by ids in two forms, by item and by items in two
// forms. Step is the member function to call. State flags are not consulted, so a snap repeats its
// work and its events even when the component is already in that state.
#define ORVANE_SNAP_FAMILY(Family, Step)                                                        \
    void UITween::Family(const std::string& tweenId) {                                          \
        for_each_with_id(tweenId, [](UITween& t, bool) { t.Step(); });                           \
    }                                                                                           \
    void UITween::Family(const std::vector<std::string>& list) {                                \
        for (const auto& id : list) Family(id);                                                 \
    }                                                                                           \
    void UITween::Family(std::initializer_list<std::string> array) {                            \
        for (const auto& id : array) Family(id);                                                \
    }                                                                                           \
    void UITween::Family(UITween* item) {                                                       \
        if (!item) {                                                                            \
            log_null_item();                                                                    \
            return;                                                                             \
        }                                                                                       \
        item->Step();                                                                           \
    }                                                                                           \
    void UITween::Family(const std::vector<engine::Ref<UITween>>& list) {                       \
        for (const auto& t : std::vector<engine::Ref<UITween>>(list))                           \
            if (t) t->Step();                                                                   \
    }                                                                                           \
    void UITween::Family(std::initializer_list<UITween*> array) {                               \
        for (UITween* t : array)                                                                \
            if (t) t->Step();                                                                   \
    }

ORVANE_SNAP_FAMILY(SetTweenShow, SetShow)
ORVANE_SNAP_FAMILY(SetTweenTarget, SetTarget)
ORVANE_SNAP_FAMILY(SetTweenHide, SetHide)

#undef ORVANE_SNAP_FAMILY

void UITween::ToggleToState(const std::string& tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
    // withoutTween picks the snap to the end value, SetTarget for a show and SetHide for a hide.
    // ingorePreState matters just for the played form.
    if (showFlag) {
        if (withoutTween) SetTweenTarget(tweenName);
        else ShowTween(tweenName, ingorePreState);
    } else {
        if (withoutTween) SetTweenHide(tweenName);
        else HideTween(tweenName, ingorePreState);
    }
}

void UITween::ToggleToState(const std::vector<engine::Ref<UITween>>& list, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
    // Both forms hand the list on, so null entries are skipped and a copy is walked there.
    if (showFlag) {
        if (withoutTween) SetTweenTarget(list);
        else ShowTween(list, ingorePreState);
    } else {
        if (withoutTween) SetTweenHide(list);
        else HideTween(list, ingorePreState);
    }
}

void UITween::ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                            std::initializer_list<UITween*> array) {
    // Repeats the choice for each item, since an initializer list of pointers cannot be passed on
    // to the list overloads.
    for (UITween* t : array) {
        if (!t) continue;
        if (showFlag) {
            if (withoutTween) t->SetTarget();
            else if (ingorePreState || !t->isShow) t->Show();
        } else {
            if (withoutTween) t->SetHide();
            else if (ingorePreState || !t->isHide) t->Hide();
        }
    }
}

bool UITween::GetIsTweening(const std::string& tweenId) {
    // True as soon as one listed component with this name is tweening. A disabled component is not
    // in the list and does not count.
    if (tweenId.empty()) return false;
    for (const auto& t : totalTweenList)
        if (t && t->tweenName == tweenId && t->isTweening) return true;
    return false;
}

} // namespace Orvane::Widget

/*
 * Plays, snaps and chains tweens of one property per component. Show and Hide go through play,
 * which writes a starting value with put, builds the tween with make_tween and has TweenOver
 * called at its end; TweenOver raises OnOver and may start further ids. The snaps go through snap,
 * which stops running tweens and writes a value directly. tweenType selects the property in put,
 * make_tween and kind_available, so a new kind needs a case in all three and a wider range in
 * known_kind. isShow and isHide hold the latest direction, which TweenOver reads to pick the
 * chain.
 */
#include "ui/tween/UITween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

bool UITween::ShowDebug = true;

namespace {
engine::StaticReset reset_show_debug([] { UITween::ShowDebug = true; });
} // namespace

ENGINE_CLASS(UITween, engine::Behaviour, "UITween") {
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
    c.method("Show", &UITween::Show);
    c.method("Hide", &UITween::Hide);
    c.method("SetShow", &UITween::SetShow);
    c.method("SetTarget", &UITween::SetTarget);
    c.method("SetHide", &UITween::SetHide);
    c.method("TweenOver", &UITween::TweenOver);
    c.method("ShowAllThisName", &UITween::ShowAllThisName);
    c.method("HideAllThisName", &UITween::HideAllThisName);
    c.method("ShowUIByName", &UITween::ShowUIByName);
    c.method("HideUIByName", &UITween::HideUIByName);
}

void UITween::awake() {
    // The field is registered with the engine, so it could arrive as true with no tween running
    // behind it.
    isTweening = false;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void UITween::start() {
    if (autoPlay) Show();
    // Reaches each active component that shares this tweenName, while autoPlay starts this one
    // alone.
    if (autoPlayThisID) ShowTween(tweenName);
}

// --- look-ups ------------------------------------------------------------------------------

engine::RectTransform* UITween::GetRectTrandform() {
    // Looked up again while the reference is empty, so it also works before awake; the result is
    // null when the object's transform is not a RectTransform.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform.get();
}

engine::Graphic* UITween::GetImage() {
    if (!image) image = get_component<engine::Graphic>();
    return image.get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() { return get_component<engine::SpriteRenderer>(); }

bool UITween::kind_available() {
    switch (tweenType) {
    // A local-position move needs only a transform, an anchored one needs a RectTransform.
    case UITweenType::uiPosition: return isTransfromPosition || GetRectTrandform();
    case UITweenType::uiScale:
    case UITweenType::uiRotate: return true;
    case UITweenType::uiRectTransfrom: return GetRectTrandform() != nullptr;
    case UITweenType::uiColor: return isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr;
    }
    // Reached only when tweenType holds a number outside the enum, such as 7.
    return false;
}

// --- values and tweens ------------------------------------------------------------------------

void UITween::put(Stage stage) {
    // Picks one of the three values for the stage, whatever their type: HideEnd, for example,
    // gives the third.
    auto pick = [stage](const auto& start, const auto& target, const auto& hide) {
        return stage == Stage::ShowStart ? start : (stage == Stage::ShowTarget ? target : hide);
    };
    switch (tweenType) {
    case UITweenType::uiPosition: {
        engine::Vector3 v = pick(showStartPosition, showTargetPosition, hidePosition);
        // The components are used without null checks here and in make_tween, so callers must pass
        // kind_available first, as play and snap do.
        if (isTransfromPosition) transform()->set_local_position(v);
        else GetRectTrandform()->set_anchored_position_3d(v);
        break;
    }
    case UITweenType::uiScale: transform()->set_local_scale(pick(showStartScale, showTargetScale, hideScale)); break;
    case UITweenType::uiRotate:
        transform()->set_local_euler_angles(pick(showStartAngle, showTargetAngle, hideAngle));
        break;
    case UITweenType::uiRectTransfrom:
        GetRectTrandform()->set_size_delta(pick(showStartSize, showTargetSize, hideSize));
        break;
    case UITweenType::uiColor: {
        engine::Color c = pick(showStartColor, showTargetColor, hideColor);
        if (isSprite) GetSpriteRender()->color = c;
        else GetImage()->set_color(c);
        break;
    }
    }
}

tw::Tween UITween::make_tween(Stage stage, float duration) {
    // Only ShowTarget and HideEnd make sense as ends: passing ShowStart would select the hide
    // value.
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
    }
    return {};
}

// --- playing ----------------------------------------------------------------------------------

void UITween::Show() { play(true); }
void UITween::Hide() { play(false); }

void UITween::play(bool show) {
    // Set at the start rather than the end, so ShowAllThisName and HideAllThisName already see the
    // new direction while the tween waits or runs.
    isShow = show;
    isHide = !show;
    // The callbacks below may run after this component is destroyed, so they hold a Ref and test
    // it instead of using this.
    engine::Ref<UITween> self(this);
    const float delay = show ? showDelayTime : hideDelayTime;
    const char* message = show ? "TAVOUIShow" : "TAVOUIHide";
    // Scheduled before the kind checks, so the message goes out even when no tween can be played.
    tw::delayed_call(
        delay,
        [self, message] {
            if (self) self->game_object()->send_message(message);
        },
        ignoreTimeScale);
    if (!known_kind()) return;
    if (!kind_available()) {
        engine::log_error("<color=red>" + game_object()->name() + " -> UITween needs " +
                              (tweenType == UITweenType::uiColor ? (isSprite ? "a sprite renderer" : "a UI graphic")
                                                                 : "a rect transform") +
                              " on its object for its kind</color>",
                          this);
        return;
    }
    // Written before the delay begins: with showDelayTime 0.5 the object sits at its show start
    // for that half second. Hiding jumps to the show target first, so a hide called midway through
    // a show does not continue from the value reached. A relative tween skips the jump and leaves
    // from the present value.
    if (!isRelated) put(show ? Stage::ShowStart : Stage::ShowTarget);
    tw::Tween tween = make_tween(show ? Stage::ShowTarget : Stage::HideEnd, show ? showTime : hideTime);
    tween.set_delay(delay)
        .set_loops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .set_update(ignoreTimeScale)
        .set_relative(isRelated)
        .on_complete([self] {
            if (self) self->TweenOver();
        });
    // True during the delay as well, so GetIsTweening also reports a tween that is still waiting.
    isTweening = true;
    if (show ? useShowAnmation : useHideAnmation) tween.set_ease(show ? showAnimationCurve : hideAnimationgCurve);
    else tween.set_ease(show ? showEase : hideEase);
}

void UITween::TweenOver() {
    // Cleared before OnOver, so listeners see the tween as finished, and a listener that calls
    // Show or Hide keeps the true value set by play.
    isTweening = false;
    OnOver.invoke();
    if (!useTweenOverCall) return;
    auto chain = [this](const std::string& id, float delay, bool use_show) {
        if (id.empty()) return;
        // Captures the id by value and not this, because a delayed call may outlive the component.
        auto play_id = [id, use_show] {
            if (use_show) ShowTween(id);
            else HideTween(id);
        };
        // With no delay the next id starts inside this call. An id equal to this tweenName replays
        // this component too: a show that chains to hide and a hide that chains to show swing back
        // and forth without end.
        if (delay == 0) play_id();
        else tw::delayed_call(delay, play_id, ignoreTimeScale);
    };
    // The direction is read after OnOver, so a listener that calls Hide on this component switches
    // the choice to the hide chain.
    if (isShow) chain(ShowOverNextIDToPlayer, ShowOverNextIDToPlayerDelay, showOverIsUseShow);
    if (isHide) chain(HideOverNextIDToPlayer, HideOverNextIDToPlayerDelay, HideOverIsUseShow);
}

// --- snaps -------------------------------------------------------------------------------------

void UITween::snap(Stage stage) {
    // Unlike play, a snap that cannot be done returns without an error line.
    if (!known_kind() || !kind_available()) return;
    // The rect transform of a UI object is its transform: one kill reaches both.
    if (tweenType == UITweenType::uiColor) {
        // Colour tweens are stopped through the component that draws, so a move on the same object
        // goes on. The other kinds share the transform, so snapping a scale also stops a running
        // move.
        if (isSprite) tw::kill(GetSpriteRender());
        else tw::kill(GetImage());
    } else {
        tw::kill(transform());
    }
    put(stage);
    // A killed tween does not reach TweenOver, so the flag is cleared by hand; OnOver is not
    // raised and no chained id starts.
    isTweening = false;
}

void UITween::SetShow() { snap(Stage::ShowStart); }

void UITween::SetTarget() {
    isShow = true;
    isHide = false;
    snap(Stage::ShowTarget);
}

void UITween::SetHide() {
    isShow = false;
    isHide = true;
    snap(Stage::HideEnd);
}

// --- by id -------------------------------------------------------------------------------------

template <class Step>
void UITween::for_each_with_id(const std::string& id, Step step) {
    // The search runs anew at each call and compares names exactly, case included, so its cost
    // grows with the number of tweens in the scenes.
    for (UITween* t : engine::find_objects_of_type<UITween>())
        if (t->tweenName == id) step(*t);
}

void UITween::ShowTween(const std::string& tweenId) {
    for_each_with_id(tweenId, [](UITween& t) { t.Show(); });
}
void UITween::HideTween(const std::string& tweenId) {
    for_each_with_id(tweenId, [](UITween& t) { t.Hide(); });
}
void UITween::SetTweenShow(const std::string& tweenId) {
    for_each_with_id(tweenId, [](UITween& t) { t.SetShow(); });
}
void UITween::SetTweenTarget(const std::string& tweenId) {
    for_each_with_id(tweenId, [](UITween& t) { t.SetTarget(); });
}
void UITween::SetTweenHide(const std::string& tweenId) {
    for_each_with_id(tweenId, [](UITween& t) { t.SetHide(); });
}

bool UITween::GetIsTweening(const std::string& tweenId) {
    bool tweening = false;
    // One running match is enough for true; an id without matches gives false.
    for_each_with_id(tweenId, [&tweening](UITween& t) { tweening = tweening || t.isTweening; });
    return tweening;
}

void UITween::ShowAllThisName() {
    // Tests this component alone but plays the whole name: if this one is already shown, the
    // others are not started either. ShowUIByName has no such test.
    if (!isShow) ShowTween(tweenName);
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName);
}
void UITween::ShowUIByName() { ShowTween(tweenName); }
void UITween::HideUIByName() { HideTween(tweenName); }

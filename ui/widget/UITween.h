#pragma once
// The widget library's show/hide tween: one component animates one property of
// its object (chosen by tweenType) between three values, the show start, the
// show target and the hide end. Showing puts the show start (unless relative)
// and tweens to the show target; hiding puts the show target and tweens to the
// hide end; the snaps put one of the three at once and stop the tweens running
// on the property's object.
//
// Every enabled component is in the registry totalTweenList (in the order they
// were enabled), and the static by-id operations walk it, so that any code can
// show or hide every enabled component of a tween id. The global UITween
// (ui/tween/UITween.h) is a separate class with its own ids.
//
// Besides the animation a component switches its root target on when a tween
// starts and to showActive / hideActive when it ends, raises its start and end
// events, runs the one-shot OverCallBack at the next end of a tween, plays a
// chained tween id when a tween ends, and sends "TAVOUIShow" or "TAVOUIHide"
// to its own object after the delay. Everything runs on unscaled time unless
// ignoreTimeScale is cleared (the start event always runs on unscaled time).
//
// The by-id walk reads the registry's length at every step, so components that
// a step enables are reached in the same walk. When a step disables registered
// components, the walk looks at the registry again from the front, skipping the
// components it has already handled: no matching component is passed over and
// none is handled twice.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
} // namespace engine

namespace Orvane::Widget {

class UITween : public engine::Behaviour {
    ENGINE_COMPONENT(UITween)
public:
    enum class UITweenType : int {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
        CanvasGroupAlpha = 5,
        uiColorGradient = 6,
    };

    // A parameterless event with listeners from the scene. A copy of the
    // component (instantiate) gets its own copy of the listeners;
    // PaterConfigureFromTemplateTween makes two components share one event.
    class TweenEvent {
    public:
        TweenEvent() : event_(std::make_shared<engine::Event<>>()) {}
        TweenEvent(const TweenEvent& other)
            : event_(other.event_ ? std::make_shared<engine::Event<>>(*other.event_) : nullptr) {}
        TweenEvent& operator=(const TweenEvent& other) {
            event_ = other.event_ ? std::make_shared<engine::Event<>>(*other.event_) : nullptr;
            return *this;
        }
        // From now on both hold the same event object.
        void share(const TweenEvent& other) { event_ = other.event_; }
        bool same_as(const TweenEvent& other) const { return event_ == other.event_; }
        explicit operator bool() const { return event_ != nullptr; }
        engine::Event<>* operator->() const { return event_.get(); }
        void reset() { event_.reset(); }

    private:
        std::shared_ptr<engine::Event<>> event_;
    };

    UITween() = default;
    UITween(const UITween&) = default;

    // --- stored with the scene, in declaration order
    UITweenType tweenType = UITweenType::uiPosition;
    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0.0f;
    float hideDelayTime = 0.0f;
    engine::tween::Ease showEase = engine::tween::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    engine::AnimationCurve hideAnimationgCurve;
    engine::tween::Ease hideEase = engine::tween::Ease::Linear;
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    engine::tween::LoopType showLoopType = engine::tween::LoopType::Restart;
    int hideLoopTime = 1;
    engine::tween::LoopType hideLoopType = engine::tween::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0.0f;
    float HideOverNextIDToPlayerDelay = 0.0f;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    engine::Vector3 showStartPosition{0, 0, 0}, showTargetPosition{0, 0, 0}, hidePosition{0, 0, 0};
    engine::Vector3 showStartAngle{0, 0, 0}, showTargetAngle{0, 0, 0}, hideAngle{0, 0, 0};
    engine::Vector3 showStartScale{0, 0, 0}, showTargetScale{0, 0, 0}, hideScale{0, 0, 0};
    engine::Vector2 showStartSize{0, 0}, showTargetSize{0, 0}, hideSize{0, 0};
    engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
    float startAlpha = 0.0f, showTargetAlpha = 0.0f, hideAlpha = 0.0f;
    engine::Gradient colorGradient;
    float currentGradient = 0.0f;
    float showStartColorGradient = 0.0f, showTargetColorGradient = 0.0f, hideColorGradient = 0.0f;
    bool hideActive = false;
    bool showActive = true;
    engine::Ref<engine::GameObject> rootTarget;

    // --- not stored with the scene
    // Run once at the next end of a tween of this component, then cleared.
    std::function<void()> OverCallBack;
    TweenEvent TweenStartEvent;
    TweenEvent TweenOverEvent;

    // --- process-wide
    static bool ShowDebug;
    // The enabled components, in the order they were enabled.
    static std::vector<engine::Ref<UITween>> totalTweenList;

    // --- playing and snapping (Show and Hide return at once)
    void Show();
    void Hide();
    void SetShow();    // to the show start; marks the component hidden
    void SetTarget();  // to the show target
    void SetHide();    // to the hide end
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void SetUIShowByName();
    void SetUITargetByName();
    void SetUIHideByName();
    // The callback is not used: the hide plays as Hide().
    void PerformOnHideTweens(std::function<void()> callBack = {});
    // The end step: the completion callback of every show and hide tween.
    void TweenOver();
    void InvokeTweenStartEvent();
    void InvokeTweenOverEvent();
    UITween* GetTweenHandler() const { return m_handler.get(); }

    // --- the own object's components (kept once found)
    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::SpriteRenderer* GetSpriteRender();
    engine::CanvasGroup* GetCanvasGroup();
    void CheckAndAddCanvasGroup();

    // The colour of the sprite renderer (isSprite) or of the UI graphic.
    engine::Color uIComponentColor();
    void set_uIComponentColor(const engine::Color& color);
    // Sets currentGradient and recolours.
    void set_GradientValue(float value);
    void UpdateCurrentGradientColorValue();
    // Debug hooks without effect.
    void LogInfo(const std::function<void()>& action) {}
    void LogInfo(const std::string& eventName) {}

    // --- the kinds' properties
    engine::Vector3 GetPositionValue();
    void set_GetPositionValue(const engine::Vector3& v);
    engine::Vector3 GetRotationValue();
    void set_GetRotationValue(const engine::Vector3& v);
    engine::Vector3 GetScaleValue();
    void set_GetScaleValue(const engine::Vector3& v);
    engine::Vector2 GetUiRectSizeValue();
    void set_GetUiRectSizeValue(const engine::Vector2& v);
    engine::Color GetColorValue() { return uIComponentColor(); }
    void set_GetColorValue(const engine::Color& c) { set_uIComponentColor(c); }
    float AlphaValue();
    void set_AlphaValue(float alpha);

    // --- recording aids: the property's current value into one of the three
    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();
    static void UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& list);
    static void UpdateTargetValue(const std::vector<engine::Ref<UITween>>& list);
    static void UpdateHideValue(const std::vector<engine::Ref<UITween>>& list);
    static void UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& list);

    // Copies the settings of a template onto a component (see the .cpp for what is copied).
    static void PaterConfigureFromTemplateTween(UITween* target, const UITween* tweenTemplate);

    // --- addressing: by id (registered components), by id list or array, by
    // component, by component list or array (null entries skipped)
    static void ShowTween(const std::string& tweenId, bool ingorePreState = true);
    static void ShowTween(const std::vector<std::string>& list, bool ingorePreState = true);
    static void ShowTween(bool ingorePreState, std::initializer_list<std::string> array);
    static void ShowTween(UITween* item, bool ingorePreState = true);
    static void ShowTween(const std::vector<engine::Ref<UITween>>& list, bool ingorePreState = true);
    static void ShowTween(bool ingorePreState, std::initializer_list<UITween*> array);

    static void HideTween(const std::string& tweenId, bool ingorePreState = true);
    static void HideTween(const std::vector<std::string>& list, bool ingorePreState = true);
    static void HideTween(bool ingorePreState, std::initializer_list<std::string> array);
    static void HideTween(UITween* item, bool ingorePreState = true);
    static void HideTween(const std::vector<engine::Ref<UITween>>& list, bool ingorePreState = true);
    static void HideTween(bool ingorePreState, std::initializer_list<UITween*> array);

    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenShow(const std::vector<std::string>& list);
    static void SetTweenShow(std::initializer_list<std::string> array);
    static void SetTweenShow(UITween* item);
    static void SetTweenShow(const std::vector<engine::Ref<UITween>>& list);
    static void SetTweenShow(std::initializer_list<UITween*> array);

    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenTarget(const std::vector<std::string>& list);
    static void SetTweenTarget(std::initializer_list<std::string> array);
    static void SetTweenTarget(UITween* item);
    static void SetTweenTarget(const std::vector<engine::Ref<UITween>>& list);
    static void SetTweenTarget(std::initializer_list<UITween*> array);

    static void SetTweenHide(const std::string& tweenId);
    static void SetTweenHide(const std::vector<std::string>& list);
    static void SetTweenHide(std::initializer_list<std::string> array);
    static void SetTweenHide(UITween* item);
    static void SetTweenHide(const std::vector<engine::Ref<UITween>>& list);
    static void SetTweenHide(std::initializer_list<UITween*> array);

    // Show (ShowTween) or hide (HideTween); with withoutTween the snaps instead.
    static void ToggleToState(const std::string& tweenName, bool showFlag, bool ingorePreState = true,
                              bool withoutTween = false);
    static void ToggleToState(const std::vector<engine::Ref<UITween>>& list, bool showFlag,
                              bool ingorePreState = true, bool withoutTween = false);
    static void ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                              std::initializer_list<UITween*> array);

    // Whether a registered component with the id is tweening (false for "").
    static bool GetIsTweening(const std::string& tweenId);

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    enum class Stage { ShowStart, ShowTarget, HideEnd };
    // Plays a show (true) or a hide (false).
    void play(bool show);
    // Puts the kind's property to one of its three values.
    void put(Stage stage);
    // The tween of the kind's property to the value of a stage; inactive when
    // the object lacks what the kind animates.
    engine::tween::Tween make_tween(Stage stage, float duration);
    // Whether the object has what the kind animates (false for an unknown kind).
    bool kind_available();
    // Stops every tween running on the kind's object, without completing it.
    void kill_kind_tweens();
    // Root-target activation by isShow / isHide.
    void SetActive();
    void report_missing(const char* what);
    static void log_null_item();
    // Applies `step` to every registered component with the id (see the header comment).
    template <class Step>
    static void for_each_with_id(const std::string& id, Step step);
    static void unregister(const UITween* tween);

    engine::Ref<UITween> m_handler;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Graphic> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    static int registry_removals_;
};

} // namespace Orvane::Widget

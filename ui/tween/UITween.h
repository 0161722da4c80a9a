#pragma once
// The global show/hide tween: the older, scene-wide copy of the widget
// library's tween component (ui/widget/UITween.h), with the same field and
// operation names and five of its kinds (position, scale, rotation, size,
// colour). It has no registry, no root target, no start event and no one-shot
// end callback: its by-id operations search every UITween on an active object
// of the loaded scenes at each call, and an empty id reaches the components
// whose tweenName is empty. Its ids never reach the widget library's tweens.
//
// Showing puts the show start (unless relative) and tweens to the show target;
// hiding puts the show target and tweens to the hide end; both send
// "TAVOUIShow" or "TAVOUIHide" to the object after their delay. SetShow puts
// the show start without touching isShow and isHide; SetTarget and SetHide put
// the show target or the hide end and set them. The snaps stop every tween
// running on the kind's object without completing it.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
class SpriteRenderer;
} // namespace engine

class UITween : public engine::Behaviour {
    ENGINE_COMPONENT(UITween)
public:
    enum class UITweenType : int { uiPosition = 0, uiScale = 1, uiRotate = 2, uiRectTransfrom = 3, uiColor = 4 };
    // The end event's type: parameterless, listeners from the scene.
    using TweenOverEvent = engine::Event<>;

    UITween() = default;
    UITween(const UITween&) = default;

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
    // Stored with the scene; nothing reads it.
    engine::Ref<UITween> saveInPlay;
    // Raised at the end of every tween.
    TweenOverEvent OnOver;

    static bool ShowDebug;

    // --- every UITween on an active object whose tweenName equals the id
    static void ShowTween(const std::string& tweenId);
    static void HideTween(const std::string& tweenId);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId);

    // Show and Hide return at once; the tween runs afterwards.
    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    // The end step: the completion callback of every tween.
    void TweenOver();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();

    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::SpriteRenderer* GetSpriteRender();

    void awake() override;
    void start() override;

private:
    enum class Stage { ShowStart, ShowTarget, HideEnd };
    void play(bool show);
    bool known_kind() const { return tweenType >= UITweenType::uiPosition && tweenType <= UITweenType::uiColor; }
    // Whether the object has what the kind animates.
    bool kind_available();
    void put(Stage stage);
    engine::tween::Tween make_tween(Stage stage, float duration);
    void snap(Stage stage);
    template <class Step>
    static void for_each_with_id(const std::string& id, Step step);

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Graphic> image;
};

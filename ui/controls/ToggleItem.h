#pragma once
// Moves one property of a transform toward a show value or a hide value at a
// constant speed, every frame, on unscaled time (so it moves while the game
// clock is paused). Rotations are kept as the Euler angles last written, so an
// angle written as -30 reads back as -30 while the game runs.

#include <initializer_list>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

class ToggleItem : public engine::Behaviour {
    ENGINE_COMPONENT(ToggleItem)
public:
    enum class ItemType : int {
        AnchoredPosition3D = 0,
        Position = 1,
        EulerAngle = 2,
        LocalPosition = 3,
        LocalEulerAngle = 4,
        LocalScale = 5,
    };

    engine::Ref<engine::RectTransform> _tweenItemRectRoot;
    engine::Ref<engine::Transform> tweenItemRoot;
    ItemType itemType = ItemType::AnchoredPosition3D;
    engine::Vector3 showValue{0, 0, 0};
    engine::Vector3 hideValue{0, 0, 0};
    float showSpeed = 500.0f;
    // 0 or less: showSpeed.
    float hideSpeed = 0.0f;
    bool inShowing = false;
    engine::Vector3 _cacheValue{0, 0, 0};

    void Toggle(bool flag, bool withoutTween);
    void Toggle(bool flag) { Toggle(flag, false); }
    void ToggleInverse() { ToggleInverse(false); }
    void ToggleInverse(bool withoutTween);
    void SetToShowValue();
    void SetToHideValue();
    // Authoring aids: the current value becomes the show or the hide value.
    void GetShowValue();
    void GetHideValue();
    // One step toward the target (at once with withoutTween, or outside play).
    void FreshItem(bool withoutTween = false);

    // tweenItemRoot as a rect transform, when it is one.
    engine::RectTransform* tweenItemRectRoot();
    engine::Vector3 targetValue() const { return inShowing ? showValue : hideValue; }
    float targetSpeed() const { return inShowing ? showSpeed : (hideSpeed > 0 ? hideSpeed : showSpeed); }
    engine::Vector3 nowValue();
    void set_nowValue(const engine::Vector3& value);

    // Every present item of the list or array; nothing for an empty list.
    static void Toggle(const std::vector<engine::Ref<ToggleItem>>& list, bool flag, bool withoutTween = false);
    static void Toggle(std::initializer_list<ToggleItem*> list, bool flag, bool withoutTween = false);
    static void ToggleItemState(ToggleItem* item, bool flag, bool withoutTween = false);
    // Whether a present item is within epsilonValue of its target.
    static bool InActioning(ToggleItem* item, float epsilonValue = 0.001f);

    void update() override;
};

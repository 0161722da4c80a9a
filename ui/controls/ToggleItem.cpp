/*
 * Drives one transform property toward whichever of two values inShowing selects. The toggling
 * calls set the flag and take one step at once; update then repeats the step every frame, so the
 * target is written again even after it is reached. Reads and writes go through nowValue and
 * set_nowValue, which share _cacheValue, and this cache is what keeps rotations continuous. A
 * change made to the same property elsewhere is therefore pulled back to the target while the
 * component updates.
 */
#include "ui/controls/ToggleItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/time/TimeState.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(ToggleItem, engine::Behaviour, "ToggleItem") {
    c.field("itemType", &ToggleItem::itemType);
    c.field("showSpeed", &ToggleItem::showSpeed);
    c.field("hideSpeed", &ToggleItem::hideSpeed);
    c.field("inShowing", &ToggleItem::inShowing);
    c.method("ToggleInverse", static_cast<void (ToggleItem::*)()>(&ToggleItem::ToggleInverse));
    c.method("SetToShowValue", &ToggleItem::SetToShowValue);
    c.method("SetToHideValue", &ToggleItem::SetToHideValue);
    c.method("GetShowValue", &ToggleItem::GetShowValue);
    c.method("GetHideValue", &ToggleItem::GetHideValue);
}

namespace {
// Besides being the fallback value, zero marks the rotation cache as empty in nowValue.
const engine::Vector3 kZero{0, 0, 0};
}

void ToggleItem::Toggle(bool flag, bool withoutTween) {
    inShowing = flag;
    FreshItem(withoutTween);
}

void ToggleItem::ToggleInverse(bool withoutTween) {
    inShowing = !inShowing;
    FreshItem(withoutTween);
}

void ToggleItem::SetToShowValue() {
    inShowing = true;
    FreshItem(true);
}

void ToggleItem::SetToHideValue() {
    inShowing = false;
    FreshItem(true);
}

// Both store what nowValue returns, so during play a rotation comes from the cache when that is
// not zero.
void ToggleItem::GetShowValue() { showValue = nowValue(); }
void ToggleItem::GetHideValue() { hideValue = nowValue(); }

engine::RectTransform* ToggleItem::tweenItemRectRoot() {
    // The cast is repeated until it succeeds, then its result is kept, so tweenItemRoot should be
    // set before the first use.
    if (!_tweenItemRectRoot && tweenItemRoot)
        _tweenItemRectRoot = dynamic_cast<engine::RectTransform*>(tweenItemRoot.get());
    return _tweenItemRectRoot.get();
}

engine::Vector3 ToggleItem::nowValue() {
    engine::Transform* root = tweenItemRoot.get();
    if (!root) {
        _cacheValue = kZero;
        return _cacheValue;
    }
    switch (itemType) {
    case ItemType::AnchoredPosition3D: {
        engine::RectTransform* rect = tweenItemRectRoot();
        _cacheValue = rect ? rect->anchored_position_3d() : root->local_position();
        break;
    }
    case ItemType::Position: _cacheValue = root->position(); break;
    case ItemType::EulerAngle:
    case ItemType::LocalEulerAngle:
        // A transform may return an equal angle in another form, such as 330 for a written -30,
        // and a step from there would turn the wrong way round. During play the last written
        // angles are used instead; a zero cache falls through to the transform, which also
        // supplies the first value.
        if (engine::application().is_playing && _cacheValue != kZero) return _cacheValue;
        _cacheValue = itemType == ItemType::EulerAngle ? root->euler_angles() : root->local_euler_angles();
        break;
    case ItemType::LocalPosition: _cacheValue = root->local_position(); break;
    case ItemType::LocalScale: _cacheValue = root->local_scale(); break;
    default:
        _cacheValue = kZero;
        engine::log_info("Unknow Type");
        break;
    }
    return _cacheValue;
}

void ToggleItem::set_nowValue(const engine::Vector3& value) {
    engine::Transform* root = tweenItemRoot.get();
    if (!root) return;
    // Stored before the write so that the next rotation step starts from exactly this value.
    _cacheValue = value;
    switch (itemType) {
    case ItemType::AnchoredPosition3D:
        if (engine::RectTransform* rect = tweenItemRectRoot()) rect->set_anchored_position_3d(value);
        else root->set_local_position(value);
        break;
    case ItemType::Position: root->set_position(value); break;
    case ItemType::EulerAngle: root->set_euler_angles(value); break;
    case ItemType::LocalPosition: root->set_local_position(value); break;
    case ItemType::LocalEulerAngle: root->set_local_euler_angles(value); break;
    case ItemType::LocalScale: root->set_local_scale(value); break;
    default: engine::log_info("Unknow Type", game_object()); break;
    }
}

void ToggleItem::FreshItem(bool withoutTween) {
    // Outside play no frames carry the motion on, so the target is written directly.
    if (withoutTween || !engine::application().is_playing) {
        set_nowValue(targetValue());
        return;
    }
    // At speed 500 and a frame of 0.02 s the step is 10 units: a move from 0 to 25 goes through 10
    // and 20 and then stops at 25.
    const float step = targetSpeed() * engine::Time::unscaled_delta_time();
    set_nowValue(engine::math::move_towards(nowValue(), targetValue(), step));
}

void ToggleItem::update() { FreshItem(false); }

void ToggleItem::Toggle(const std::vector<engine::Ref<ToggleItem>>& list, bool flag, bool withoutTween) {
    if (list.empty()) return;
    // Walks a copy, so the loop stays valid if the caller's list changes during the calls.
    for (const auto& item : std::vector<engine::Ref<ToggleItem>>(list)) ToggleItemState(item.get(), flag, withoutTween);
}

void ToggleItem::Toggle(std::initializer_list<ToggleItem*> list, bool flag, bool withoutTween) {
    for (ToggleItem* item : list) ToggleItemState(item, flag, withoutTween);
}

void ToggleItem::ToggleItemState(ToggleItem* item, bool flag, bool withoutTween) {
    if (!item) return;
    item->inShowing = flag;
    item->FreshItem(withoutTween);
}

bool ToggleItem::InActioning(ToggleItem* item, float epsilonValue) {
    if (!item) return false;
    return engine::math::distance(item->nowValue(), item->targetValue()) < epsilonValue;
}

/*
 * Runs a reward text through chained tweens, each stage started by the end of the one before:
 * rise, flight, fade. The stages share the copy through _targetObj, and the callbacks test their
 * reference to the component first, as it may be gone by then.
 */
#include "garage/FlyingMoney.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/images/FinalPosition.h"

ENGINE_CLASS(FlyingMoney, engine::Behaviour, "FlyingMoney") {
    c.field("animTime", &FlyingMoney::animTime);
    c.field("moveUpDistance", &FlyingMoney::moveUpDistance);
    c.method("PlayAnim", &FlyingMoney::PlayAnim);
}

void FlyingMoney::PlayAnim() {
    if (!targetText) return;
    engine::Transform* source = targetText.get();
    engine::GameObject* go = engine::instantiate(*source->game_object());
    go->set_active(true);
    engine::Transform* copy = go->transform();
    copy->set_position(source->position());
    copy->set_rotation(source->rotation());
    copy->set_parent(source->parent(), true);
    copy->set_local_scale({1, 1, 1});
    _targetObj = copy;
    engine::Ref<FlyingMoney> self(this);
    // With the default values the rise takes 2.0 * 0.4 = 0.8 s, the flight 2.0 * (1 - 0.4 - 0.1) =
    // 1.0 s and a fade on an existing group 0.2 s.
    engine::tween::move_y(copy, copy->position().y + moveUpDistance, animTime * moveUpTimePecent)
        .set_update(true)
        .on_complete([self] {
            if (self) self->Fly();
        });
}

void FlyingMoney::Fly() {
    if (!_targetObj) return;
    FinalPosition* anchor = nullptr;
    // The loop has no break, so the last live anchor in the list wins.
    for (const auto& p : FinalPosition::positionList)
        if (p) anchor = p.get();
    if (!anchor) {
        Fade();
        return;
    }
    _targetObj->set_parent(anchor->transform(), true);
    engine::Ref<FlyingMoney> self(this);
    engine::tween::move(_targetObj.get(), anchor->transform()->position(),
                        animTime * (1.0f - moveUpTimePecent - disappearTimepesent))
        .set_ease(loopType)
        .set_update(true)
        .on_complete([self] {
            if (self) self->Fade();
        });
}

void FlyingMoney::Fade() {
    if (!_targetObj) return;
    engine::GameObject* go = _targetObj->game_object();
    auto* group = go->get_component<engine::CanvasGroup>();
    float time = animTime * disappearTimepesent;
    // A copy without its own group fades over a fixed tenth of animTime, whatever
    // disappearTimepesent says.
    if (!group) {
        group = go->add_component<engine::CanvasGroup>();
        time = animTime * 0.1f;
    }
    // The fade holds its own reference: by its end _targetObj may name a newer copy, which must
    // not be destroyed.
    engine::Ref<engine::Transform> copy = _targetObj;
    engine::tween::fade(group, 0.0f, time).set_update(true).on_complete([copy] {
        if (copy) engine::destroy(copy->game_object());
    });
}

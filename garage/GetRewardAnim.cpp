/*
 * Plays a reward text as a chain of tweens on a throwaway copy, each step started by the end of
 * the one before. PlayAnim makes the copy and counts it in flying_; fade_out destroys it and
 * reports back through FlightEnded. PlayRewardAnim runs the caller's action from a separate timer,
 * not from the chain.
 */
#include "garage/GetRewardAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

ENGINE_CLASS(GetRewardAnim, engine::Behaviour, "GetRewardAnim") {
    c.field("animTime", &GetRewardAnim::animTime);
    c.field("moveUpDistance", &GetRewardAnim::moveUpDistance);
    c.field("playAnim2", &GetRewardAnim::playAnim2);
    c.method("PlayAnim", &GetRewardAnim::PlayAnim);
}

namespace {
using engine::Ref;
using engine::Transform;

// Adds a CanvasGroup when the copy has none, since the fade works on one. The copy and anim are
// tested separately at the end because either may be gone by then.
void fade_out(Ref<GetRewardAnim> anim, Ref<Transform> copy, float time) {
    if (!copy) return;
    auto* group = copy->game_object()->get_component<engine::CanvasGroup>();
    if (!group) group = copy->game_object()->add_component<engine::CanvasGroup>();
    engine::tween::fade(group, 0.0f, time).set_update(true).on_complete([anim, copy] {
        if (copy) engine::destroy(copy->game_object());
        if (anim) anim->FlightEnded();
    });
}
} // namespace

void GetRewardAnim::PlayAnim() {
    if (!targetText) return;
    Transform* source = targetText.get();
    engine::GameObject* go = engine::instantiate(*source->game_object(), source->parent(), false);
    go->set_active(true);
    Transform* copy = go->transform();
    copy->set_position(source->position());
    copy->set_rotation(source->rotation());
    copy->set_local_scale({1, 1, 1});
    ++flying_;
    Ref<GetRewardAnim> self(this);
    Ref<Transform> c(copy);
    // The parts add up to animTime: 2 s with shares 0.5 and 0.1 gives a rise of 1 s, a flight of
    // 0.8 s and a fade of 0.2 s. Shares above 1 together would make fly negative.
    const float rise = animTime * moveUpTimePecent;
    const float fly = animTime * (1.0f - moveUpTimePecent - disappearTimepesent);
    const float fade = animTime * disappearTimepesent;
    const bool toAnchor = playAnim2;
    const auto type = finalPositionType;
    const auto ease = loopType;
    engine::tween::move_y(copy, copy->position().y + moveUpDistance, rise).set_update(true).on_complete(
        [self, c, fly, fade, toAnchor, type, ease] {
            if (!c) return;
            // Looked up only when the rise ends. Without an anchor the copy fades where it is,
            // after 1.2 s in all with the default values.
            FinalPosition* anchor = toAnchor ? FinalPosition::GetFinalPosition(type) : nullptr;
            if (!anchor) {
                fade_out(self, c, fade);
                return;
            }
            c->set_parent(anchor->transform(), true);
            engine::tween::move(c.get(), anchor->transform()->position(), fly)
                .set_ease(ease)
                .set_update(true)
                .on_complete([self, c, fade] { fade_out(self, c, fade); });
        });
}

void GetRewardAnim::PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                                   std::function<void()> action) {
    PlayRewardAnim("+" + std::to_string(count), rewardValueText, anim, std::move(action));
}

void GetRewardAnim::PlayRewardAnim(const std::string& info, engine::Text* rewardValueText, GetRewardAnim* anim,
                                   std::function<void()> action) {
    if (!anim) {
        InvokeAction(action);
        return;
    }
    if (rewardValueText) rewardValueText->set_text(info);
    // Comes after the text is set, because PlayAnim clones the template as it stands at this
    // moment.
    anim->PlayAnim();
    engine::tween::delayed_call(anim->animTime, [action] { InvokeAction(action); }, true);
}

/*
 * Each update shows one of two objects by the readiness of the more-games list and, while the
 * ready one is active, runs a timer that starts the frame animation. The end of the animation
 * starts the shake tween and the next wait.
 */
#include "services/promotion/MoreGameAnimation.h"

#include "engine/time/TimeState.h"
#include "services/promotion/PromotDetailFillItem.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "ui/tween/UITween.h"

namespace Quenvo {

ENGINE_CLASS(MoreGameAnimation, engine::Behaviour, "MoreGameAnimation") {
    c.method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
}

namespace {
bool list_ready() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    return list && list->FreshReadyToShow();
}
} // namespace

void MoreGameAnimation::update() {
    const bool ready = list_ready();
    PromotDetailFillItem::SetActive(hasObject.get(), ready);
    PromotDetailFillItem::SetActive(noObject.get(), !ready);
    if (!hasObject || !hasObject->active_self()) return;
    timer += engine::Time::unscaled_delta_time();
    // The timer keeps growing during the animation, so `isPlaying` prevents a second start. It
    // restarts from 0 at the end: a 3 second wait and a 1 second animation give about 4 seconds
    // between starts.
    if (!isPlaying && timer > timeDuration) {
        isPlaying = true;
        engine::Ref<MoreGameAnimation> self(this);
        if (yoAnimation)
            yoAnimation->PlayOnce([self] {
                if (self) self->EndPlayAnimation();
            });
        else
            EndPlayAnimation();
    }
}

void MoreGameAnimation::EndPlayAnimation() {
    timer = 0;
    isPlaying = false;
    ++shakes;
    UITween::ShowTween(uitweenname);
}

} // namespace Quenvo

/*
 * Moves the button's scale each frame towards a target made of the breathing value and the press.
 * The pointer handlers just set clickDir, and update turns it into motion.
 */
#include "services/ads/WatchAdGetRewardButtonEffect.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(WatchAdGetRewardButtonEffect, engine::Behaviour, "WatchAdGetRewardButtonEffect") {
    c.field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect);
    c.field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate);
    c.field("animteValue", &WatchAdGetRewardButtonEffect::animteValue);
    c.field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue);
    c.field("nowValue", &WatchAdGetRewardButtonEffect::nowValue);
    c.field("nowDir", &WatchAdGetRewardButtonEffect::nowDir);
    c.field("clickDir", &WatchAdGetRewardButtonEffect::clickDir);
}

void WatchAdGetRewardButtonEffect::update() {
    const float dt = engine::Time::delta_time();
    // At nowValue 1.05 with clickvalue 0.1, a press gives a target of 1.155.
    const float target = nowValue * (1 + clickvalue * static_cast<float>(clickDir));
    engine::Transform* t = transform();
    // Moves by at most dt, so a press or release eases in; it comes before the IsAnimate test so
    // that still buttons respond too.
    t->set_local_scale(engine::math::move_towards(t->local_scale(), engine::Vector3(target, target, target), dt));
    if (!IsAnimate) return;
    nowValue += dt * static_cast<float>(nowDir) * 0.2f;
    // The direction is assigned, not negated, so an overshoot lasting several frames cannot flip
    // it back and forth. At 0.2 per second, a range of 0.1 takes about half a second each way.
    if (nowValue > 1 + animteValue) nowDir = -1;
    if (nowValue < 1) nowDir = 1;
}

void WatchAdGetRewardButtonEffect::on_pointer_down(engine::PointerEventData&) {
    if (clickEffect) clickDir = 1;
}

void WatchAdGetRewardButtonEffect::on_pointer_up(engine::PointerEventData&) {
    if (clickEffect) clickDir = 0;
}

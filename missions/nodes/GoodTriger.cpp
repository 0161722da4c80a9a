/*
 * Keeps a running cargo count from trigger events. The count changes before "GoodChange" is
 * posted, so a listener that reads totleGoods from the sender sees the new number.
 */
#include "missions/nodes/GoodTriger.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"

ENGINE_CLASS(GoodTriger, engine::Behaviour, "GoodTriger") { c.field("totleGoods", &GoodTriger::totleGoods); }

namespace {
// The exact name of the collider's own object decides; a parent called "good" does not count.
bool IsGood(engine::Collider* other) { return other && other->game_object()->name() == "good"; }
} // namespace

void GoodTriger::start() {
    for (const engine::Ref<engine::Transform>& good : goods)
        if (good) good->set_parent(nullptr, true);
}

void GoodTriger::on_trigger_enter(engine::Collider* other) {
    if (!IsGood(other)) return;
    totleGoods += 1;
    engine::notifications().post("GoodChange", this);
}

void GoodTriger::on_trigger_exit(engine::Collider* other) {
    if (!IsGood(other)) return;
    totleGoods -= 1;
    engine::notifications().post("GoodChange", this);
}

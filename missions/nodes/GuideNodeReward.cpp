/*
 * Pays out a waypoint once: BusEnter filters the collider, checks that the step on this object is
 * running, spends doOnce, and then runs effect, payment, message and sound in that order. It reads
 * the step's isActive, so the call belongs before the step completes.
 */
#include "missions/nodes/GuideNodeReward.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "missions/nodes/MissionNode.h"

ENGINE_CLASS(GuideNodeReward, engine::Behaviour, "GuideNodeReward") {
    c.field("eatSound", &GuideNodeReward::eatSound);
    c.field("EnterSendMassage", &GuideNodeReward::EnterSendMassage);
    c.field("useRotate", &GuideNodeReward::useRotate);
    c.field("useArrow", &GuideNodeReward::useArrow);
    c.field("rewardCoin", &GuideNodeReward::rewardCoin);
    c.field("doOnce", &GuideNodeReward::doOnce);
    c.method("SendEnterMessage", &GuideNodeReward::SendEnterMessage);
}

void GuideNodeReward::BusEnter(engine::Collider* collider) {
    if (!collider) return;
    engine::Transform* root = collider->transform()->root();
    if (!root || root->name() == "NPC" || collider->game_object()->name() != "ParkCube") return;
    auto* node = get_component<MissionNode>();
    if (!node || !node->isActive) return;
    engine::log_info("ParkCube]]]]]]]", this);
    if (!doOnce) return;
    engine::log_info("doOnce]]]]]]]", this);
    // Spent before anything is paid, so a message receiver that leads back here finds it already
    // false.
    doOnce = false;
    if (eatEffect) engine::instantiate(*eatEffect, transform()->position(), transform()->rotation());
    // Must be set before SendEnterMessage, which passes it on as the argument.
    playerObj = root->game_object();
    {
        // The block ends the reason's lifetime right after the payment, before the message and
        // sound run.
        MoneyReason reason("waypoint");
        Main::AdjustMoney(rewardCoin, false);
    }
    SendEnterMessage();
    engine::AudioManager::play_sound(eatSound);
}

void GuideNodeReward::SendEnterMessage() {
    if (EnterSendMassage.empty()) return;
    game_object()->send_message_upwards(EnterSendMassage, playerObj.get());
}

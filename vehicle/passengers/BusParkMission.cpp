/*
 * Thins out a passenger group at the start, then polls until nobody in it is active and ends the
 * stop once.
 */
#include "vehicle/passengers/BusParkMission.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "ui/tween/UITween.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PathInfo.h"

ENGINE_CLASS(BusParkMission, engine::Behaviour, "BusParkMission") {
    c.field("detect", &BusParkMission::detect);
    c.method("ParkOK", &BusParkMission::ParkOK);
    c.method("NextPeople", &BusParkMission::NextPeople);
}

void BusParkMission::start() {
    const int count = engine::Engine::current().random().range(3, 5);
    for (int i = 0; i < count && !list.empty(); ++i) {
        const int k = passengers::UniformPick(static_cast<int>(list.size()));
        // The entry leaves the list right after its object is destroyed, so no passenger is picked
        // twice; a short list ends the loop early.
        if (list[static_cast<std::size_t>(k)]) engine::destroy(list[static_cast<std::size_t>(k)]->game_object());
        list.erase(list.begin() + k);
    }
}

void BusParkMission::update() {
    if (!detect) return;
    // An empty list, or one holding only dead references, passes this check too, so detect alone
    // then completes the stop.
    for (auto& p : list)
        if (p && p->game_object()->active_self()) return;
    if (engine::Transform* parent = transform()->parent()) engine::destroy(parent->game_object());
    UITween::HideTween("OpenBusDoor2");
    engine::notifications().post("BusPeopleGoInOver", this);
    // Cleared so that the notification is posted only once.
    detect = false;
}

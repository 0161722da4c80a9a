/*
 * Makes a random number of the stop's waiting passengers wave when the player enters the trigger.
 * A wave clears HandUpFlag and a player collider leaving sets it again, so more colliders of the
 * same bus entering in between cause no second wave.
 */
#include "vehicle/passengers/HandUP.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/GetOnBusNode.h"

ENGINE_CLASS(HandUP, engine::Behaviour, "HandUP") { c.field("HandUpFlag", &HandUP::HandUpFlag); }

namespace {
bool IsPlayer(engine::Collider* other) {
    if (!other) return false;
    engine::Transform* root = other->transform()->root();
    // The tag may sit on the collider's own object or on its root, so a collider on a child part
    // also counts.
    return other->game_object()->compare_tag("Player") || (root && root->game_object()->compare_tag("Player"));
}
} // namespace

void HandUP::on_trigger_enter(engine::Collider* other) {
    if (!HandUpFlag || !IsPlayer(other)) return;
    person.clear();
    if (getOnBusNode)
        for (auto& p : getOnBusNode->getInList)
            if (p) person.push_back(p);
    // Returning here leaves HandUpFlag set, so a later entry can still trigger a wave.
    if (person.empty()) return;
    // From one to all of them.
    aa = engine::Engine::current().random().range(1, static_cast<int>(person.size()) + 1);
    // Waving follows list order: with aa = 2 and five passengers, the first two wave.
    for (int i = 0; i < aa; ++i) person[static_cast<std::size_t>(i)]->HandUp();
    HandUpFlag = false;
}

void HandUP::on_trigger_exit(engine::Collider* other) {
    if (IsPlayer(other)) HandUpFlag = true;
}

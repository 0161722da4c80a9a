/*
 * Moves crates between a dock and a bus when a parking bay reports completion. ParkComplete
 * filters the notification by sender and distance, finds the bus through the bay's target and runs
 * Load or Unload. Crates pass between two lists, the dock's own and the goods of the hold on the
 * bus. BusHold makes that hold on demand at the first loading, while Unload and OnRack only look
 * it up by its child name.
 */
#include "content/templates/CargoDock.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/notify/Notification.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/nodes/GoodTriger.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"

namespace content {

ENGINE_CLASS(CargoDock, engine::Behaviour, "CargoDock") {
    c.field("loads", &CargoDock::loads);
    c.field("reach", &CargoDock::reach);
    // The same name is given to add_observer in awake, so the two strings must stay equal.
    c.method("ParkComplete", &CargoDock::ParkComplete);
}

namespace {

using engine::Vector3;

constexpr const char* kRack = "CargoRack";
constexpr float kRackHeight = 2.0f;

engine::BoxCollider* ContactBox(engine::GameObject& bus) {
    engine::Transform* cube = bus.transform()->find("ParkCube");
    return cube ? cube->game_object()->get_component<engine::BoxCollider>() : nullptr;
}

// The places of up to six crates on a rack of the given length, in the rack's frame (its floor at 0).
Vector3 RackSlot(int i, float length) {
    // Rows are 2 apart from a length of 8 up and closer on shorter roofs: a length of 5 gives a
    // step of 1. Even slots go to one side and odd ones to the other, so slot 3 of that roof is at
    // x 0.55, z 0, and slot 5 at x 0.55, z 1.
    const float step = std::fmin(2.0f, (length - 2.0f) / 3.0f);
    return {i % 2 ? 0.55f : -0.55f, 0.5f, (static_cast<float>(i / 2) - 1.0f) * step};
}

void Place(engine::Transform& crate, const Vector3& at, const engine::Quaternion& rotation, const Vector3& velocity) {
    crate.set_position(at);
    crate.set_rotation(rotation);
    // Both velocities are overwritten, so no motion from before the move carries over; a crate
    // without a body is just moved.
    if (auto* body = crate.game_object()->get_component<engine::Rigidbody>()) {
        body->set_velocity(velocity);
        body->set_angular_velocity({0, 0, 0});
    }
}

} // namespace

void CargoDock::awake() { engine::notifications().add_observer(this, "ParkComplete"); }

void CargoDock::on_destroy() { engine::notifications().remove_observer(this); }

void CargoDock::ParkComplete(const engine::Notification& notification) {
    auto* bay = notification.sender_as<ParkArea>();
    if (!bay || !bay->center || !bay->center->target) return;
    // Each dock hears each completed bay, so distance picks the one that answers. A bay exactly at
    // the limit still counts.
    if (engine::math::distance(bay->transform()->position(), transform()->position()) > reach) return;
    // The bay's target is a child of the bus, so its parent is the object that carries the rack.
    engine::Transform* bus = bay->center->target->parent();
    if (!bus) return;
    if (loads) Load(*bus->game_object());
    else Unload(*bus->game_object());
}

GoodTriger* CargoDock::BusHold(engine::GameObject& bus) {
    // A rack from an earlier loading is reused, together with the crates its hold already lists.
    if (engine::Transform* rack = bus.transform()->find(kRack))
        return rack->game_object()->get_component<GoodTriger>();
    engine::BoxCollider* cube = ContactBox(bus);
    if (!cube) {
        engine::log_error("The bus has no contact box \"ParkCube\" to carry cargo on", &bus);
        return nullptr;
    }
    // A volume standing on the roof, as wide and long as the roof.
    const Vector3 size = cube->size();
    // The top face of the contact box in the bus's frame: a local height of 1, a centre at 0.5 and
    // a size of 3 give 1 + 0.5 + 1.5 = 3. The cube's own rotation and scale do not enter the sum.
    const Vector3 roof = cube->transform()->local_position() + cube->center() + Vector3(0, size.y * 0.5f, 0);
    engine::GameObject* rack = engine::GameObject::create(kRack, bus.transform());
    // Kept inactive until the collider is a trigger of its final size, so the rack does not go
    // live half built.
    rack->set_active(false);
    rack->transform()->set_local_position(roof);
    auto* hold = rack->add_component<GoodTriger>();
    auto* volume = rack->add_component<engine::BoxCollider>();
    volume->set_is_trigger(true);
    volume->set_size({size.x, kRackHeight, size.z});
    // Raised by half its height, the volume spans 0 to 2 above the roof, which puts its floor at
    // the 0 that RackSlot counts from.
    volume->set_center({0, kRackHeight * 0.5f, 0});
    rack->set_active(true);
    return hold;
}

bool CargoDock::OnRack(engine::GameObject& bus, const engine::Transform& crate) {
    engine::Transform* rack = bus.transform()->find(kRack);
    auto* volume = rack ? rack->game_object()->get_component<engine::BoxCollider>() : nullptr;
    if (!volume) return false;
    // Tested in the rack's frame, so the bus's heading and slope do not matter. Only the crate's
    // position counts, not its extent: one placed at height 0.5 gives 0.5 - 1 = -0.5, within the
    // half height of 1.
    const Vector3 local = rack->inverse_transform_point(crate.position()) - volume->center();
    const Vector3 half = volume->size() * 0.5f;
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

void CargoDock::Load(engine::GameObject& bus) {
    GoodTriger* hold = BusHold(bus);
    if (!hold) return;
    engine::Transform* rack = hold->transform();
    const float length = hold->game_object()->get_component<engine::BoxCollider>()->size().z;
    // Crates start with the bus's speed; at rest on a moving bus they would slide off backwards.
    const Vector3 velocity =
        bus.get_component<engine::Rigidbody>() ? bus.get_component<engine::Rigidbody>()->velocity() : Vector3(0, 0, 0);
    int loaded = 0;
    for (const engine::Ref<engine::Transform>& crate : crates) {
        if (!crate) continue;
        // Counting from the goods already held keeps new crates off occupied places: with four
        // aboard, only slots 4 and 5 are left.
        const int slot = static_cast<int>(hold->goods.size());
        if (slot >= 6) break;
        Place(*crate, rack->transform_point(RackSlot(slot, length)), rack->rotation(), velocity);
        hold->goods.push_back(crate);
        ++loaded;
    }
    crates.clear();
    engine::report_event("cargo " + std::to_string(loaded) + " crates loaded on the bus at " + game_object()->name());
}

void CargoDock::Unload(engine::GameObject& bus) {
    engine::Transform* rack = bus.transform()->find(kRack);
    GoodTriger* hold = rack ? rack->game_object()->get_component<GoodTriger>() : nullptr;
    if (!hold) return;
    std::vector<engine::Ref<engine::Transform>> still;
    // Counts only the crates set down here, so lost ones leave no gap in the stack. The fourth has
    // index 3 and lands at x 0.9, z 0.9 in the dock's frame.
    int unloaded = 0;
    for (const engine::Ref<engine::Transform>& crate : hold->goods) {
        if (!crate) continue;
        if (!OnRack(bus, *crate)) continue;  // thrown off on the way: it stays where it lies
        // Stacked in two rows on the dock's pavement.
        const Vector3 at = transform()->transform_point(
            {static_cast<float>(unloaded % 2) * 1.8f - 0.9f, 0.8f, static_cast<float>(unloaded / 2) * 1.8f - 0.9f});
        Place(*crate, at, transform()->rotation(), {0, 0, 0});
        crates.push_back(crate);
        ++unloaded;
    }
    // Crates thrown off on the way leave the list too, so the next loading starts again at slot 0.
    hold->goods.clear();
    engine::report_event("cargo " + std::to_string(unloaded) + " crates unloaded at " + game_object()->name());
}

} // namespace content

/*
 * Each update finds the listed point closest to the vehicle and moves one marker onto it, unless
 * that point is among the recently reached ones. A TriggerCheckPoint notification excludes the
 * marked point, adds one to the count, destroys the marker and searches again at once, so a new
 * marker can appear within the same call. The exclusion list and markedPoint_ carry the state from
 * one trigger to the next.
 */
#include "missions/rule/FreeModeCheckPointManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(FreeModeCheckPointManager, engine::Behaviour, "FreeModeCheckPointManager") {
    c.field("triggerInCount", &FreeModeCheckPointManager::triggerInCount);
    c.field("checkConflictCount", &FreeModeCheckPointManager::checkConflictCount);
    c.method("TriggerCheckPoint", &FreeModeCheckPointManager::TriggerCheckPoint);
    c.method("SearchNearstPoint", static_cast<void (FreeModeCheckPointManager::*)()>(
                                      &FreeModeCheckPointManager::SearchNearstPoint));
    c.method("GetAllPointPosition", &FreeModeCheckPointManager::GetAllPointPosition);
}

engine::Ref<FreeModeCheckPointManager> FreeModeCheckPointManager::single;

namespace {
engine::StaticReset reset_manager([] { FreeModeCheckPointManager::single = nullptr; });
} // namespace

void FreeModeCheckPointManager::start() {
    single = this;
    // A count of zero or less becomes 1, so at least the point just reached stays excluded.
    if (checkConflictCount <= 0) checkConflictCount = 1;
    engine::notifications().add_observer(this, "TriggerCheckPoint");
}

void FreeModeCheckPointManager::update() {
    // The vehicle is looked up on each update until the rule has one; after that the stored
    // reference is used.
    if (!player)
        if (CarParkGameRule* rule = CarParkGameRule::single.get(); rule && rule->userCar)
            player = rule->userCar->game_object();
    SearchNearstPoint();
}

void FreeModeCheckPointManager::SearchNearstPoint() {
    if (!player) {
        currentNearstPoint = nullptr;
        return;
    }
    currentNearstPoint = SearchNearstPoint(player->transform()->position());
    CreateNearstCheckPoint(currentNearstPoint.get());
}

engine::GameObject* FreeModeCheckPointManager::SearchNearstPoint(const engine::Vector3& position) const {
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<engine::GameObject>& point : allPointList) {
        if (!point) continue;
        const float d = engine::math::distance(point->transform()->position(), position);
        if (d < best) {
            best = d;
            nearest = point.get();
        }
    }
    return nearest;
}

bool FreeModeCheckPointManager::IsConflict(const engine::GameObject* point) const {
    return std::any_of(conflictPointPosition.begin(), conflictPointPosition.end(),
                       [&](const engine::Ref<engine::GameObject>& p) { return p.get() == point; });
}

void FreeModeCheckPointManager::CreateNearstCheckPoint(engine::GameObject* point) {
    // Returning before markedPoint_ changes keeps it matched to the place where the marker really
    // stands.
    if (!point || IsConflict(point)) return;
    if (!currentCheckPoint) {
        if (!freeModeCheckPointTemplate) return;
        currentCheckPoint = engine::instantiate(*freeModeCheckPointTemplate, transform());
        currentCheckPoint->set_active(true);
    }
    currentCheckPoint->transform()->set_position(point->transform()->position());
    markedPoint_ = point;
}

bool FreeModeCheckPointManager::AddToConflict(engine::GameObject* point) {
    if (IsConflict(point)) return false;
    conflictPointPosition.emplace_back(point);
    // With checkConflictCount 2, adding C to A and B makes three entries and drops A, leaving B
    // and C. The second test keeps a lone entry, the one just added, even for a count of 0.
    if (static_cast<int>(conflictPointPosition.size()) > checkConflictCount && conflictPointPosition.size() >= 2)
        conflictPointPosition.erase(conflictPointPosition.begin());
    return true;
}

void FreeModeCheckPointManager::TriggerCheckPoint(const engine::Notification& note) {
    (void)note;
    // The point under the marker is the one reached, even when the nearest
    // point has moved on to an excluded one while the marker stayed behind.
    engine::GameObject* reached = MarkedPoint();
    if (!reached) return;
    // An already excluded point is not counted twice, and its marker stays.
    if (!AddToConflict(reached)) return;
    triggerInCount += 1;
    engine::destroy(currentCheckPoint.get());
    // Cleared before the search below, so that CreateNearstCheckPoint makes a new marker instead
    // of moving the one being destroyed.
    currentCheckPoint = nullptr;
    markedPoint_ = nullptr;
    SearchNearstPoint();
}

void FreeModeCheckPointManager::GetAllPointPosition() {
    // Cleared before the parent is tested, so a missing parent leaves an empty list and not the
    // old one.
    allPointList.clear();
    if (!pointPositionParent) return;
    for (engine::Transform* child : pointPositionParent->transform()->children())
        allPointList.emplace_back(child->game_object());
}

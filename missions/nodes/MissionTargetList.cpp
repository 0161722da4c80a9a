/*
 * Finds the task record through the level rule on each call and edits one of its two lists,
 * comparing objects by pointer. Nothing is cached here, so a call works on the rule and record
 * that are current at that moment.
 */
#include "missions/nodes/MissionTargetList.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "world/minimap/MiniMapPoint.h"

namespace mission_targets {

namespace {
// The pointer leads into the record itself, so use it at once and do not keep it; null means there
// is no rule or no record.
std::vector<engine::Ref<engine::GameObject>>* List(bool other) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    InGameMission* record = rule ? rule->ingameMission.get() : nullptr;
    if (!record) return nullptr;
    return other ? &record->othertarget : &record->mainTarget;
}
} // namespace

void Add(engine::GameObject* target, bool isOther) {
    // Duplicates are not checked: an object added twice has two entries, which one Remove takes
    // out together.
    if (auto* list = List(isOther); list && target) list->emplace_back(target);
}

void Remove(engine::GameObject* target, bool isOther) {
    auto* list = List(isOther);
    if (!list) return;
    list->erase(std::remove_if(list->begin(), list->end(),
                               [&](const engine::Ref<engine::GameObject>& t) { return t.get() == target; }),
                list->end());
}

bool Has(engine::GameObject* target, bool isOther) {
    auto* list = List(isOther);
    return list && std::any_of(list->begin(), list->end(),
                               [&](const engine::Ref<engine::GameObject>& t) { return t.get() == target; });
}

void MarkOther(engine::GameObject* marker) {
    if (MiniMapPoint* point = marker ? marker->get_component<MiniMapPoint>() : nullptr) point->uiColor = kOtherColor;
}

} // namespace mission_targets

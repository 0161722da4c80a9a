/*
 * Groups enter through AddItem, and CheckItems goes over the list and switches their objects.
 * Either update or the UpdateCheck routine drives it, depending on isUseUpdate. Other code finds
 * the manager through one static reference, set in awake and cleared in on_destroy.
 * ResetTargetSpline is independent of the culling and only gives walkers new targets.
 */
#include "world/pedestrians/EnvirenmentNpcManager.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "world/pedestrians/EnvirenmentNpcItems.h"
#include "world/pedestrians/NpcPerson.h"

ENGINE_CLASS(EnvirenmentNpcManager, engine::Behaviour, "EnvirenmentNpcManager") {
    c.field("maxShowDistance", &EnvirenmentNpcManager::maxShowDistance);
    c.field("isUseUpdate", &EnvirenmentNpcManager::isUseUpdate);
    c.field("updateTime", &EnvirenmentNpcManager::updateTime);
    c.method("CheckItems", &EnvirenmentNpcManager::CheckItems);
    c.method("ResetTargetSpline", &EnvirenmentNpcManager::ResetTargetSpline);
}

engine::Ref<EnvirenmentNpcManager> EnvirenmentNpcManager::_instance;

namespace {
engine::StaticReset reset_manager([] { EnvirenmentNpcManager::_instance = nullptr; });
}

void EnvirenmentNpcManager::awake() { _instance = this; }

void EnvirenmentNpcManager::on_destroy() {
    // The comparison keeps a newer manager in place when an older one is destroyed after it.
    if (_instance.get() == this) _instance = nullptr;
}

void EnvirenmentNpcManager::start() {
    // The routine is started only here, so isUseUpdate has to be off by now for the timed check to
    // run.
    if (!isUseUpdate) start_routine(UpdateCheck());
}

void EnvirenmentNpcManager::update() {
    if (!isUseUpdate) return;
    if (!_instance) _instance = this;
    CheckItems();
}

engine::Routine EnvirenmentNpcManager::UpdateCheck() {
    while (is_active_and_enabled()) {
        CheckItems();
        co_await engine::WaitForSeconds{updateTime};
    }
}

void EnvirenmentNpcManager::AddItem(EnvirenmentNpcItems* item) {
    if (!item) return;
    for (const auto& listed : npcItemsList)
        if (listed.get() == item) return;
    if (!item->pivot) item->pivot = item->transform();
    npcItemsList.emplace_back(item);
}

void EnvirenmentNpcManager::CheckItems() {
    if (!targetCamera) targetCamera = engine::Camera::main();
    if (!targetPivot && targetCamera) targetPivot = targetCamera->transform();
    if (!targetPivot) return;
    const engine::Vector3 from = targetPivot->position();
    // The index moves on only past a live group: erasing shifts the next entry into slot i, and it
    // still has to be checked in this pass.
    for (std::size_t i = 0; i < npcItemsList.size();) {
        EnvirenmentNpcItems* group = npcItemsList[i].get();
        if (!group) {
            npcItemsList.erase(npcItemsList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform* pivot = group->pivot ? group->pivot.get() : group->transform();
        offset = from - pivot->position();
        // Height is dropped. A pivot 60 away in x, 80 in z and 50 in y counts as 100 away, which
        // is not below the default limit of 100, so its group is hidden.
        offset.y = 0;
        ToggleItems(group, engine::math::magnitude(offset) < maxShowDistance);
        ++i;
    }
}

void EnvirenmentNpcManager::ResetTargetSpline() {
    for (std::size_t i = 0; i < npcs.size() && i < splineLists.size(); ++i)
        if (npcs[i] && splineLists[i] && splineLists[i]->first_control_point())
            npcs[i]->targetSpline = splineLists[i]->first_control_point();
}

void EnvirenmentNpcManager::ToggleItems(EnvirenmentNpcItems* item, bool flag) {
    if (!item) return;
    for (const auto& go : item->items) ToggleItems(go.get(), flag);
}

void EnvirenmentNpcManager::ToggleItems(engine::GameObject* item, bool flag) {
    if (item && item->active_self() != flag) item->set_active(flag);
}

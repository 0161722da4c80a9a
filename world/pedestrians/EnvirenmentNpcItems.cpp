/*
 * Puts the group on the manager's list from start, because the manager publishes its instance in
 * its own awake.
 */
#include "world/pedestrians/EnvirenmentNpcItems.h"

#include "engine/core/ClassInfo.h"
#include "world/pedestrians/EnvirenmentNpcManager.h"

ENGINE_CLASS(EnvirenmentNpcItems, engine::Behaviour, "EnvirenmentNpcItems") {
    c.field("isAddToMangaer", &EnvirenmentNpcItems::isAddToMangaer);
    c.method("AddToItemsManager", &EnvirenmentNpcItems::AddToItemsManager);
}

void EnvirenmentNpcItems::start() {
    if (isAddToMangaer) AddToItemsManager();
}

void EnvirenmentNpcItems::AddToItemsManager() {
    // Repeated calls do no harm, since AddItem ignores a group that is already listed.
    if (EnvirenmentNpcManager* manager = EnvirenmentNpcManager::GetInstance()) manager->AddItem(this);
}

void EnvirenmentNpcItems::Reset() {
    pivot = transform();
    items.emplace_back(game_object());
}

/*
 * Rebuilds the show and hide lists from the buttons' present lock states on each check, then
 * switches the objects.
 */
#include "missions/selection/ModeUnlockStateItems.h"

#include <algorithm>

#include "garage/UnlockTypePanel.h"
#include "missions/selection/ModeSelectBaseButton.h"

ENGINE_CLASS(ModeUnlockStateItems, engine::Behaviour, "ModeUnlockStateItems") {
    c.method("CheckShowItems", &ModeUnlockStateItems::CheckShowItems);
}

void ModeUnlockStateItems::AddItem(Objects& showList, Objects& hideList, bool flag, const Objects& objects) {
    auto& into = flag ? showList : hideList;
    into.insert(into.end(), objects.begin(), objects.end());
}

void ModeUnlockStateItems::CullItems(Objects& all, const Objects& target) {
    for (const auto& o : target) {
        auto it = std::find_if(all.begin(), all.end(), [&](const auto& a) { return a.identity() == o.identity(); });
        if (it != all.end()) all.erase(it);
    }
}

void ModeUnlockStateItems::CheckShowItems() {
    showItems.clear();
    hideItems.clear();
    for (const auto& button : modeList) {
        if (!button) continue;
        const bool unlocked = button->isUnlock();
        // The two calls use opposite flags, so an unlocked mode's unlocked objects go to the show
        // list and its locked objects to the hide list.
        AddItem(showItems, hideItems, unlocked, button->hasUnLockStateItems);
        AddItem(showItems, hideItems, !unlocked, button->lockStateItems);
    }
    // Keeps an object wanted by one mode from being switched off and on again: hide {A, B} with
    // show {B} leaves hide {A}.
    CullItems(hideItems, showItems);
    UnlockTypePanel::ToggleOjectActive(hideItems, false);
    UnlockTypePanel::ToggleOjectActive(showItems, true);
}

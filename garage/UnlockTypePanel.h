#pragma once
// The unlock-way panel: bound to one unlock item, it shows the ways that item
// can be unlocked (coins, a rewarded advert) and, when the player completes
// one, takes a unit of the item's stock and calls back whoever bound it.
//
// It also holds the small static helpers the UI uses everywhere: switching an
// object on or off only when its state differs, and splitting items into a
// show list and a hide list.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class UnLockItemData;

class UnlockTypePanel : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockTypePanel)
public:
    UnlockTypePanel();
    UnlockTypePanel(const UnlockTypePanel&) = default;

    // The item the panel offers (an empty row until one is bound).
    std::shared_ptr<UnLockItemData> unLockItem;
    // Run after every success.
    engine::Event<> successAdditionAction;
    std::function<void()> successCallback;
    // The ways' looks: shown while the item is available / cover while it is not,
    // and each way's button and its disabled look.
    engine::Ref<engine::GameObject> unlockTypesRoot;
    engine::Ref<engine::GameObject> unlockTypeMaskRoot;
    engine::Ref<engine::GameObject> coinUnlockRoot;
    engine::Ref<engine::GameObject> coinUnlockMaskRoot;
    engine::Ref<engine::GameObject> watchUnlockRoot;
    engine::Ref<engine::GameObject> watchUnlockMaskRoot;

    // Sets an object (or a component's object) active or inactive, touching it
    // only when its own state differs; nothing for a missing object.
    static void ToggleOjectActive(engine::GameObject* object, bool flag);
    static void ToggleOjectActive(engine::Component* component, bool flag);
    // The same for every entry, in order; missing entries are skipped.
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool flag);

    // Appends every item to the show list when the flag is set, else to the hide list.
    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool flag) {
        auto& into = flag ? showList : hideList;
        into.insert(into.end(), items.begin(), items.end());
    }

    // Binds the item (a missing item keeps the current one) and the callback,
    // then shows the ways for the available flag.
    void SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> unlockSuccessCallback,
                       bool availableFlag = true);
    // Shows the ways the bound item's unlock type allows (every way for an
    // empty type): the buttons while available, their disabled looks otherwise.
    void SetUnlockType(bool availableFlag = true);
    void SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback);
    // The player unlocked the item through the panel: one unit of stock goes,
    // then the success callback and the additional success actions run.
    void UnlockSuccess();
};

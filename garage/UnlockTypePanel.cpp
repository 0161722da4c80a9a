#include "garage/UnlockTypePanel.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"

ENGINE_CLASS(UnlockTypePanel, engine::Behaviour, "UnlockTypePanel") {
    c.method("UnlockSuccess", &UnlockTypePanel::UnlockSuccess);
}

namespace {
// Whether an unlock-type key offers a way: an empty key offers every way.
bool way_available(const std::string& key, const char* way) {
    return key.empty() || key.find(way) != std::string::npos;
}
} // namespace

UnlockTypePanel::UnlockTypePanel() : unLockItem(std::make_shared<UnLockItemData>()) {}

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* object, bool flag) {
    if (object && object->alive() && object->active_self() != flag) object->set_active(flag);
}

void UnlockTypePanel::ToggleOjectActive(engine::Component* component, bool flag) {
    if (component && component->alive()) ToggleOjectActive(component->game_object(), flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool flag) {
    for (const auto& o : std::vector<engine::Ref<engine::GameObject>>(objects)) ToggleOjectActive(o.get(), flag);
}

void UnlockTypePanel::SetUnlockType(const std::shared_ptr<UnLockItemData>& item,
                                    std::function<void()> unlockSuccessCallback, bool availableFlag) {
    if (item) unLockItem = item;
    successCallback = std::move(unlockSuccessCallback);
    SetUnlockType(availableFlag);
}

void UnlockTypePanel::SetUnlockType(bool availableFlag) {
    std::string key;
    if (unLockItem && unLockItem->unlockType()) key = unLockItem->unlockType()->Key();
    ToggleOjectActive(unlockTypesRoot.get(), availableFlag);
    ToggleOjectActive(unlockTypeMaskRoot.get(), !availableFlag);
    const bool coin = way_available(key, "Coin");
    ToggleOjectActive(coinUnlockRoot.get(), availableFlag && coin);
    ToggleOjectActive(coinUnlockMaskRoot.get(), coin && !availableFlag);
    const bool advert = way_available(key, "WatchAd");
    ToggleOjectActive(watchUnlockRoot.get(), availableFlag && advert);
    ToggleOjectActive(watchUnlockMaskRoot.get(), advert && !availableFlag);
}

void UnlockTypePanel::SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback) {
    successCallback = std::move(unlockSuccessCallback);
}

void UnlockTypePanel::UnlockSuccess() {
    if (unLockItem && !unLockItem->Key().empty()) Main::SellUnlockItems(unLockItem);
    if (successCallback) {
        auto callback = successCallback;
        callback();
    } else {
        engine::log_error("Success Callback is null", this);
    }
    try {
        successAdditionAction.invoke();
    } catch (const std::exception& e) {
        engine::log_exception(e.what(), this);
    }
}

#pragma once
// An offer that unlocks every row of a list at once through its own
// unlock-way panel (whose item, set in the scene, holds the price and the
// ways). It is shown only while a row of its list is still locked, and looks
// again on every "PurchaseRewardEvent". After a success every row is
// unlocked, the success messages are posted in order, the offer hides and
// "PurchaseRewardEvent" follows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/notify/NotificationCenter.h"
#include "garage/UnlockTypePanel.h"
#include "services/analytics/AnalyticsEvent.h"

template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    engine::Ref<UnlockTypePanel> unlockTypePanel;
    std::vector<std::string> unlockSuccessMessages{std::string()};
    std::vector<std::shared_ptr<T>> allDatas;

    static bool HasLockItems(const std::vector<std::shared_ptr<T>>& rows) {
        for (const auto& row : rows)
            if (row && !row->isunlock()) return true;
        return false;
    }

    void SetDatas(std::vector<std::shared_ptr<T>> rows) {
        allDatas = std::move(rows);
        FreshState();
    }
    void PurchaseRewardEvent() { FreshState(); }
    void FreshState() {
        const bool show = IsInShowCondition();
        if (game_object()->active_self() != show) game_object()->set_active(show);
    }

    virtual void UnlockAllSuccess() {
        for (const auto& row : allDatas)
            if (row) SetItemUnlock(row);
        for (const auto& message : unlockSuccessMessages) engine::notifications().post(message, this);
        FreshState();
        engine::notifications().post("PurchaseRewardEvent", this);
    }
    virtual void SetItemUnlock(const std::shared_ptr<T>& row) { row->set_isunlock(true); }
    virtual bool IsInShowCondition() { return HasLockItems(allDatas); }

    void start() override {
        if (unlockTypePanel) {
            unlockTypePanel->UpdateCoinPriceText();
            unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
            engine::Ref<UnlockAllItems_Base> self(this);
            unlockTypePanel->SetUnlockSuccessCallback([self] {
                if (self) self->UnlockAllSuccess();
            });
        }
        engine::notifications().add_observer(this, "PurchaseRewardEvent");
    }
    void on_destroy() override { engine::notifications().remove_observer(this); }
};

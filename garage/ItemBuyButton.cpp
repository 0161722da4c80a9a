/*
 * Drives one cell of a vehicle, paint or wheel list. LoadData takes a row and draws it as owned or
 * locked; OnClick reports the cell to its list and, for a locked paint or wheel, sets up the
 * shared buy button with two callbacks. BuyYes takes coins first and WatchBuyOk does not, but both
 * unlock the item through WatchBuyOk. A vehicle is never bought here: its click only passes the
 * index to the list.
 */
#include "garage/ItemBuyButton.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "garage/ItemListCtrl.h"
#include "garage/NewUnlockItem.h"
#include "garage/UnlockTypePanel.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/window/GameWindowInterface.h"

ENGINE_CLASS(ItemBuyButton, engine::Behaviour, "ItemBuyButton") {
    c.field("nowIndex", &ItemBuyButton::nowIndex);
    c.method("OnClick", &ItemBuyButton::OnClick);
    c.method("BuyYes", &ItemBuyButton::BuyYes);
    c.method("WatchBuyOk", &ItemBuyButton::WatchBuyOk);
    c.method("GoShop", &ItemBuyButton::GoShop);
}

void ItemBuyButton::LoadData(const std::shared_ptr<ItemData>& row) {
    data = row;
    if (!data) return;
    if (data->isunlock()) SetUnLock();
    else SetLock();
}

void ItemBuyButton::SetUnLock() {
    if (!data) return;
    if (paintColor) {
        if (type == ItemType::paint) {
            paintColor->set_color(data->paintcolor());
        } else {
            paintColor->set_sprite(UnlockTypePanel::GetIcon("Icon/" + data->icon()));
            paintColor->set_color({1, 1, 1, 1});
        }
    }
    if (button) button->set_color({1, 1, 1, 1});
    if (carlock) carlock->set_enabled(false);
}

void ItemBuyButton::SetLock() {
    if (!data) return;
    if (paintColor) {
        if (type == ItemType::paint) {
            engine::Color c = data->paintcolor();
            // The row's own alpha is overridden so that a locked paint shows as a solid colour; an
            // owned one keeps its stored alpha.
            c.a = 1;
            paintColor->set_color(c);
        } else {
            paintColor->set_sprite(UnlockTypePanel::GetIcon("Icon/" + data->icon()));
        }
    }
    if (button) button->set_color({0.5f, 0.5f, 0.5f, 1});
    if (carlock) carlock->set_enabled(true);
    if (needmoney) needmoney->set_text(std::to_string(data->money()));
}

void ItemBuyButton::ChangeData() {
    // Replaces the row with what TryGetCustom returns for the same key; for other types nothing
    // happens.
    if (type == ItemType::paint && data) data = DataExtensions::TryGetCustom<ItemData>(data->Key());
}

void ItemBuyButton::OnClick() {
    // Runs before the null check, so a cell without a row is reported to the list as well.
    if (datalist) datalist->CheckSelect(this);
    if (!data) return;
    if (data->isunlock()) {
        if (type == ItemType::car && datalist && nowIndex != datalist->NowItemIndex) datalist->NowItemIndex = nowIndex;
        else ChangeData();
        if (buyUnlcokButton) buyUnlcokButton->HideButton();
        return;
    }
    if (type == ItemType::car) {
        if (datalist) datalist->NowItemIndex = nowIndex;
        return;
    }
    if (!buyUnlcokButton) return;
    // The buy button can be pressed after this cell is gone; the Ref lets the callbacks notice
    // that and do nothing.
    engine::Ref<ItemBuyButton> self(this);
    buyUnlcokButton->SetMoneyButton(
        std::to_string(data->money()),
        [self] {
            if (self) self->BuyYes();
        },
        [self] {
            if (self) self->WatchBuyOk();
        });
}

void ItemBuyButton::BuyYes() {
    auto user = Main::Sington()->GetUserData();
    if (!user || !data) return;
    // A price equal to the coins passes: 500 coins buy an item at 500, while 499 only open the
    // message.
    if (user->money() < data->money()) {
        InfoWindowsCtrl::AddInfo(button ? button->game_object() : game_object(),
                                 "Not enough cash!\nDo you wanna buy some?", "GoShop", false, "");
        return;
    }
    // The price and the unlock are saved as one.
    engine::Prefs::Transaction purchase(engine::prefs());
    {
        MoneyReason why(type == ItemType::wheel ? "wheel" : "paint");
        Main::PayMoeny(data->money(), false);
    }
    // Must stay within the lifetime of purchase, or the unlock would fall outside the payment's
    // transaction.
    WatchBuyOk();
}

void ItemBuyButton::WatchBuyOk() {
    if (!data) return;
    // No coins are taken here, so a caller that charges must do it first. The unlock and the
    // redraw come before ChangeData because that may put another row into data.
    data->set_isunlock(true);
    SetUnLock();
    ChangeData();
    if (buyUnlcokButton) buyUnlcokButton->HideButton();
    engine::AudioManager::play_sound("Buy");
}

void ItemBuyButton::GoShop() { GameWindowInterface::OpenWindow(GameWindow::Shop); }

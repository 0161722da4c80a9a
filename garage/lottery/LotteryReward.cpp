/*
 * Runs the lottery screen: it loads the rows, gives their records to the spinner and pays out the
 * prize a spin ends on. OnReward saves the counters and the prize in one preference transaction,
 * and only then touches buttons, tip and listeners. Cash is paid in two steps: the coins are saved
 * as waiting, and PayPendingCash moves them to the player's money when the tip's action runs or,
 * failing that, at the next start. After a prize the spinner gets the same records again, so that
 * its draw follows the new count and stock.
 */
#include "garage/lottery/LotteryReward.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/ItemTypeData.h"
#include "frame/data/LotteryData.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UnLockItemData.h"
#include "frame/sdk/SDKManager.h"
#include "garage/Garage.h"
#include "garage/ItemsTipW.h"
#include "garage/lottery/DailyLotteryReward.h"
#include "garage/lottery/LotteryBaseControl.h"
#include "garage/lottery/LotteryItemClaimDialog.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(LotteryReward, engine::Behaviour, "LotteryReward") {
    // StartAction is overloaded; the cast picks the form without arguments.
    c.method("StartAction", static_cast<void (LotteryReward::*)()>(&LotteryReward::StartAction));
    c.method("StartActionWithDelay", &LotteryReward::StartActionWithDelay);
    c.method("ShowLotteryButtonWithDelay", &LotteryReward::ShowLotteryButtonWithDelay);
    c.method("ToggleLotteryButton", &LotteryReward::ToggleLotteryButton);
    c.method("ToggleWatchAdButton", &LotteryReward::ToggleWatchAdButton);
    c.method("RefreshData", &LotteryReward::RefreshData);
    c.method("RemoveAdReward", &LotteryReward::RemoveAdReward);
    c.method("OnNoAd", &LotteryReward::OnNoAd);
    c.method("GetTestButtons", &LotteryReward::GetTestButtons);
    c.method("AddTestButtonEvnet", &LotteryReward::AddTestButtonEvnet);
}

namespace {
// The coins of a cash pack won whose tip is not closed yet.
constexpr const char* kPendingCash = "LotteryPendingCash";

// A prize without an item or item type has an empty kind, which matches none of the kinds OnReward
// tests for.
std::string kind_of(const LotteryBaseElement::ViewData& prize) {
    return prize.unLockItem && prize.unLockItem->itemType() ? prize.unLockItem->itemType()->Key() : std::string();
}

// Skips leading spaces and reads digits up to the first other character, so " 500 coins" gives
// 500. Text without a leading number, or a number too large for int, leaves the value at 0.
int whole_number(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ') ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}
} // namespace

void LotteryReward::start() {
    // Pays coins left from a session that ended before the tip was closed.
    PayPendingCash();
    RefreshData();
    // Comes last, so listeners find the records loaded and the spinner filled.
    additionInitAction.invoke();
}

void LotteryReward::LoadRows() {
    // A key whose row cannot be found is left out.
    for (const std::string& key : Main::Sington()->GetKeysBySchema("Lottery"))
        if (auto row = DataExtensions::TryGetCustom<LotteryData>(key)) datas.push_back(row);
}

void LotteryReward::RefreshData() {
    LoadRows();
    // Records are matched by key, so calling RefreshData again does not double a prize or reset
    // its weight.
    ViewData::CheckDatas(viewDatas, datas);
    if (lottery) lottery->SetDatas(viewDatas);
}

void LotteryReward::StartAction(int forceRewardIndex) {
    if (lottery) lottery->StartAction(forceRewardIndex);
}

void LotteryReward::StartActionWithDelay(float delayTime) {
    // The screen may be gone when the delay is over, so the call goes through a Ref that is
    // checked first.
    engine::Ref<LotteryReward> self(this);
    engine::tween::delayed_call(delayTime, [self] {
        if (self) self->StartAction();
    }, true).set_target(this);
}

void LotteryReward::ShowLotteryButtonWithDelay(float delayTime) {
    engine::Ref<LotteryReward> self(this);
    engine::tween::delayed_call(delayTime, [self] {
        if (self) self->ToggleLotteryButton(true);
    }, true).set_target(this);
}

void LotteryReward::ToggleLotteryButton(bool flag) {
    // The button belongs to the first free spin. OnReward marks that spin as used before it calls
    // this with true, so after a prize the call hides the button.
    if (lotteryButton) lotteryButton->game_object()->set_active(flag && !DailyLotteryReward::HasGetFirstFreeSpin());
}

void LotteryReward::ToggleWatchAdButton(bool) {
    if (watchaAdButton) watchaAdButton->set_active(true);
}

// Reads the waiting coins whatever type they were saved as, and never returns a negative amount.
// An unreadable, infinite or negative value counts as 0.
int LotteryReward::PendingCash() {
    const std::optional<engine::PrefValue> saved = engine::prefs().get(kPendingCash);
    if (!saved) return 0;
    double coins = 0;
    switch (saved->kind) {
    case engine::PrefValue::Kind::Int: coins = saved->i; break;
    case engine::PrefValue::Kind::Float: coins = saved->f; break;
    case engine::PrefValue::Kind::String:
        if (!engine::text::parse_double(saved->s, coins)) {
            engine::log_error(std::string("The lottery's waiting cash \"") + saved->s + "\" is not a number; it is dropped");
            return 0;
        }
        break;
    }
    // The finite test is needed for NaN, which would pass a plain comparison with 0.
    if (!std::isfinite(coins) || coins < 0) {
        engine::log_error("The lottery's waiting cash " + engine::text::to_text(coins) + " is below 0; it is dropped");
        return 0;
    }
    // The limit is applied before the cast, because casting a double outside the range of int is
    // undefined. A fraction is cut off: 99.9 becomes 99.
    const int whole = coins >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(coins);
    if (saved->kind != engine::PrefValue::Kind::Int)
        engine::log_warning("The lottery's waiting cash is saved as text or a fraction; it is read as " + std::to_string(whole));
    return whole;
}

// Adds in a wider type and stops at the largest int: 2147483000 + 1000 gives 2147483647, not a
// negative number. Only the upper end is checked, as OnReward passes no negative amounts.
int LotteryReward::SaturatedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

// Can be called repeatedly: the first call sets the saved amount to 0 and the next one returns
// early, so coins are paid once. Several unpaid wins are paid together.
void LotteryReward::PayPendingCash() {
    const std::optional<engine::PrefValue> saved = engine::prefs().get(kPendingCash);
    if (!saved || (saved->kind == engine::PrefValue::Kind::Int && saved->i == 0)) return;
    // Must be read before the amount is set to 0 below.
    const int pending = PendingCash();
    // Clearing the amount and paying it belong to one transaction; apart, an interruption between
    // them could lose the coins or pay them twice.
    engine::Prefs::Transaction group(engine::prefs());
    engine::prefs().set_int(kPendingCash, 0);
    // Reached with 0 when the saved value was unusable; it has just been replaced by a plain 0, so
    // it is not reported again.
    if (pending == 0) return;
    // A named variable, so that it is still alive while AdjustMoney runs.
    MoneyReason why("lottery prize");
    Main::AdjustMoney(pending, true);
}

void LotteryReward::OnReward(LotteryBaseElement* element) {
    if (!element || !element->data) {
        engine::log_error("LotteryReward: the spin ended on no prize", this);
        return;
    }
    // Holds its own share of the record, which stays valid even if the view is given another one
    // during the steps below.
    const std::shared_ptr<ViewData> r = element->data;
    const std::string kind = kind_of(*r);
    engine::log_info(element->class_info().name() + ":" + r->ToString());
    engine::report_event("lottery prize " + r->key + " " + kind + " " + (r->unLockItem ? r->unLockItem->info() : ""));
    const int cash = kind == "CashPack" && r->unLockItem ? whole_number(r->unLockItem->info()) : 0;
    // The spin's counters and its prize (a vehicle or an item given, or the
    // coins waiting for their tip) are saved as one.
    std::optional<engine::Prefs::Transaction> group;
    // An optional, so that the transaction can be ended by reset() in the middle of the function.
    group.emplace(engine::prefs());
    if (!DailyLotteryReward::HasGetFirstFreeSpin()) DailyLotteryReward::set_HasGetFirstFreeSpin(true);
    const int won = DailyLotteryReward::HasGotRewardIndex();
    // The count stops at the largest int instead of overflowing.
    if (won < std::numeric_limits<int>::max()) DailyLotteryReward::set_HasGotRewardIndex(won + 1);
    // Added to what is still waiting: 500 won while 200 is unpaid saves 700. The coins are not in
    // the player's money yet.
    if (cash > 0) engine::prefs().set_int(kPendingCash, SaturatedSum(PendingCash(), cash));
    if (kind == "Vehicle") VehiclePrize(*r);
    else if (kind == "Wheel" || kind == "Paint" || kind == "Image") ItemPrize(*r);
    // Closes the transaction before any tip or listener runs, so that what those save is not part
    // of it.
    group.reset();

    if (kind == "CashPack") {
        ToggleLotteryButton(true);
        ToggleWatchAdButton(true);
        if (lottery) lottery->SetDatas(viewDatas);
        // The coins are paid by the tip's action. If the game ends first, the saved amount is paid
        // by start().
        ShowRewardTip(*r, [] { PayPendingCash(); });
        return;
    }
    // Prizes outside this list get no tip. LotteryChance and LotteryEmpty fire their own event
    // first, and all of them end with rewardHasAction.
    if (kind != "Vehicle" && kind != "Wheel" && kind != "Paint" && kind != "Image" && kind != "RemoveAd") {
        if (kind == "LotteryChance") {
            // The draw ranges follow the new count before the spin it gave, so
            // a prize forced for this count is not forced again: the chain ends.
            if (lottery) lottery->SetDatas(viewDatas);
            autoLotteryChangceRewardAction.invoke();
        }
        if (kind == "LotteryEmpty") {
            emptyRewardAction.invoke();
            ToggleLotteryButton(true);
            ToggleWatchAdButton(true);
        }
        rewardHasAction.invoke();
        return;
    }
    ToggleLotteryButton(true);
    ToggleWatchAdButton(true);
    // The tip is filled before the spinner gets the records again: SetData switches a record with
    // no stock left to its fallback item, and the tip has to show the item that was won.
    ShowRewardTip(*r, {});
    if (lottery) lottery->SetDatas(viewDatas);
}

void LotteryReward::ShowRewardTip(const ViewData& prize, std::function<void()> backAction) {
    const std::string info = prize.unLockItem ? prize.unLockItem->info() : std::string();
    using Orvane::Widget::WidgetName;
    if (auto* manager = Orvane::Widget::WidgetManager::Instance()) {
        // The cast gives null both for a failed push and for a widget of another type. The action
        // is moved only once a tip is found, so the claim dialog below still receives it; if that
        // dialog is missing too, the action runs at once and waiting cash is still paid.
        if (auto* tip = dynamic_cast<ItemsTipW*>(manager->Push(WidgetName::OutletsTipPanel, true, true, false, false, true))) {
            tip->SetIcons(true, {prize.iconSprite});
            tip->SetText(info, std::move(backAction));
            return;
        }
    }
    // No widget stack here (or no tip in it): the screen's own claim dialog stands in.
    LotteryItemClaimDialog::ShowClaimDialog(claimDialog.get(), prize.iconSprite, info, std::move(backAction));
}

// Unlocks the first car whose unlock item has the prize's key. If no car matches, nothing is sold
// and no page is told to refresh.
void LotteryReward::VehiclePrize(const ViewData& prize) {
    if (!prize.unLockItem) return;
    std::vector<std::shared_ptr<CarData>> cars =
        Garage::_instance ? Garage::_instance->cars : Main::Sington()->GetAnyData<CarData>("Car");
    for (const auto& car : cars) {
        if (car && car->unLockItem() && car->unLockItem()->Key() == prize.unLockItem->Key()) {
            car->set_isunlock(true);
            Main::SellUnlockItems(prize.unLockItem);
            engine::notifications().post("FreashPage", this);
            return;
        }
    }
}

void LotteryReward::ItemPrize(const ViewData& prize) {
    if (!prize.unLockItem) return;
    // Of the items this prize unlocks, the first one still locked (a paint
    // already owned would be a prize lost), else the first.
    std::shared_ptr<ItemData> target;
    for (const auto& item : DataExtensions::GetDataList<ItemData>()) {
        if (!item || !item->unLockItem() || item->unLockItem()->Key() != prize.unLockItem->Key()) continue;
        // Keeps the first match as a fallback while the search for a locked one goes on. If items
        // A and B are owned and C is locked, the loop passes A and B and stops at C; if all three
        // are owned, A stays the target.
        if (!target) target = item;
        if (!item->isunlock()) {
            target = item;
            break;
        }
    }
    if (!target) return;
    target->set_isunlock(true);
    Main::SellUnlockItems(prize.unLockItem);
    engine::notifications().post("FreashPageData", this);
    engine::notifications().post("FreashPage", this);
}

void LotteryReward::RemoveAdReward() {
    // Without an SDK manager the closing of ads is skipped, but the notification and the sale
    // below still take place.
    if (SDKManager* hub = SDKManager::Instance()) {
        hub->CloseAdMobeInterstitialAllTheTime();
        hub->CloseAdMobeBannerAllTheTime();
        hub->CloseHouseAdAllTheTime();
    }
    engine::notifications().post("SetButtonState", this);
    Main::SellUnlockItems(DataExtensions::TryGetCustom<UnLockItemData>("removead"));
}

void LotteryReward::OnNoAd() {
    InfoWindowsCtrl::AddInfo(game_object(), "No Ad Available \n PLEASE CHECK YOUR INTERNET CONNECTION.", "", true);
}

void LotteryReward::GetTestButtons() {
    // Emptied first, so a repeated call does not list the buttons twice. AddTestButtonEvnet works
    // on this list and has to run after it is filled.
    testButtons.clear();
    if (!testButtonParent) return;
    for (engine::Button* button : testButtonParent->game_object()->get_components_in_children<engine::Button>(true))
        testButtons.emplace_back(button);
}

void LotteryReward::AddTestButtonEvnet() {
    engine::Ref<LotteryReward> self(this);
    for (std::size_t i = 0; i < testButtons.size(); ++i) {
        engine::Button* button = testButtons[i].get();
        if (!button) continue;
        // Old listeners go first; after a second call one click would otherwise ask for two spins.
        button->on_click.remove_all_listeners();
        engine::Ref<engine::Button> b(button);
        button->on_click.add_listener([self, b] {
            if (self) self->OnTestButtonClick(b.get());
        });
        // The label is the button's index, which is also the prize it forces as long as it is
        // below the number of views.
        if (auto* text = button->game_object()->get_component_in_children<engine::Text>()) text->set_text(std::to_string(i));
    }
}

void LotteryReward::OnTestButtonClick(engine::Button* button) {
    for (std::size_t i = 0; i < testButtons.size(); ++i) {
        if (testButtons[i].get() == button && lottery && !lottery->items.empty()) {
            // Spare buttons wrap round: with 8 views, button 10 forces prize 2. The test for an
            // empty list above keeps the modulo from dividing by zero.
            StartAction(static_cast<int>(i % lottery->items.size()));
            return;
        }
    }
    // A button not in the list, or a spinner without views, asks for an ordinary spin with no
    // forced prize.
    StartAction();
}

/*
 * Runs the garage screen: the vehicle shown, its lock and upgrade state, and the paint, wheel and
 * upgrade tabs. awake loads the vehicles with their previews and picks the stored one, then start
 * connects lists, buttons and notifications. A new selection is written to nowCar first, and
 * FreashPage redraws the page from it. Paint and wheel picks end in ChangeCustomData, which keeps
 * the previewed item apart from the one in use. Leaving a tab through the custom menu, or starting
 * to play, puts a locked preview back to the item in use.
 */
#include "garage/Garage.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/DataField.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "garage/BuyCarControl.h"
#include "garage/CarItemsControlBase.h"
#include "garage/PaintItemControl.h"
#include "garage/WheelItemControl.h"
#include "garage/CarItemsView.h"
#include "garage/DailyBonusControl.h"
#include "garage/GiftPanel.h"
#include "garage/UnlockAllItems_Cars.h"
#include "engine/render/Camera.h"
#include "engine/time/TimeState.h"
#include "garage/PropertyDisplayer.h"
#include "garage/Quildo.h"
#include "garage/UnlockTypePanel.h"
#include "garage/lottery/LotteryReward.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/controls/ToggleItem.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/scroll/OlvexScroller.h"
#include "ui/widget/UITween.h"
#include "ui/widget/WidgetManager.h"

// Some of these names are also used as strings: start observes notifications called ChangeColor,
// ChangeWheel and FreashPage, and CustomMenu hands method names to its dialog. A renamed method
// needs the same change there.
ENGINE_CLASS(Garage, SDKComponent, "Garage") {
    c.field("nowCar", &Garage::nowCar);
    c.field("isnowPageLock", &Garage::isnowPageLock);
    c.method("OnLeft", &Garage::OnLeft);
    c.method("OnRight", &Garage::OnRight);
    c.method("ChangeCarByStepOffset", &Garage::ChangeCarByStepOffset);
    c.method("JumpToNowCar", &Garage::JumpToNowCar);
    c.method("BuyCarDragEnd", &Garage::BuyCarDragEnd);
    c.method("PaintDragEnd", &Garage::PaintDragEnd);
    c.method("WheelDragEnd", &Garage::WheelDragEnd);
    c.method("BuyCarClick", &Garage::BuyCarClick);
    c.method("PaintClick", &Garage::PaintClick);
    c.method("WheelClick", &Garage::WheelClick);
    c.method("UpgradeClick", &Garage::UpgradeClick);
    c.method("OnCustomClick", &Garage::OnCustomClick);
    c.method("CustomMenu", &Garage::CustomMenu);
    c.method("CustomMenuWithoutUnlockCheck", &Garage::CustomMenuWithoutUnlockCheck);
    c.method("UnlockTempColorAndFreshView", &Garage::UnlockTempColorAndFreshView);
    c.method("UnlockTempWheelAndFreshView", &Garage::UnlockTempWheelAndFreshView);
    c.method("Play", &Garage::Play);
    c.method("PlayWithoutUnlockCheck", &Garage::PlayWithoutUnlockCheck);
    c.method("CheckCarSurface", &Garage::CheckCarSurface);
    c.method("FreashPage", &Garage::FreashPage);
    c.method("ShowClaimDialog", &Garage::ShowClaimDialog);
    c.method("CloseClaimDiaglog", &Garage::CloseClaimDiaglog);
    // ChangeColor and ChangeWheel are overloaded, so the cast is needed to pick the version that
    // takes a notification.
    c.method("ChangeColor", static_cast<void (Garage::*)(const engine::Notification&)>(&Garage::ChangeColor));
    c.method("ChangeWheel", static_cast<void (Garage::*)(const engine::Notification&)>(&Garage::ChangeWheel));
}

engine::Ref<Garage> Garage::_instance;

namespace {
// The reference is static and would otherwise outlive a static reset, still naming the earlier
// garage.
engine::StaticReset reset_garage([] { Garage::_instance = nullptr; });

constexpr const char* kLockTween = "CarLock";
// The last upgrade level: upgrades are clamped to it, the upgrade panel hides at it, and the level
// bar is filled as a share of it.
constexpr int kTopLevel = 5;

// Rows are compared by key, not by pointer, and a null on either side never matches.
bool same_item(const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b) {
    return a && b && a->Key() == b->Key();
}

// The list's own row of an item (its lock state is the one kept up to date).
std::shared_ptr<ItemData> listed(const std::vector<std::shared_ptr<ItemData>>& list, const std::shared_ptr<ItemData>& item) {
    // An item that is not in the list comes back unchanged, so the result is null only for a null
    // item.
    const int i = Garage::GetDataIndex(list, item);
    return i < 0 ? item : list[static_cast<std::size_t>(i)];
}

// A null item counts as not locked, so after a true result the caller may use the item without a
// further null test.
bool locked(const std::vector<std::shared_ptr<ItemData>>& list, const std::shared_ptr<ItemData>& item) {
    auto row = listed(list, item);
    return row && !row->isunlock();
}
} // namespace

void Garage::awake() {
    _instance = this;
    auto user = Main::Sington()->GetUserData();
    cars = DataExtensions::GetDataList<CarData>();
    auto& resources = engine::Engine::current().resources();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        engine::GameObject* show = nullptr;
        const std::string path = "ShowBus/" + cars[i]->toshow();
        if (engine::GameObject* original = resources.load_template(path)) {
            show = engine::instantiate(*original, busSpace.get(), false);
        } else {
            engine::log_error("No vehicle preview " + path, this);
        }
        // A slot is added even when the preview is missing, so that carShows[i] keeps belonging to
        // cars[i]; FreashPage picks the visible preview by that shared index.
        carShows.emplace_back(show);
    }
    // This has to follow the loading of cars, because the stored key is turned into an index in
    // that list.
    nowCar = StoredCarIndex();
}

// Prefers the stored vehicle if it is owned, then the first owned one, then index 0. With vehicles
// 1 and 3 owned and the stored key naming locked vehicle 2, the result is 1.
int Garage::StoredCarIndex() {
    auto user = Main::Sington()->GetUserData();
    int firstOwned = -1;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i] || !cars[i]->isunlock()) continue;
        if (user && cars[i]->Key() == user->nowcar()) return static_cast<int>(i);
        if (firstOwned < 0) firstOwned = static_cast<int>(i);
    }
    // An empty list leaves the selection as it is; the warning below reads an entry of cars and
    // needs at least one.
    if (cars.empty()) return nowCar;
    const int to = firstOwned < 0 ? 0 : firstOwned;
    engine::log_warning("The current vehicle \"" + (user ? user->nowcar() : std::string()) +
                            "\" is not an owned vehicle; the garage shows " + cars[static_cast<std::size_t>(to)]->Key(),
                        this);
    return to;
}

void Garage::start() {
    // Coins of a lottery prize that a closed app left unpaid.
    LotteryReward::PayPendingCash();
    Orvane::Widget::UITween::SetTweenHide(kLockTween);
    FreashPage();
    BuyCarClick();
    if (unlockAllCars) unlockAllCars->SetGarage(this);
    for (const char* name : {"ChangeColor", "ChangeWheel", "FreashPage"}) engine::notifications().add_observer(this, name);
    // The listeners and the delayed call below can run after this object is gone, so they capture
    // a reference they can test instead of a bare this.
    engine::Ref<Garage> self(this);
    // The vehicle list starts with the vehicle shown at its centre.
    if (CarControl) {
        CarControl->FreshView(false);
        CarControl->JumpTo(nowCar);
    }
    if (auto* list = paintScroller()) list->DragEndEvent.add_listener([self](int i) {
        if (self) self->PaintDragEnd(i);
    });
    if (auto* list = wheelScroller()) list->DragEndEvent.add_listener([self](int i) {
        if (self) self->WheelDragEnd(i);
    });
    const std::pair<GarageState, void (Garage::*)()> tabs[] = {
        {GarageState::PaintCustom, &Garage::PaintClick},
        {GarageState::WheelCustom, &Garage::WheelClick},
        {GarageState::UpgradeCustom, &Garage::UpgradeClick},
    };
    // A tab without a configuration or button is logged and passed over, and the remaining tabs
    // are still connected.
    for (const auto& [state, click] : tabs) {
        const CustomTypeConfig* config = CustomTypeConfig::GetCustomConfig(customTypeConfigs, state);
        if (!config || !config->customButton) {
            engine::log_error(std::string("Null Custom Button of ") + to_text(state), this);
            continue;
        }
        if (auto* button = config->customButton->game_object()->get_component<engine::Button>()) {
            // Before C++20 a lambda cannot capture a structured binding, so the method pointer is
            // copied into a plain variable.
            auto fn = click;
            button->on_click.add_listener([self, fn] {
                if (self) (self.get()->*fn)();
            });
        }
    }
    // The opening dialog is left to a delayed call, so start has finished its wiring before a
    // window is pushed.
    engine::tween::delayed_call(0.1f, [self] {
        if (self) self->ShowClaimDialog();
    }, true);
}

// Undoes the registrations made in start, so that notifications no longer name this object.
void Garage::on_destroy() { engine::notifications().remove_observer(this); }

// Gives null when nowCar is outside the list, for example with no vehicles at all; callers have to
// test for it.
std::shared_ptr<CarData> Garage::GetNowCar() const {
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[static_cast<std::size_t>(nowCar)];
}

// The first locked row, or -1 when the whole list is owned; the tabs use it to open at something
// still to be had.
int Garage::GetLockItemIndex(const std::vector<std::shared_ptr<ItemData>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && !list[i]->isunlock()) return static_cast<int>(i);
    return -1;
}

int Garage::GetDataIndex(const std::vector<std::shared_ptr<ItemData>>& list, const std::shared_ptr<ItemData>& row) {
    if (!row) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Key() == row->Key()) return static_cast<int>(i);
    return -1;
}

// A missing vehicle or a paint not in the list gives 0 instead of -1, so the value can be passed
// on as a list position.
int Garage::GetNowPaintNumber() const {
    auto car = GetNowCar();
    return car ? std::max(0, GetDataIndex(car->paint_list(), car->nowpaint())) : 0;
}

int Garage::GetNowWheelNumber() const {
    auto car = GetNowCar();
    return car ? std::max(0, GetDataIndex(car->wheel_list(), car->nowwheel())) : 0;
}

OlvexUI::OlvexScroller::OlvexScroller* Garage::buyCarScroller() const {
    return CarControl ? CarControl->scroller.get() : nullptr;
}

OlvexUI::OlvexScroller::OlvexScroller* Garage::paintScroller() const {
    return paintItemControl ? paintItemControl->scroller.get() : nullptr;
}

OlvexUI::OlvexScroller::OlvexScroller* Garage::wheelScroller() const {
    return wheelControl ? wheelControl->scroller.get() : nullptr;
}

// --- paging

int Garage::JumpToCar(int index) {
    const int n = static_cast<int>(cars.size());
    if (n == 0) return 0;
    // Wraps in both directions. With 4 vehicles, index 4 gives 0, and index -1 gives (-1 + 4) % 4
    // = 3; the added n is needed because % keeps the sign of a negative index.
    const int i = ((index % n) + n) % n;
    // The vehicle list follows the arrows.
    if (CarControl) CarControl->JumpTo(i);
    BuyCarDragEnd(i);
    return i;
}

void Garage::BuyCarDragEnd(int index) {
    // nowCar has to change first, since the page and the vehicle's details are found through it.
    // The index is taken as it comes; JumpToCar wraps its own beforehand.
    nowCar = index;
    FreashPage();
    if (paintItemControl) paintItemControl->FreshView(true);
    if (wheelControl) wheelControl->FreshView(true);
    engine::AudioManager::play_sound("Menu_Click01");
}

void Garage::PaintDragEnd(int index) {
    engine::AudioManager::play_sound("paint");
    auto car = GetNowCar();
    // The index is checked against the list of the vehicle shown now; one outside it changes
    // nothing, though the sound has already played.
    if (!car || index < 0 || index >= static_cast<int>(car->paint_list().size())) return;
    CheckItemClick(car->paint_list()[static_cast<std::size_t>(index)], paintScroller(), true);
}

void Garage::WheelDragEnd(int index) {
    engine::AudioManager::play_sound("wheel");
    auto car = GetNowCar();
    if (!car || index < 0 || index >= static_cast<int>(car->wheel_list().size())) return;
    CheckItemClick(car->wheel_list()[static_cast<std::size_t>(index)], wheelScroller(), false);
}

void Garage::CheckItemClick(const std::shared_ptr<ItemData>& item, OlvexUI::OlvexScroller::OlvexScroller* scroller,
                            bool paint) {
    if (!item || !scroller) return;
    auto& cells = scroller->activeCellViews();
    // Just the active cells at positions 3 and 2 are tried, in that order, and the key decides
    // whether a cell really shows the item. When neither does, nothing is applied.
    for (int position : {3, 2}) {
        if (position >= cells.Count) continue;
        auto* cell = dynamic_cast<CarItemsView*>(cells[position].get());
        if (cell && cell->_data && cell->_data->Key() == item->Key()) {
            cell->type = paint ? CarItemsView::ItemType::paint : CarItemsView::ItemType::wheel;
            // While ListControlJump moves the list the cell takes ChangeData, so a scroll made by
            // code is not handled as a click by the player.
            if (listJumping_) cell->ChangeData();
            else cell->OnClick();
            return;
        }
    }
}

// Shared by the paint and wheel lists; CheckItemClick reads it to tell a jump made by code from a
// drag.
bool Garage::listJumping_ = false;

void Garage::ListControlJump(CarItemsControlBase* list, int index) {
    if (!list) return;
    // The flag has to cover the jump, the refresh and the snap, as a drag end raised during them
    // reaches CheckItemClick. It is lowered afterwards, so that the player's next drag counts as a
    // click again.
    listJumping_ = true;
    list->JumpTo(index);
    if (auto* scroller = list->scroller.get()) {
        scroller->RefreshActive();
        scroller->Snap();
    }
    listJumping_ = false;
}

// Brings the page in line with nowCar and the vehicle's present state. It is run after each change
// of selection, level or ownership made here, so those values must be set before the call.
void Garage::FreashPage() {
    if (paintItemControl) paintItemControl->FreshView(false);
    if (wheelControl) wheelControl->FreshView(false);
    for (std::size_t i = 0; i < carShows.size(); ++i)
        UnlockTypePanel::ToggleOjectActive(carShows[i].get(), static_cast<int>(i) == nowCar);
    auto car = GetNowCar();
    if (!car) return;
    engine::Ref<Garage> self(this);
    if (unlockPanel) unlockPanel->SetUnlockData(car, [self] {
        if (self) self->UnlockVehicleSuccess();
    });
    if (car->isunlock()) {
        // isnowPageLock remembers what the page shows, so the lock tween plays only on a change:
        // paging from one owned vehicle to another does not hide it again.
        if (isnowPageLock) {
            Orvane::Widget::UITween::HideTween(kLockTween, true);
            isnowPageLock = false;
        }
        if (upgradePanel) {
            // At level 5 the panel is hidden in whatever state the page is. Below that it is
            // switched on only in Overview, and the other states leave it as it stands.
            if (car->nowLevel() >= kTopLevel) {
                upgradePanel->game_object()->set_active(false);
            } else if (currentState == GarageState::Overview) {
                upgradePanel->game_object()->set_active(true);
            }
        }
    } else {
        if (!isnowPageLock) {
            Orvane::Widget::UITween::ShowTween(kLockTween, true);
            isnowPageLock = true;
        }
        if (describleText) {
            // An item whose info already reads "Unlock ..." is not told to unlock twice.
            const std::string info = car->unLockItem() ? car->unLockItem()->info() : std::string();
            // rfind with position 0 can match only at the very start, so this is a prefix test:
            // "Unlock Red Bus" stays, while "Red Bus" becomes "Unlock Red Bus".
            describleText->set_text(info.rfind("Unlock ", 0) == 0 ? info : "Unlock " + info);
        }
        engine::notifications().post("ResetCamera", this);
    }
    if (upgradePanel) {
        upgradePanel->SetUnlockSuccessCallback([self] {
            if (!self) return;
            self->UpgradeVehicleSuccess();
            self->FreshVehicleInfos();
        });
        // An upgrade costs the vehicle's own upgrade price, as its badge reads it.
        upgradePanel->SetCoinPrice(car->upDateMoney());
        // An upgrade is on offer while the vehicle is owned and below the top level.
        upgradePanel->SetAvailable(car->isunlock() && car->nowLevel() < kTopLevel);
    }
    FreshVehicleInfos();
}

void Garage::FreshVehicleInfos() {
    auto car = GetNowCar();
    if (!car) return;
    const int level = car->nowLevel();
    upgradeMaxLevel = kTopLevel;
    PropertyDisplayer::SetFullValue(upgradeProperty, static_cast<float>(upgradeMaxLevel));
    PropertyDisplayer::Fill(upgradeProperty, static_cast<float>(level));
    const float speed = Quildo::MaxSpeedAt(*car, level);
    PropertyDisplayer::SetFullValue(speedProperty, static_cast<float>(fullSpeedValue));
    PropertyDisplayer::Fill(speedProperty, speed, Quildo::MaxSpeedAt(*car, kTopLevel));
    if (speedInfo) speedInfo->set_text(engine::text::to_text(speed));
    const float handle = Quildo::SteerAngleAt(*car, level);
    PropertyDisplayer::SetFullValue(handleProperty, static_cast<float>(fullHandleValue));
    PropertyDisplayer::Fill(handleProperty, handle, Quildo::SteerAngleAt(*car, kTopLevel));
    if (handInfo) handInfo->set_text(engine::text::to_text(handle));
    // The cast comes before the division to keep the fraction: level 2 of 5 fills 0.4, where whole
    // numbers would give 0.
    if (levelImg) levelImg->set_fill_amount(static_cast<float>(level) / kTopLevel);
}

// --- states and tabs

void Garage::ChangeState(GarageState state) {
    currentState = state;
    WatchAdToUnlockItem::CloseInfo();
    CustomTypeConfig::ChangeToState(customTypeConfigs, state);
}

void Garage::ToggleCustomUI(bool show) {
    for (const auto& item : hideInCustomStateUI)
        if (item) item->Toggle(show, false);
}

// The index matters only for a list whose flag is set, which is why callers that move no list pass
// -1.
void Garage::OnCustom(GarageState state, bool paintList, bool wheelList, int index) {
    ChangeState(state);
    ToggleCustomUI(false);
    if (paintList) ListControlJump(paintItemControl.get(), index);
    if (wheelList) ListControlJump(wheelControl.get(), index);
}

void Garage::BuyCarClick() {
    // The state is tested before ChangeState overwrites it: the interface hidden by OnCustom is
    // brought back only when the page comes from another state.
    if (currentState != GarageState::Overview) ToggleCustomUI(true);
    WatchAdToUnlockItem::CloseInfo();
    ChangeState(GarageState::Overview);
    FreashPage();
}

void Garage::PaintClick() {
    auto car = GetNowCar();
    if (!car) return;
    // The tab opens at the first locked paint, or at the paint in use when there is none. With
    // rows 0 and 1 owned and row 2 locked, the list jumps to 2.
    const int locked_at = GetLockItemIndex(car->paint_list());
    OnCustom(GarageState::PaintCustom, true, false, locked_at >= 0 ? locked_at : GetNowPaintNumber());
}

void Garage::WheelClick() {
    auto car = GetNowCar();
    if (!car) return;
    const int locked_at = GetLockItemIndex(car->wheel_list());
    OnCustom(GarageState::WheelCustom, false, true, locked_at >= 0 ? locked_at : GetNowWheelNumber());
}

void Garage::UpgradeClick() { OnCustom(GarageState::UpgradeCustom, false, false, -1); }

// True while the tab still has something to get: a locked wheel or paint row, or a level below 5.
// Other states, and a page without a vehicle, give false.
bool Garage::DetectHasLockItemCustomType(GarageState state) {
    auto car = GetNowCar();
    bool found = false;
    if (car) {
        if (state == GarageState::WheelCustom) found = GetLockItemIndex(car->wheel_list()) >= 0;
        else if (state == GarageState::PaintCustom) found = GetLockItemIndex(car->paint_list()) >= 0;
        else if (state == GarageState::UpgradeCustom) found = car->nowLevel() < kTopLevel;
    }
    if (!found) engine::log_error(std::string("DetectHasLockItemCustomType //TODO ") + to_text(state), this);
    return found;
}

void Garage::OnCustomClick() {
    // The order of this list sets the priority. The first state with something left to get is
    // opened and ends the search; if there is none, the plain custom menu opens.
    for (GarageState state : onCustomTypeOrder) {
        if (!DetectHasLockItemCustomType(state)) continue;
        if (state == GarageState::WheelCustom) WheelClick();
        else if (state == GarageState::PaintCustom) PaintClick();
        else if (state == GarageState::UpgradeCustom) OnCustom(GarageState::UpgradeCustom, false, false, -1);
        return;
    }
    CustomMenu();
}

void Garage::CustomMenu() {
    auto car = GetNowCar();
    SDKManager* hub = SDKManager::Instance();
    // The offer to unlock a previewed item is made only with a rewarded advert ready; otherwise
    // the menu opens directly and the locked preview is dropped.
    const bool advert = hub && hub->IsRewardAdReady();
    if (car && advert && currentState == GarageState::PaintCustom && locked(car->paint_list(), car->temppaint())) {
        // locked() was true for this item, so temppaint is not null here. The dialog decides which
        // of the named methods runs, so this call returns without changing state.
        InfoWindowsCtrl::AddUnlockInfo(game_object(), InfoWindowsCtrl::paintCustomExit, "CustomMenuWithoutUnlockCheck",
                                       "", "UnlockTempColorAndFreshView", car->temppaint()->unLockItem());
        return;
    }
    if (car && advert && currentState == GarageState::WheelCustom && locked(car->wheel_list(), car->tempwheel())) {
        InfoWindowsCtrl::AddUnlockInfo(game_object(), InfoWindowsCtrl::wheelCustomExit, "CustomMenuWithoutUnlockCheck",
                                       "", "UnlockTempWheelAndFreshView", car->tempwheel()->unLockItem());
        return;
    }
    CustomMenuWithoutUnlockCheck();
}

void Garage::CustomMenuWithoutUnlockCheck() {
    auto car = GetNowCar();
    // This has to run before OnCustom, which replaces currentState. Passing the paint in use to
    // ChangeColor makes it the preview again, and the list then jumps back to its row.
    if (car && currentState == GarageState::PaintCustom && locked(car->paint_list(), car->temppaint())) {
        ChangeColor(car->nowpaint());
        if (paintItemControl) paintItemControl->JumpTo(GetNowPaintNumber());
    } else if (car && currentState == GarageState::WheelCustom && locked(car->wheel_list(), car->tempwheel())) {
        ChangeWheel(car->nowwheel());
        if (wheelControl) wheelControl->JumpTo(GetNowWheelNumber());
    }
    OnCustom(GarageState::CustomMenu, false, false, -1);
}

void Garage::UnlockTempColorAndFreshView() {
    auto car = GetNowCar();
    if (!car || !car->temppaint()) return;
    auto row = listed(car->paint_list(), car->temppaint());
    // The list's own row is unlocked, because the lock checks read that one. It must happen before
    // ChangeColor, which would otherwise treat the paint as a mere preview and leave nowpaint
    // alone.
    row->set_isunlock(true);
    if (paintItemControl) paintItemControl->FreshView(false);
    ChangeColor(row);
    WatchAdToUnlockItem::CloseInfo();
}

void Garage::UnlockTempWheelAndFreshView() {
    auto car = GetNowCar();
    if (!car || !car->tempwheel()) return;
    auto row = listed(car->wheel_list(), car->tempwheel());
    // As with paint, the unlock comes before ChangeWheel, so that the wheel becomes the one in use
    // and not just the preview.
    row->set_isunlock(true);
    if (wheelControl) wheelControl->FreshView(false);
    ChangeWheel(row);
    WatchAdToUnlockItem::CloseInfo();
}

// --- paint and wheel changes

void Garage::ChangeColor(const engine::Notification& notification) {
    // The item is taken from the list cell that sent the notification; a post from another kind of
    // sender is ignored.
    if (auto* cell = notification.sender_as<CarItemsView>()) ChangeColor(cell->_data);
}

void Garage::ChangeWheel(const engine::Notification& notification) {
    if (auto* cell = notification.sender_as<CarItemsView>()) ChangeWheel(cell->_data);
}

void Garage::ChangeColor(const std::shared_ptr<ItemData>& item) { ChangeCustomData(item, true); }

void Garage::ChangeWheel(const std::shared_ptr<ItemData>& item) { ChangeCustomData(item, false); }

void Garage::ChangeCustomData(const std::shared_ptr<ItemData>& item, bool paint) {
    auto car = GetNowCar();
    if (!car || !item) return;
    const CustomTypeConfig* config =
        CustomTypeConfig::GetCustomConfig(customTypeConfigs, paint ? GarageState::PaintCustom : GarageState::WheelCustom);
    const auto& owned = paint ? car->nowpaint() : car->nowwheel();
    // The sound is decided before anything is set, by comparing with the item in use, so picking
    // that same item again stays silent.
    if (config && !same_item(item, owned) && !config->changeDataSoundEffect.empty())
        engine::AudioManager::play_sound(config->changeDataSoundEffect);
    // Only a row of this vehicle's own list is applied; its lock state is the current one.
    const auto& list = paint ? car->paint_list() : car->wheel_list();
    if (GetDataIndex(list, item) < 0) {
        engine::log_error("Item " + item->Key() + " is not one of " + car->Key() + "'s", this);
        return;
    }
    auto row = listed(list, item);
    // The preview follows each accepted pick, but the item in use follows only an unlocked one.
    // Picking locked red over owned blue leaves temppaint red and nowpaint blue, and posts the
    // temporary message instead of the normal one.
    if (paint) car->set_temppaint(row);
    else car->set_tempwheel(row);
    if (row->isunlock()) {
        if (paint) car->set_nowpaint(row);
        else car->set_nowwheel(row);
        if (config) engine::notifications().post(config->refreshDataMessage, this);
    } else if (config) {
        engine::notifications().post(config->refreshTempDataMessage, this);
    }
}

// Drops locked previews of both kinds, whatever tab is open. It sets the fields directly, without
// the sound and messages of ChangeCustomData; the single post at the end covers both and goes out
// even if nothing changed.
void Garage::CheckCarSurface() {
    if (auto car = GetNowCar()) {
        if (locked(car->paint_list(), car->temppaint())) {
            car->set_temppaint(car->nowpaint());
            if (paintItemControl) paintItemControl->JumpTo(GetNowPaintNumber());
        }
        if (locked(car->wheel_list(), car->tempwheel())) {
            car->set_tempwheel(car->nowwheel());
            if (wheelControl) wheelControl->JumpTo(GetNowWheelNumber());
        }
    }
    engine::notifications().post("FreashQuildoSurface", this);
}

// --- success and play

void Garage::UpgradeVehicleSuccess() {
    auto car = GetNowCar();
    if (!car) return;
    // Clamped to the top level, so a further success at level 5 leaves it at 5. The page is
    // redrawn afterwards because price, panel and bars are read from the new level.
    car->set_nowLevel(std::min(kTopLevel, car->nowLevel() + 1));
    FreashPage();
    engine::AudioManager::play_sound("upgrade");
    engine::notifications().post("FreashQuildoSurface", this);
}

void Garage::UnlockVehicleSuccess() {
    auto car = GetNowCar();
    if (!car) return;
    // Ownership is set before the redraw, so that FreashPage takes its owned branch and hides the
    // lock.
    car->set_isunlock(true);
    FreashPage();
    engine::AudioManager::play_sound("Buy");
    engine::notifications().post("PurchaseRewardEvent", this);
}

void Garage::Play() {
    auto car = GetNowCar();
    // A locked vehicle stops here without a message; the fallback to an owned one in
    // PlayWithoutUnlockCheck serves calls that reach that method directly.
    if (car && car->isunlock()) PlayWithoutUnlockCheck();
}

void Garage::PlayWithoutUnlockCheck() {
    auto user = Main::Sington()->GetUserData();
    auto car = GetNowCar();
    if (!user || !car) return;
    if (car->isunlock()) {
        user->set_nowcar(car->Key());
    } else {
        // The stored key has not been touched on this path, so the page returns to the stored
        // vehicle if it is owned, else to the first owned one. JumpToCar then redraws the page for
        // it.
        nowCar = StoredCarIndex();
        JumpToCar(nowCar);
    }
    // The vehicle is read again because JumpToCar may have changed the selection; car still names
    // the one that was left.
    if (auto shown = GetNowCar()) {
        user->set_nowcar(shown->Key());
        // The choice is saved also when it is the shipped default vehicle.
        engine::prefs().set_string(DataField::saved_key(*user, "nowcar"), shown->Key());
    }
    // Locked previews are dropped before the mode panel opens, so the player does not go on with
    // paint or wheels that are not owned.
    CheckCarSurface();
    if (auto* manager = Orvane::Widget::WidgetManager::Instance())
        manager->Push(Orvane::Widget::WidgetName::ModesSelectPanel);
}

void Garage::ShowClaimDialog() {
    using Orvane::Widget::WidgetName;
    auto* manager = Orvane::Widget::WidgetManager::Instance();
    bool pushed = false;
    // At most one window is chosen, in the order level selection, daily bonus, gift.
    // TodayIsFirstEnterGame stores the day when asked, so it is asked only if the level panel is
    // not due; otherwise the day's first visit would be used up without showing the bonus.
    if (engine::prefs().get_int("isOpenMenu", 0) == 1) {
        if (manager) manager->Push(WidgetName::LevelSelectPanel);
        pushed = true;
    } else if (DailyBonusControl::TodayIsFirstEnterGame()) {
        if (manager) manager->Push(WidgetName::DailyPanel);
        pushed = true;
    }
    SDKManager* hub = SDKManager::Instance();
    // The gift needs a ready advert, FirstEnter still set, and a FirstenterGame mark left by an
    // earlier call, so it does not appear the first time this runs on a fresh store.
    if (!pushed && hub && hub->IsRewardAdReady() && GiftPanel::FirstEnter &&
        engine::prefs().get_int("FirstenterGame", 0) != 0) {
        // A note of the gift's moment, not a fault: normal play logs no error here.
        engine::log_info("ShowClaimDialog : " + engine::text::to_text(engine::Time::realtime_since_startup()), this);
        if (engine::Camera* camera = engine::Camera::main()) {
            // The camera object is kept before it is switched off, so that CloseClaimDiaglog can
            // switch the same one on again.
            mainCamera = camera->game_object();
            mainCamera->set_active(false);
        }
        if (giftRoot) giftRoot->set_active(true);
        if (UiRoot) UiRoot->Toggle(false, true);
        if (manager) manager->Push(WidgetName::GiftPanel);
        GiftPanel::FirstEnter = false;
    }
    // The mark is written after the test above; set earlier, it would let the gift appear on the
    // very first visit.
    engine::prefs().set_int("FirstenterGame", 1);
}

void Garage::CloseClaimDiaglog() {
    // Puts back the camera, gift scene and interface changed by ShowClaimDialog.
    // GiftPanel::FirstEnter is left alone, so closing does not make the gift due again.
    if (mainCamera) mainCamera->set_active(true);
    if (giftRoot) giftRoot->set_active(false);
    if (UiRoot) UiRoot->Toggle(true, true);
}

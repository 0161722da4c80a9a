#pragma once
// The garage screen of the "Garage" scene: one vehicle preview shown at a
// time, paged with wrap-around; the vehicle's unlock-way panel while it is
// locked; the paint, wheel and upgrade tabs; the level, speed and handling
// displays; and Play, which stores the vehicle shown (or the stored one when
// it is locked) and opens the mode selection. A tenth of a second after it
// starts it opens the level list (after "Level list" in a level) or, on the
// first visit of the day, the daily bonus.
//
// Every change goes to the data rows at once; a paint or wheel only tried on
// (temppaint / tempwheel) goes back to the owned one when the player leaves a
// tab for the customisation menu, presses Play or goes back. Other screens
// reach the garage through Garage::_instance (none outside the garage scene).

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"
#include "garage/CustomTypeConfig.h"

namespace engine {
class Image;
class Notification;
class Text;
class Transform;
}
namespace OlvexUI::OlvexScroller {
class OlvexScroller;
}
class BuyCarControl;
class CarData;
class CarItemsControlBase;
class ItemData;
class PropertyDisplayer;
class PaintItemControl;
class ToggleItem;
class UnlockTypePanel;
class UnlockAllItems_Cars;
class WheelItemControl;

class Garage : public SDKComponent {
    ENGINE_COMPONENT(Garage)
public:
    static engine::Ref<Garage> _instance;

    int nowCar = 0;
    std::vector<std::shared_ptr<CarData>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    engine::Ref<engine::Transform> busSpace;
    engine::Ref<UnlockTypePanel> unlockPanel;
    engine::Ref<UnlockTypePanel> upgradePanel;
    int upgradeMaxLevel = 5;
    std::vector<engine::Ref<PropertyDisplayer>> upgradeProperty;
    int fullSpeedValue = 70;
    std::vector<engine::Ref<PropertyDisplayer>> speedProperty;
    int fullHandleValue = 60;
    std::vector<engine::Ref<PropertyDisplayer>> handleProperty;
    engine::Ref<engine::Text> speedInfo;
    engine::Ref<engine::Text> handInfo;
    bool isnowPageLock = false;
    engine::Ref<BuyCarControl> CarControl;
    engine::Ref<PaintItemControl> paintItemControl;
    engine::Ref<WheelItemControl> wheelControl;
    std::vector<engine::Ref<ToggleItem>> hideInCustomStateUI;
    GarageState currentState = GarageState::Overview;
    std::vector<GarageState> onCustomTypeOrder;
    std::vector<CustomTypeConfig> customTypeConfigs;
    engine::Ref<engine::Image> levelImg;
    engine::Ref<engine::Text> describleText;
    // The gift dialog's stage: the screen UI hidden, the gift scenery shown,
    // the main camera's object kept aside while the gift is open.
    engine::Ref<ToggleItem> UiRoot;
    engine::Ref<engine::GameObject> giftRoot;
    engine::Ref<engine::GameObject> mainCamera;
    // The offer to unlock every vehicle (none when the scene has none).
    engine::Ref<UnlockAllItems_Cars> unlockAllCars;

    // The scroll lists of the vehicle, paint and wheel lists (none when absent).
    OlvexUI::OlvexScroller::OlvexScroller* buyCarScroller() const;
    OlvexUI::OlvexScroller::OlvexScroller* paintScroller() const;
    OlvexUI::OlvexScroller::OlvexScroller* wheelScroller() const;

    void awake() override;
    void start() override;
    void on_destroy() override;

    // Paging.
    void OnLeft() { JumpToCar(nowCar - 1); }
    void OnRight() { JumpToCar(nowCar + 1); }
    void ChangeCarByStepOffset(int offset) { JumpToCar(nowCar + offset); }
    void JumpToNowCar() { JumpToCar(nowCar); }
    int JumpToCar(int index);
    void BuyCarDragEnd(int index);
    // A paint or wheel list came to rest with item `index` at its centre.
    void PaintDragEnd(int index);
    void WheelDragEnd(int index);

    // States and tabs.
    void BuyCarClick();
    void PaintClick();
    void WheelClick();
    void UpgradeClick();
    void OnCustomClick();
    void CustomMenu();
    void CustomMenuWithoutUnlockCheck();
    void UnlockTempColorAndFreshView();
    void UnlockTempWheelAndFreshView();
    void ChangeState(GarageState state);

    void Play();
    void PlayWithoutUnlockCheck();
    // The index of the saved current vehicle when it is an owned one, else of
    // the first owned vehicle (logged): a save naming no vehicle, or a locked
    // one, never leaves the garage on a vehicle it cannot play.
    int StoredCarIndex();
    void CheckCarSurface();
    void FreashPage();
    void FreshVehicleInfos();

    // Handlers of "ChangeColor" / "ChangeWheel": the sender is a list cell.
    void ChangeColor(const engine::Notification& notification);
    void ChangeWheel(const engine::Notification& notification);
    void ChangeColor(const std::shared_ptr<ItemData>& item);
    void ChangeWheel(const std::shared_ptr<ItemData>& item);

    std::shared_ptr<CarData> GetNowCar() const;
    // Index of the first locked item, -1 when every item is owned.
    static int GetLockItemIndex(const std::vector<std::shared_ptr<ItemData>>& list);
    // Index of the row with the item's key, -1 for none or an absent one.
    static int GetDataIndex(const std::vector<std::shared_ptr<ItemData>>& list, const std::shared_ptr<ItemData>& row);
    int GetNowPaintNumber() const;
    int GetNowWheelNumber() const;

    void UpgradeVehicleSuccess();
    void UnlockVehicleSuccess();

    // The dialog 0.1 s after start: the level list, the daily bonus, or once
    // a run (never on an installation's first visit) the gift when an advert is ready.
    void ShowClaimDialog();
    // The gift dialog closed: the screen comes back.
    void CloseClaimDiaglog();

private:
    void OnCustom(GarageState state, bool paintList, bool wheelList, int index);
    // Runs the click of the list's centre cell when it shows the item. While a
    // tab's own jump snaps the list, the item is only tried on: the unlock
    // pop-up waits until the player picks an item.
    static void CheckItemClick(const std::shared_ptr<ItemData>& item, OlvexUI::OlvexScroller::OlvexScroller* scroller,
                               bool paint);
    static bool listJumping_;
    static void ListControlJump(CarItemsControlBase* list, int index);
    void ToggleCustomUI(bool show);
    bool DetectHasLockItemCustomType(GarageState state);
    void ChangeCustomData(const std::shared_ptr<ItemData>& item, bool paint);
};

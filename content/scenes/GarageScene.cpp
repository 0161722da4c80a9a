// The garage scene "Garage" (build index 7): the vehicle previews "ShowBus/"
// plus each row's toshow, the paging arrows, the vehicle's unlock panel and
// lock overlay, the level, speed and handling displays, the paint, wheel and
// upgrade tabs with their looping lists, the vehicle list, the upgrade's unlock panel, the
// watch-advert unlock pop-up, Play, the back button and the back key. The
// screen sits on the widget stack's canvas, under the widgets it opens.
//
// Paths a script can press (from the scene root):
//   Canvas/Screen/Left, .../Right          the previous / next vehicle
//   Canvas/Screen/Play                      play the vehicle shown
//   Canvas/Screen/Tabs/Paint, Wheel, Upgrade, Overview   the tabs
//   Canvas/Screen/VehicleUnlock/Ways/Coin, .../Watch     buy the vehicle shown
//   Canvas/Screen/PaintPanel/List/Container/Cell_<d>_<i>  paint i of the vehicle
//                                 shown, d its place in the looping list; entering the
//                                 tab centres paint i (the first locked one) as Cell_<5+i>_<i>;
//                                 a tap slides a cell to the centre, which selects it
//   Canvas/Screen/WheelPanel/List/Container/Cell_<d>_<i>  wheel i, the same way
//   Canvas/Screen/Vehicles/List/Container/Cell_<d>_<i>    vehicle i (8 vehicles: the
//                                 vehicle shown, v, is centred as Cell_<8+v>_<v>)
//   Canvas/Screen/UpgradePanel/Ways/Coin    buy one upgrade level
//   Canvas/PopUp/Panel/Ways/Coin, .../Watch unlock the item under preview
//   Canvas/Screen/Back                      back to the title
//   Canvas/TopBar/Spin                      the prize lottery (LotteryWidgets.h)

#include <string>

#include "content/Registry.h"
#include "content/scenes/DialogAnchor.h"
#include "content/scenes/EconomyWidgets.h"
#include "content/scenes/GarageWidgets.h"
#include "content/scenes/LotteryWidgets.h"
#include "content/scenes/TitleWidgets.h"
#include "content/scenes/WidgetBuilders.h"
#include "content/scenes/WidgetStack.h"
#include "content/templates/BusModel.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"
#include "frame/audio/SceneSoundPlay.h"
#include "garage/BuyCarControl.h"
#include "ui/controls/ToggleItem.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/animation/TextChangeAnimation.h"
#include "ui/animation/UnlockAnimate.h"
#include "garage/BuyCarItemView.h"
#include "garage/CarItemsControlBase.h"
#include "garage/PaintItemControl.h"
#include "garage/WheelItemControl.h"
#include "garage/CarItemsView.h"
#include "garage/Garage.h"
#include "garage/ProcessBar.h"
#include "garage/Coins.h"
#include "ui/images/FinalPosition.h"
#include "ui/layout/EdgeAnchors.h"
#include "garage/PropertyDisplayer.h"
#include "garage/Quildo.h"
#include "garage/UnlockTypePanel.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/title/BackKeyButton.h"
#include "ui/title/MainBackButton.h"
#include "ui/scroll/OlvexScroller.h"
#include "ui/widget/WidgetManager.h"
#include "content/scenes/GameSounds.h"

namespace {

using engine::GameObject;
namespace t = content::title;

// The vehicles' preview names (the rows' toshow) and their keys.
const std::pair<const char*, const char*> kPreviews[] = {
    {"car1", "City Bus"},      {"car2", "Shuttle Van"},     {"car3", "School Bus"},   {"car4", "Double Decker"},
    {"car5", "Coach"},         {"car6", "Articulated Bus"}, {"car7", "Airport Bus"},  {"car8", "Electric Bus"},
};

// The unlock ways of a panel, with covers over the ways not on offer.
UnlockTypePanel* make_unlock_panel(const char* name, GameObject* parent, engine::Vector2 position) {
    return content::widgets::make_unlock_panel(name, parent, position, {.way_covers = true});
}

// A stat display with a current and a target bar.
PropertyDisplayer* make_stat(const char* name, GameObject* parent, engine::Vector2 position, const char* format) {
    GameObject* root = t::make_rect(name, parent, position, {420, 60})->game_object();
    auto* display = root->add_component<PropertyDisplayer>();
    display->valueStringForamt = format;
    // The caption ends where the bars begin, the value starts where they end.
    t::make_text("Caption", root, {-175, 0}, name, {140, 48})->set_alignment(engine::TextAnchor::MiddleRight);
    display->currentInfoText = t::make_text("Value", root, {185, 0}, "", {70, 48});
    // A dark track; the upgraded value in green shows past the current one in yellow.
    GameObject* track = t::make_rect("Track", root, {20, 0}, {244, 24})->game_object();
    auto* track_image = track->add_component<engine::Image>();
    track_image->set_color({0.08f, 0.09f, 0.12f, 0.75f});
    track_image->set_raycast_target(false);
    for (const char* bar : {"Target", "Current"}) {
        GameObject* go = t::make_rect(bar, root, {20, 0}, {240, 20})->game_object();
        auto* image = go->add_component<engine::Image>();
        image->set_color(std::string(bar) == "Target" ? engine::Color(0.3f, 0.88f, 0.4f, 1)
                                                      : engine::Color(1.0f, 0.78f, 0.18f, 1));
        image->set_type(engine::Image::Type::Filled);
        image->set_fill_method(engine::Image::FillMethod::Horizontal);
        image->set_raycast_target(false);
        auto* process = go->add_component<ProcessBar>();
        process->slotImage = image;
        process->tweenMoveSpeed = 1.5f;
        (std::string(bar) == "Target" ? display->target : display->current) = process;
    }
    return display;
}

// A looping list that snaps a cell to its centre: the scroll view "List",
// five cells wide, with its content, the hidden cell template "CellTemplate"
// beside it and the list control as its data source. A cell is named
// "Cell_<data index>_<item>"; a tap slides it to the centre, where the
// list's drag end takes it.
template <class Control, class Cell>
Control* make_scroll_list(GameObject* panel, Garage* garage, engine::Vector2 at, float cellSize, float height,
                          Cell*& cellTemplate) {
    GameObject* list = t::make_rect("List", panel, at, {cellSize * 5, height})->game_object();
    list->set_active(false);
    auto* back = list->add_component<engine::Image>();
    back->set_color({0, 0, 0, 0.15f});
    list->add_component<engine::RectMask2D>();
    auto* scroll = list->add_component<engine::ScrollRect>();
    scroll->set_horizontal(true);
    scroll->set_vertical(false);
    scroll->set_content(t::make_rect("Content", list, {0, 0}, {cellSize * 5, height}));
    auto* scroller = list->add_component<OlvexUI::OlvexScroller::OlvexScroller>();
    using Scroller = OlvexUI::OlvexScroller::OlvexScroller;
    scroller->scrollDirection = Scroller::ScrollDirectionEnum::Horizontal;
    scroller->loop = true;
    scroller->snapping = true;
    scroller->snapVelocityThreshold = 200;
    // The watch point is the middle of the first cell: the centre cell stands two cells on.
    scroller->snapWatchOffset = 0.1f;
    scroller->snapJumpToOffset = 0;
    scroller->snapCellCenterOffset = 0;
    // A snap is a short move: it takes place at once.
    scroller->snapTweenType = Scroller::TweenType::immediate;
    scroller->scrollbarVisibility = Scroller::ScrollbarVisibilityEnum::Never;

    engine::Button* cellButton =
        t::make_button("CellTemplate", panel, {0, 0}, {cellSize - 13, height - 13}, {});
    GameObject* cellObject = cellButton->game_object();
    auto* cell = cellObject->add_component<Cell>();
    cell->cellIdentifier = "Cell";
    cell->view = cellObject->get_component<engine::Image>();
    // In the cell's top right corner, clear of a caption across its middle.
    GameObject* lock = t::make_rect("Lock", cellObject, {cellSize / 2 - 12, height / 2 - 12}, {20, 20})->game_object();
    cell->lockObj = lock;
    auto* lockMark = lock->add_component<engine::Image>();
    lockMark->set_color({0.1f, 0.1f, 0.12f, 0.9f});
    lockMark->set_raycast_target(false);
    engine::Ref<Cell> c(cell);
    cellButton->on_click.add_listener([c] {
        if (c) c->OnClick_Jump();
    });
    cellObject->set_active(false);
    cellTemplate = cell;

    auto* control = list->add_component<Control>();
    control->scroller = scroller;
    control->cellViewTemplate = cell;
    control->garage = garage;
    control->CellViewSize = cellSize;
    list->set_active(true);
    return control;
}

// An item list of a tab (paints or wheels).
template <class Control>
Control* make_item_list(GameObject* panel, Garage* garage, CarItemsView::ItemType type) {
    CarItemsView* cell = nullptr;
    auto* control = make_scroll_list<Control, CarItemsView>(panel, garage, {0, 0}, 113, 120, cell);
    cell->type = type;
    if (type == CarItemsView::ItemType::wheel) {
        cell->changeDataMessage = "ChangeWheel";
        cell->unlockMessage = "Do you wanna unlock these wheels?";
    }
    return control;
}

CustomTypeConfig tab(GarageState state, ThreeStateButton* button, const char* panelTween, const char* sound,
                     const char* tempMessage) {
    CustomTypeConfig c;
    c.customType = state;
    c.customButton = button;
    c.customPanelTweenId = panelTween;
    c.changeDataSoundEffect = sound;
    c.refreshDataMessage = "FreashQuildoSurface";
    c.refreshTempDataMessage = tempMessage;
    return c;
}

ThreeStateButton* make_tab_button(const char* name, GameObject* tabs, float x) {
    engine::Button* b = t::make_button(name, tabs, {x, 0}, {150, 70}, {});
    t::make_label(b->game_object(), name, 26);
    return b->game_object()->add_component<ThreeStateButton>();
}

} // namespace

// Every paint and wheel texture the rows name, as the materials' "_MainTex".
CONTENT_SETUP(garage_textures) {
    // The first paint keeps the bus's own colours; the others tint it.
    const engine::Color tints[] = {engine::Color(1, 1, 1, 1), engine::Color(1.0f, 0.45f, 0.4f, 1),
                                   engine::Color(0.45f, 0.6f, 1.0f, 1), engine::Color(0.5f, 0.9f, 0.5f, 1),
                                   engine::Color(0.8f, 0.6f, 1.0f, 1)};
    for (int car = 1; car <= 8; ++car)
        for (int i = 1; i <= 5; ++i) {
            const std::string paint = "CarTex/car" + std::to_string(car) + "_Paint" + std::to_string(i);
            auto texture = std::make_shared<engine::Texture2D>(paint, 4, 4);
            texture->fill(tints[i - 1]);
            engine.resources().register_asset(Quildo::TexturePath(paint), texture);
        }
    // Each wheel in the metal of its picture in the wheel tab (Icon/Wheel/wheel<i>).
    const engine::Color metals[] = {engine::Color(0.78f, 0.8f, 0.84f, 1), engine::Color(0.95f, 0.71f, 0.2f, 1),
                                    engine::Color(0.91f, 0.27f, 0.24f, 1), engine::Color(0.23f, 0.56f, 0.91f, 1),
                                    engine::Color(1, 1, 1, 1)};
    for (int i = 1; i <= 5; ++i) {
        const std::string wheel = "Wheel/wheel" + std::to_string(i);
        auto texture = std::make_shared<engine::Texture2D>(wheel, 4, 4);
        texture->fill(metals[i - 1]);
        engine.resources().register_asset(Quildo::TexturePath(wheel), texture);
    }
}

// The vehicle previews: a body and a wheel material that show the row's paint and wheels.
CONTENT_SETUP(garage_previews) {
    for (const auto& [key, name] : kPreviews) {
        const std::string car = key;
        engine.resources().register_template(std::string("ShowBus/") + name,
                                             [car](GameObject& root) { content::build_bus_model(root, car); });
    }
}

CONTENT_SCENE(7, "Garage") {
    content::add_game_sounds(engine::GameObject::create("AudioManager")->add_component<engine::AudioManager>());
    GameObject::create("Ambience")->add_component<SceneSoundPlay>()->soundName = "GarageAmbience";

    // The vehicle shown stands at the origin; a finger dragged over the screen turns the camera round it.
    engine::Engine::current().resources().instantiate("Garage/OrbitCamera");
    GameObject* busSpace = GameObject::create("BusSpace");

    Main::Sington();
    GameObject* canvas = content::build_widget_stack(scene)->m_parent->game_object();
    GameObject* screen = t::make_rect("Screen", canvas, {0, 0}, {1280, 720})->game_object();

    GameObject* holder = GameObject::create("Garage");
    holder->set_active(false);
    auto* garage = holder->add_component<Garage>();
    engine::Ref<Garage> g(garage);
    garage->busSpace = busSpace->transform();

    auto button = [&](const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size, const char* label,
                      void (Garage::*fn)()) {
        engine::Button* b = t::make_button(name, parent, at, size, [g, fn] {
            if (g) (g.get()->*fn)();
        });
        t::make_label(b->game_object(), label, 26);
        return b;
    };
    button("Left", screen, {-585, 40}, {90, 90}, "<", &Garage::OnLeft);
    button("Right", screen, {585, 40}, {90, 90}, ">", &Garage::OnRight);
    engine::Button* play = button("Play", screen, {540, -290}, {160, 90}, "Play", &Garage::Play);
    button("Customise", screen, {360, -290}, {160, 90}, "Customise", &Garage::OnCustomClick);

    // The coins, where reward flights land.
    GameObject* coins = t::make_rect("Coins", screen, {500, 235}, {220, 60})->game_object();
    coins->add_component<FinalPosition>()->positionType = FinalPosition::PositionType::Money;
    engine::Text* coinValue = t::make_text("Value", coins, {0, 0}, "");
    // The counter counts to each new balance.
    coinValue->game_object()->add_component<TextChangeAnimation>();
    auto* counter = coins->add_component<Coins>();
    counter->text = coinValue;
    // A tap on the counter opens the coin shop.
    coins->add_component<engine::Image>()->set_color({0, 0, 0, 0});
    engine::Ref<Coins> counterRef(counter);
    coins->add_component<engine::Button>()->on_click.add_listener([counterRef] {
        if (counterRef) counterRef->OnShop();
    });

    GameObject* lock = t::make_rect("CarLock", screen, {0, 20}, {400, 80})->game_object();
    content::add_widget_scale_tween(lock, "CarLock", false);
    garage->describleText = t::make_text("Describe", lock, {0, 0}, "");
    // A locked vehicle's notice pops when the player reaches for it.
    // The notice's padlock, its body and then its shackle, pops (the notice
    // itself comes and goes by its tween).
    GameObject* padlock = t::make_rect("Padlock", lock, {-175, -4}, {32, 26})->game_object();
    padlock->add_component<engine::Image>()->set_color({0.9f, 0.2f, 0.2f, 1});
    GameObject* shackle = t::make_rect("Shackle", lock, {-175, 14}, {20, 14})->game_object();
    shackle->add_component<engine::Image>()->set_color({0.75f, 0.75f, 0.78f, 1});
    auto* pop = lock->add_component<UnlockAnimate>();
    pop->list = {padlock->transform(), shackle->transform()};
    // Play on a locked vehicle pops its notice (the garage itself does nothing then).
    engine::Ref<UnlockAnimate> popRef(pop);
    play->on_click.add_listener([g, popRef] {
        if (!g || !popRef) return;
        if (auto car = g->GetNowCar(); car && !car->isunlock()) popRef->shake();
    });
    // Right of the stats' figures, above Customise and Play.
    garage->unlockPanel = make_unlock_panel("VehicleUnlock", screen, {150, -170});

    // Stats.
    GameObject* stats = t::make_rect("Stats", screen, {-380, -210}, {440, 200})->game_object();
    garage->upgradeProperty.emplace_back(make_stat("Level", stats, {0, 60}, "D1"));
    garage->speedProperty.emplace_back(make_stat("Speed", stats, {0, 0}, "D1"));
    garage->handleProperty.emplace_back(make_stat("Handling", stats, {0, -60}, "D1"));
    // The stats make room for a tab's list while the player customises.
    garage->hideInCustomStateUI.emplace_back(content::add_custom_state_toggle(stats));
    garage->speedInfo = t::make_text("SpeedInfo", stats, {260, 0}, "", {70, 48});
    garage->handInfo = t::make_text("HandInfo", stats, {260, -60}, "", {70, 48});
    garage->levelImg = t::make_rect("LevelBar", stats, {0, 100}, {240, 16})->game_object()->add_component<engine::Image>();
    garage->levelImg->set_type(engine::Image::Type::Filled);
    garage->levelImg->set_raycast_target(false);

    // Tabs and their panels.
    GameObject* tabs = t::make_rect("Tabs", screen, {0, 160}, {800, 80})->game_object();
    ThreeStateButton* paintTab = make_tab_button("Paint", tabs, -240);
    ThreeStateButton* wheelTab = make_tab_button("Wheel", tabs, -80);
    ThreeStateButton* upgradeTab = make_tab_button("Upgrade", tabs, 80);
    button("Overview", tabs, {240, 0}, {150, 70}, "Vehicles", &Garage::BuyCarClick);
    // The tabs' panels stand below the bus, where the stats stand in the overview.
    GameObject* paintPanel = t::make_rect("PaintPanel", screen, {0, -232}, {700, 140})->game_object();
    content::add_widget_scale_tween(paintPanel, "PaintPanel", false);
    garage->paintItemControl = make_item_list<PaintItemControl>(paintPanel, garage, CarItemsView::ItemType::paint);
    GameObject* wheelPanel = t::make_rect("WheelPanel", screen, {0, -232}, {700, 140})->game_object();
    content::add_widget_scale_tween(wheelPanel, "WheelPanel", false);
    garage->wheelControl = make_item_list<WheelItemControl>(wheelPanel, garage, CarItemsView::ItemType::wheel);
    GameObject* upgradeRoot = t::make_rect("UpgradeTab", screen, {0, -232}, {700, 140})->game_object();
    content::add_widget_scale_tween(upgradeRoot, "UpgradeTab", false);
    engine::Text* upgradeCaption =
        t::make_text("Caption", upgradeRoot, {0, 0}, "One more upgrade level: more speed and grip", {680, 48});
    upgradeCaption->set_font_size(28);
    // The upgrade panel sits on the overview and in the upgrade tab; its price is its own.
    UnlockTypePanel* upgrade = make_unlock_panel("UpgradePanel", screen, {470, -175});
    auto price = std::make_shared<UnLockItemData>("carUpgrade");
    price->set_coin(300);
    price->set_goodCount(-1);
    price->set_unlockType(DataExtensions::TryGetCustom<UnlockTypeData>("Coin"));
    upgrade->unLockItem = price;
    garage->upgradePanel = upgrade;
    garage->customTypeConfigs = {
        tab(GarageState::PaintCustom, paintTab, "PaintPanel", "paint", "FreashQuildoSurface_Temp_Color"),
        tab(GarageState::WheelCustom, wheelTab, "WheelPanel", "wheel", "FreashQuildoSurface_Temp_Wheel"),
        tab(GarageState::UpgradeCustom, upgradeTab, "UpgradeTab", "upgrade", ""),
    };
    // The vehicle list: a vehicle brought to its centre is shown.
    GameObject* vehicles = t::make_rect("Vehicles", screen, {0, -328}, {500, 60})->game_object();
    BuyCarItemView* carCell = nullptr;
    garage->CarControl = make_scroll_list<BuyCarControl, BuyCarItemView>(vehicles, garage, {0, 0}, 100, 60, carCell);
    // The name along the foot of the vehicle's picture, light over it (the picture fills the cell).
    carCell->caption = t::make_text("Label", carCell->game_object(), {0, -13}, "", {87, 20});
    carCell->caption->set_font_size(16);
    carCell->caption->set_raycast_target(false);
    carCell->captionPrefix = "Bus ";
    garage->CarControl->scroller->DragEndEvent.add_listener([g](int i) {
        if (g) g->BuyCarDragEnd(i);
    });
    garage->onCustomTypeOrder = {GarageState::PaintCustom, GarageState::WheelCustom, GarageState::UpgradeCustom};

    // The watch-advert unlock pop-up of a paint or wheel under preview.
    // It centres itself when it opens; its panel sits below the paint and wheel lists, which stay pressable.
    GameObject* popupObject = t::make_rect("PopUp", canvas, {0, 0}, {560, 260})->game_object();
    content::add_widget_scale_tween(popupObject, WatchAdToUnlockItem::kTweenId, false);
    // Over the bus, clear of the tab's list below it.
    auto* popupBack = t::make_rect("Back", popupObject, {0, -45}, {560, 230})->game_object()->add_component<engine::Image>();
    popupBack->set_color({0.1f, 0.12f, 0.16f, 0.95f});
    popupBack->set_raycast_target(false);
    auto* popup = popupObject->add_component<WatchAdToUnlockItem>();
    popup->info = t::make_text("Info", popupObject, {0, 35}, "", {480, 48});
    popup->unlockTypePanel = make_unlock_panel("Panel", popupObject, {0, -70});
    t::make_label(t::make_button("Close", popupObject, {250, 45}, {50, 50}, [] { WatchAdToUnlockItem::CloseInfo(); })
                      ->game_object(),
                  "X", 24);

    engine::Button* back = t::make_button("Back", screen, {-585, 235}, {90, 80}, {});
    t::make_label(back->game_object(), "Back", 24);
    // While a panel of the top bar is open, the way back to the title waits.
    auto* watcher = back->game_object()->add_component<WidgetConflictDetect>();
    watcher->scaleItems = {back->game_object()->get_component<engine::RectTransform>()};
    watcher->unAvailableStateScale = {0, 0, 0};
    using Orvane::Widget::WidgetName;
    watcher->conflictWidgets = {WidgetName::SettingPanel, WidgetName::PhotoPanel, WidgetName::NewsPanel,
                                WidgetName::InfoContact,  WidgetName::ShopPanle,  WidgetName::GoldShopPanel};
    auto* backButton = back->game_object()->add_component<MainBackButton>();
    backButton->backButton = back;
    backButton->backSceneName = "Cover";

    // The top bar along the top edge, over the screen (the tabs and coins sit below it).
    content::add_garage_top_bar(canvas);
    // The information dialogs (not enough coins, no advert) open above the screen and the bar.
    content::add_dialog_anchor(canvas->transform());

    // The back key closes the panel on top, then leaves a customisation tab
    // for the overview, then goes back to the title like the Back button.
    auto* backKey = GameObject::create("BackKey")->add_component<BackKeyButton>();
    engine::Ref<Garage> garageRef(garage);
    backKey->steps.emplace_back([garageRef] {
        if (!garageRef || garageRef->currentState == GarageState::Overview) return false;
        garageRef->BuyCarClick();
        return true;
    });
    backKey->buttons = {back};

    content::build_garage_economy(screen, garage);
    // Laid out for 1280x720: each control keeps to the edges it stands near on every shape.
    EdgeAnchors::PinChildren(*screen, {1280, 720});
    holder->set_active(true);
}

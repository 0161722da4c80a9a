// The economy's screens. Paths a script can press, from the scene root:
//   OilAddCanvas(Clone)/Panel/Coin, .../Watch, .../Close, .../Garage   the refuel dialog
//   PPAddCanvas(Clone)/Panel/Watch, .../Close                          the lives dialog
//   Canvas/Screen/Lives/Buy                                            open the lives dialog (garage)
//   Canvas/Screen/UnlockAllCars/Ways/Coin, .../Watch                   every vehicle at once
//   Canvas/GiftPanel(Clone)/Open, .../Close                            the garage gift
//   Canvas/LevelSelectPanel(Clone)/LevelPage/UnlockAll/Ways/Coin, .../Watch   every level at once
//   Canvas/LevelSelectPanel(Clone)/LevelPage/Maps                      the map screen
//   Canvas/ScenePanel(Clone)/Cards/Card_<i>, .../Buy_<i>, .../Watch_<i>; Canvas/ScenePanel(Clone)/Back, .../Next   maps

#include "content/scenes/EconomyWidgets.h"

#include <string>
#include <utility>

#include "content/Registry.h"
#include "content/scenes/GarageWidgets.h"
#include "content/scenes/TitleWidgets.h"
#include "content/scenes/WidgetBuilders.h"
#include "content/templates/ButtonMessage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/UnLockItemData.h"
#include "frame/sdk/SDKManager.h"
#include "garage/Garage.h"
#include "garage/GarageUnlockCheck.h"
#include "garage/GiftPanel.h"
#include "garage/ItemsTipW.h"
#include "garage/LifeSlider.h"
#include "garage/OiShowlPanel.h"
#include "garage/OilAddCanvas.h"
#include "garage/PPAdderCanvas.h"
#include "garage/UnlockAllItems_Cars.h"
#include "garage/UnlockTypePanel.h"
#include "missions/selection/LevelListMaker.h"
#include "missions/selection/LevelSelect.h"
#include "missions/selection/MapViewInfo.h"
#include "missions/selection/SceneButton.h"
#include "missions/selection/SceneSelect.h"
#include "ui/animation/UnlockAnimate.h"
#include "ui/widget/WidgetButton.h"
#include "ui/tween/UITween.h"
#include "missions/selection/UnlockAllItems_Levels.h"
#include "missions/selection/UnlockStarShow.h"
#include "services/ads/RewardWatchAdButton.h"
#include "ui/layout/EdgeAnchors.h"
#include "ui/controls/ToggleItem.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/images/FinalPosition.h"
#include "ui/widget/UITween.h"
#include "ui/widget/WidgetManager.h"

namespace content {

namespace {

using engine::GameObject;
using Orvane::Widget::WidgetName;
namespace t = content::title;
namespace w = content::widgets;

// Ties a press to a handler by name: the message travels up from the button, so the component that
// has the method must sit on the button or on one of its ancestors. The name is a plain string, so
// the compiler won't notice when a handler is renamed.
void bind(engine::Button* button, const char* method) {
    button->game_object()->add_component<ButtonMessage>()->method = method;
}

engine::Button* message_button(const char* name, GameObject* parent, engine::Vector2 at, const char* caption,
                               const char* method, engine::Vector2 size = {180, 80}) {
    // The button's own callback is left empty; the press is delivered by the ButtonMessage that
    // bind() adds.
    engine::Button* b = t::make_button(name, parent, at, size, {});
    t::make_label(b->game_object(), caption, 24);
    bind(b, method);
    return b;
}

// An advert button that asks its owner dialog for the video (the owner binds its hooks).
RewardWatchAdButton* advert_button(const char* name, GameObject* parent, engine::Vector2 at, const char* caption) {
    engine::Button* b = t::make_button(name, parent, at, {180, 80}, {});
    t::make_label(b->game_object(), caption, 24);
    auto* advert = b->game_object()->add_component<RewardWatchAdButton>();
    // Switched off for every advert button built here, whichever dialog it belongs to.
    advert->showNoVailableAdDialog = false;
    // All advert buttons send this same name, so a dialog that uses one has to answer to it.
    bind(b, "OnClickWatchVideo");
    return advert;
}

// A cover over a button: shown while the button is not on offer.
GameObject* mask(const char* name, GameObject* parent, engine::Vector2 at) {
    // Same size as the standard 180 by 80 button. Create the cover after its button and at the
    // same position: later siblings draw on top, so the reverse order would leave it behind the
    // button.
    GameObject* m = t::make_rect(name, parent, at, {180, 80})->game_object();
    m->add_component<engine::Image>()->set_color({0.2f, 0.2f, 0.2f, 0.85f});
    // Starts hidden, so the button is on offer until the owning dialog turns the cover on through
    // the pointer returned here.
    m->set_active(false);
    return m;
}

// A dialog template on its own canvas, drawn above the level's controls.
GameObject* dialog_panel(GameObject& root, const char* caption) {
    // The rectangle, canvas and raycaster all go on the template's root, and the caller adds its
    // dialog component there too. Buttons under the returned panel can therefore reach that
    // component with their upward messages.
    root.add_component<engine::RectTransform>();
    root.add_component<engine::Canvas>()->set_sorting_order(40);
    root.add_component<engine::GraphicRaycaster>();
    // The whole screen is shaded: the level's controls behind take no press.
    root.add_component<engine::Image>()->set_color({0, 0, 0, 0.5f});
    // Added here so that both dialog templates can fetch it from the root afterwards and fill in
    // its back buttons. They use the result without a null check, so this line must stay.
    root.add_component<DialogReport>();
    GameObject* panel = t::make_rect("Panel", &root, {0, 0}, {640, 380})->game_object();
    panel->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 0.95f});
    t::make_text("Caption", panel, {0, 140}, caption);
    return panel;
}

UnlockTypePanel* ways_panel(const char* name, GameObject* parent, engine::Vector2 at, const char* item) {
    UnlockTypePanel* panel = w::make_unlock_panel(name, parent, at, {{360, 100}, {160, 80}});
    // The item is looked up by its key while the panel is being built, so the data must already be
    // loaded by then. Callers then attach their own unlock component to the returned panel.
    panel->SetUnlockType(DataExtensions::TryGetCustom<UnLockItemData>(item), {}, true);
    return panel;
}

// The widget's own root: full screen, fading in and out (the widget base takes the fade).
void widget_root(GameObject& root, bool screen) {
    w::make_widget_root(root);
    // A screen covers what lies below it; a dialog dims it and holds its presses.
    if (screen) w::add_backdrop(root);
    else w::add_shade(root);
}

void build_tip(GameObject& root) {
    widget_root(root, false);
    // Added before the headline is built, because the headline's tween takes its name from this
    // component.
    auto* tip = root.add_component<ItemsTipW>();
    GameObject* panel = t::make_rect("Panel", &root, {0, 0}, {520, 300})->game_object();
    panel->add_component<engine::Image>()->set_color({0.12f, 0.14f, 0.2f, 0.95f});
    // The headline pops in as the tip opens and shrinks away when the reward flies off.
    engine::Text* caption = t::make_text("Caption", panel, {0, 110}, "Congratulations!");
    auto* pop = caption->game_object()->add_component<UITween>();
    pop->tweenType = UITween::UITweenType::uiScale;
    // Read from the tip instead of being typed again, so the tween's name and the name the tip
    // holds can't drift apart.
    pop->tweenName = tip->hideItemTweenName;  // "Congratulation"
    pop->showTime = 0.3f;
    pop->hideTime = 0.3f;
    pop->showEase = engine::tween::Ease::OutBack;
    pop->showStartScale = {0, 0, 0};
    pop->showTargetScale = {1, 1, 1};
    pop->hideScale = {0, 0, 0};
    // The headline plays by itself as the tip opens, unlike the "LockMapButton" tween of the map
    // screen, which leaves this unset.
    pop->autoPlay = true;
    GameObject* icon = t::make_rect("Icon", panel, {0, 20}, {96, 96})->game_object();
    // One icon slot is supplied. The image has no picture yet and the info text below is empty;
    // both are for the tip to fill.
    tip->icons.emplace_back(icon->add_component<engine::Image>());
    tip->infoText = t::make_text("Info", panel, {0, -80}, "");
}

void build_gift(GameObject& root) {
    widget_root(root, false);
    auto* gift = root.add_component<GiftPanel>();
    // The bounds of the coin reward, 100 to 500. They are set here on the component, so the amount
    // is tuned in this function.
    gift->minReward = 100;
    gift->maxReward = 500;
    gift->animationTime = 1.0f;
    GameObject* panel = t::make_rect("Box", &root, {0, 0}, {520, 320})->game_object();
    panel->add_component<engine::Image>()->set_color({0.3f, 0.18f, 0.1f, 0.95f});
    t::make_text("Caption", panel, {0, 120}, "A gift for you");
    gift->getText = t::make_text("Amount", panel, {0, 20}, "");
    // Sits at the same place as the amount text and is created after it, so while it is active it
    // covers the number. It starts inactive and is handed to the gift as its animation object.
    GameObject* opening = t::make_rect("Opening", panel, {0, 20}, {120, 120})->game_object();
    opening->add_component<engine::Image>()->set_color({1, 0.85f, 0.3f, 1});
    opening->set_active(false);
    gift->animation = opening;
    // Both buttons hang from the root and not from the box. Their messages still arrive, because
    // GiftPanel is on the root.
    message_button("Open", &root, {0, -200}, "Open", "GetReward", {220, 80});
    message_button("Close", &root, {300, 200}, "X", "Close", {80, 80});
}

void build_maps(GameObject& root) {
    widget_root(root, true);
    root.add_component<Orvane::Widget::Widget>();
    t::make_text("Caption", &root, {0, 300}, "Choose a map");
    auto* select = root.add_component<SceneSelect>();
    GameObject* cards = t::make_rect("Cards", &root, {0, 140}, {1100, 200})->game_object();
    // This one card is the pattern for the whole row: it is fully equipped below and then given to
    // the LevelListMaker as copyLevel. Anything every map card needs has to be added to it here.
    GameObject* card = t::make_rect("Card", cards, {-390, 0}, {240, 180})->game_object();
    auto* button = card->add_component<SceneButton>();
    button->view = card->add_component<engine::Image>();
    // Dark bands under the name and the price keep them readable on any picture.
    engine::Transform* nameBand = nullptr;
    // The order of the two pairs matters: the first strip made is kept as nameBand and later joins
    // the lock in the pop animation. With the pairs swapped, the band under the price would pop
    // instead.
    for (const auto& [band, y] : {std::pair{"NameBand", 60.0f}, std::pair{"PriceBand", -60.0f}}) {
        auto* strip = t::make_rect(band, card, {0, y}, {240, 44})->game_object()->add_component<engine::Image>();
        strip->set_color({0.1f, 0.12f, 0.16f, 0.8f});
        // The strips, the lock and the chosen mark are decoration, so they ignore raycasts and
        // leave presses to the card's own image.
        strip->set_raycast_target(false);
        if (!nameBand) nameBand = strip->transform();
    }
    button->sceneName = t::make_text("Name", card, {0, 60}, "");
    button->needCoin = t::make_text("Price", card, {0, -60}, "");
    GameObject* lock = t::make_rect("Lock", card, {90, 60}, {40, 40})->game_object();
    button->lockImage = lock->add_component<engine::Image>();
    button->lockImage->set_color({0.9f, 0.2f, 0.2f, 1});
    button->lockImage->set_raycast_target(false);
    // A tap on the locked preview pops the chosen card's lock and its name's band.
    card->add_component<UnlockAnimate>()->list = {lock->transform(), nameBand};
    GameObject* frame = t::make_rect("Chosen", card, {0, -95}, {240, 10})->game_object();
    button->outLine = frame->add_component<engine::Image>();
    button->outLine->set_raycast_target(false);
    // The button goes on the card object itself, next to SceneButton, so its "OnClick" message
    // finds the handler without leaving the card.
    card->add_component<engine::Button>();
    bind(card->get_component<engine::Button>(), "OnClick");
    // The chosen card's unlock controls, brought to the two anchors below. They
    // leave the card, so they call it directly rather than by a message upwards.
    engine::Ref<SceneButton> self(button);
    // Both unlock handlers hold a checked reference and do nothing when it is empty, so a press
    // that comes after the card is gone has no effect.
    engine::Button* buy = t::make_button("Buy", card, {0, 0}, {180, 80}, [self] {
        if (self) self->OnBuy();
    });
    t::make_label(buy->game_object(), "Buy map", 24);
    button->buyButton = buy->game_object();
    // The position given here is provisional, as for the buy button, since both controls are moved
    // to the anchors under the row.
    engine::Button* watch = t::make_button("Watch", card, {0, 0}, {180, 80}, [self] {
        if (!self) return;
        SDKManager* hub = SDKManager::Instance();
        // The card passes itself as the receiver of the video's result. With no SDK manager, or no
        // video ready, it takes the other branch, so the press still gets an answer from
        // WhyNoAd().
        if (hub && hub->IsRewardAdReady()) hub->WatchRewardAd(self.get());
        else self->WhyNoAd();
    });
    t::make_label(watch->game_object(), "Advert", 24);
    button->buyButton2 = watch->game_object();
    auto* maker = cards->add_component<LevelListMaker>();
    maker->copyLevel = card;
    // Four columns in one row. Starting at -390 with a step of 260, the card centres are -390,
    // -130, 130 and 390; cards 240 wide leave gaps of 20, and the row spans -510 to 510 inside the
    // 1100 wide holder. Change the step, the card width and the starting position together.
    maker->tileX = 4;
    maker->tileY = 1;
    maker->tileXDistance = 260;
    select->sceneCreator = maker;
    // No pointer to these two markers is kept, so their names are the only handle on them and must
    // not change. They stand 240 apart, which leaves 60 between two buttons 180 wide.
    t::make_rect("BuyPosition1", &root, {-120, -220}, {10, 10});
    t::make_rect("BuyPosition2", &root, {120, -220}, {10, 10});
    select->info = t::make_text("Info", &root, {0, -20}, "");
    GameObject* previewObject = t::make_rect("Preview", &root, {0, -110}, {320, 120})->game_object();
    auto* preview = previewObject->add_component<MapViewInfo>();
    preview->view = previewObject->add_component<engine::Image>();
    auto* previewBand = t::make_rect("NameBand", previewObject, {0, 0}, {320, 44})->game_object()->add_component<engine::Image>();
    previewBand->set_color({0.1f, 0.12f, 0.16f, 0.8f});
    previewBand->set_raycast_target(false);
    preview->name = t::make_text("Name", previewObject, {0, 0}, "");
    GameObject* previewLock = t::make_rect("Lock", previewObject, {140, 40}, {30, 30})->game_object();
    preview->lockImage = previewLock->add_component<engine::Image>();
    preview->lockImage->set_raycast_target(false);
    // Shared by the Locked, Back and Next handlers, each of which tests it before calling the
    // screen.
    engine::Ref<SceneSelect> s(select);
    // Over a locked map's preview: a tap shakes the chosen card (shown by the tween "LockMapButton").
    engine::Button* locked = t::make_button("Locked", previewObject, {0, -40}, {320, 40}, [s] {
        if (s) s->Sake();
    });
    t::make_label(locked->game_object(), "Locked", 20);
    auto* lockTween = locked->game_object()->add_component<UITween>();
    lockTween->tweenType = UITween::UITweenType::uiScale;
    lockTween->tweenName = "LockMapButton";
    lockTween->showTime = 0.2f;
    lockTween->hideTime = 0.15f;
    lockTween->showStartScale = {0, 0, 0};
    lockTween->showTargetScale = {1, 1, 1};
    lockTween->hideScale = {0, 0, 0};
    // Starts at zero scale, matching the tween's hidden state. The tween doesn't play by itself,
    // so the strip stays invisible until something shows "LockMapButton".
    locked->transform()->set_local_scale({0, 0, 0});
    t::make_label(t::make_button("Back", &root, {-560, 290}, {90, 90}, [s] {
                      if (s) s->OnBack();
                  })->game_object(),
                  "Back", 22);
    // The object is called "Next" but its label reads "Garage". Scripts press it by the object
    // name, so the label can change freely and the name can't.
    t::make_label(t::make_button("Next", &root, {520, -290}, {180, 90}, [s] {
                      if (s) s->OnNext();
                  })->game_object(),
                  "Garage", 26);
}

} // namespace

ToggleItem* add_custom_state_toggle(GameObject* item) {
    auto* toggle = item->add_component<ToggleItem>();
    // The item is its own tween root, so its children, such as a caption, shrink and grow with it.
    toggle->tweenItemRoot = item->transform();
    toggle->itemType = ToggleItem::ItemType::LocalScale;
    toggle->showValue = {1, 1, 1};
    toggle->hideValue = {0, 0, 0};
    // Begins in the shown state, in line with the item's normal scale of one. The caller keeps the
    // returned toggle to hide the item later.
    toggle->inShowing = true;
    toggle->showSpeed = 8;
    return toggle;
}

void build_fuel_gauge(GameObject* parent, float x, float y) {
    GameObject* gauge = t::make_rect("Fuel", parent, {x, y}, {260, 40})->game_object();
    // Marks the gauge as the scene's position of kind Oil.
    gauge->add_component<FinalPosition>()->positionType = FinalPosition::PositionType::Oil;
    auto* panel = gauge->add_component<OiShowlPanel>();
    GameObject* bar = t::make_rect("Bar", gauge, {0, 0}, {200, 24})->game_object();
    panel->pesentImage = bar->add_component<engine::Image>();
    // A filled image can draw just a part of itself, which lets the bar show a level without being
    // resized.
    panel->pesentImage->set_type(engine::Image::Type::Filled);
    panel->pesentImage->set_color({1, 0.6f, 0.1f, 1});
    panel->pesentImage->set_raycast_target(false);
    panel->pesentText = t::make_text("Percent", gauge, {0, 0}, "");
    // Stands to the right of the bar: the bar ends at 100, while this text is 100 wide around 170
    // and so runs from 120 to 220.
    panel->remainText = t::make_text("Remain", gauge, {170, 0}, "", {100, 40});
}

// Returns true once the root has been built. For any other id it returns false and leaves the root
// untouched, so the caller can try another builder with the same object.
bool build_economy_panel(GameObject& root, WidgetName id) {
    switch (id) {
    case WidgetName::OutletsTipPanel: build_tip(root); return true;
    case WidgetName::GiftPanel: build_gift(root); return true;
    case WidgetName::ScenePanel: build_maps(root); return true;
    default: return false;
    }
}

void build_garage_economy(GameObject* screen, Garage* garage) {
    // Badges on the tabs, the vehicle arrows and the coins.
    GameObject* badges = t::make_rect("Badges", screen, {0, 0}, {10, 10})->game_object();
    // The check gets the garage to watch and, below, one object for each kind of news. It needs
    // all five pointers, so a new badge means a new field there as well.
    auto* check = badges->add_component<GarageUnlockCheck>();
    check->targetGarage = garage;
    // Positions are measured from the middle of the screen, because the holder sits at its centre.
    // Each badge starts hidden and ignores raycasts, so the button beneath keeps its whole press
    // area.
    auto badge = [&](const char* name, engine::Vector2 at) {
        GameObject* b = t::make_rect(name, badges, at, {22, 22})->game_object();
        auto* image = b->add_component<engine::Image>();
        image->set_color({0.95f, 0.15f, 0.15f, 1});
        image->set_raycast_target(false);
        b->set_active(false);
        return b;
    };
    // At the top right corner of the paint, wheel and upgrade tabs, the next-vehicle arrow and the daily button.
    check->paintUnlockAvailable = badge("PaintBadge", {-175, 190});
    check->tyreUnlockAvailable = badge("WheelBadge", {-15, 190});
    check->upgradeAvailable = badge("UpgradeBadge", {145, 190});
    check->buyCarAvailable = badge("VehicleBadge", {625, 80});
    check->dailyAvailable = badge("DailyBadge", {-500, 345});
    // Each badge keeps to the edges its button keeps to.
    EdgeAnchors::PinChildren(*badges, {1280, 720});

    // The tank, refilling while the player is in the garage.
    build_fuel_gauge(screen, 90, 235);

    // The lives.
    GameObject* lives = t::make_rect("Lives", screen, {-300, 235}, {300, 50})->game_object();
    auto* slider = lives->add_component<LifeSlider>();
    // Five cells, added left to right, so index 0 is the leftmost life. Their centres run from
    // -120 in steps of 40 to 40, which leaves gaps of 10 between cells 30 wide and room for the
    // time text at 110.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Life" + std::to_string(i + 1);
        GameObject* cell = t::make_rect(name.c_str(), lives, {-120.0f + 40.0f * i, 0}, {30, 30})->game_object();
        auto* image = cell->add_component<engine::Image>();
        image->set_color({0.9f, 0.25f, 0.35f, 1});
        image->set_raycast_target(false);
        // Each cell begins both disabled and at zero scale, so no life is visible until the slider
        // fills it in.
        image->set_enabled(false);
        cell->transform()->set_local_scale({0, 0, 0});
        slider->cells.emplace_back(image);
    }
    slider->timeText = t::make_text("Time", lives, {110, 0}, "");
    engine::Ref<LifeSlider> l(slider);
    // Calls the slider directly through a checked reference, where the dialogs' buttons send a
    // named message.
    t::make_label(t::make_button("Buy", lives, {180, 0}, {50, 50}, [l] {
                      if (l) l->OnBuy();
                  })->game_object(),
                  "+", 28);

    // Every vehicle at once.
    UnlockTypePanel* all = ways_panel("UnlockAllCars", screen, {-440, -50}, "unlockAllCars");
    t::make_text("Caption", all->game_object(), {0, 70}, "All vehicles");
    // The offer component shares an object with its unlock panel, but the link between them is
    // still set by hand on the next line.
    garage->unlockAllCars = all->game_object()->add_component<UnlockAllItems_Cars>();
    garage->unlockAllCars->unlockTypePanel = all;
    garage->unlockAllCars->analyticsKeyWord = "Unlock All Vehicles";
    // Registers the whole offer, caption included, among the items the garage hides in its custom
    // state.
    garage->hideInCustomStateUI.emplace_back(add_custom_state_toggle(all->game_object()));

    // The gift's stage: the screen goes, the gift scenery comes.
    GameObject* stage = GameObject::create("GiftStage");
    // The toggle lives on a separate object and not on the screen it scales, so it isn't itself
    // part of what shrinks to zero.
    auto* toggle = stage->add_component<ToggleItem>();
    toggle->tweenItemRoot = screen->transform();
    toggle->itemType = ToggleItem::ItemType::LocalScale;
    toggle->showValue = {1, 1, 1};
    toggle->hideValue = {0, 0, 0};
    toggle->inShowing = true;
    // Far higher than the 8 used for single items, so the whole screen changes over much faster.
    toggle->showSpeed = 100;
    garage->UiRoot = toggle;
    // An empty, inactive object at the scene's top level, outside the screen, so scaling the
    // screen down doesn't affect it.
    GameObject* scenery = GameObject::create("GiftScenery");
    scenery->set_active(false);
    garage->giftRoot = scenery;
}

// Gives the level page two things: the offer for every level, which is also handed to the list,
// and the way to the map screen.
void build_level_economy(GameObject* page, LevelSelect* list) {
    // Along the page's foot, under the second row of levels; the offer's caption stands beside its buttons.
    UnlockTypePanel* all = ways_panel("UnlockAll", page, {380, -268}, "unlockAllLevels");
    // Being a child of the panel, the caption is placed relative to the offer's centre and moves
    // with it.
    t::make_text("Caption", all->game_object(), {-290, 0}, "All levels");
    auto* offer = all->game_object()->add_component<UnlockAllItems_Levels>();
    offer->unlockTypePanel = all;
    offer->unlockSuccessMessages = {"UnlockAllLevels"};
    offer->analyticsKeyWord = "Unlock All Levels";
    list->unlockAllLevels = offer;
    engine::Button* maps = t::make_button("Maps", page, {-420, -268}, {160, 70}, {});
    t::make_label(maps->game_object(), "Maps", 26);
    auto* opens = maps->game_object()->add_component<WidgetButton>();
    opens->button = maps;
    // The button has no callback of its own; WidgetButton is given the screen to push. The id
    // ScenePanel is the one build_economy_panel() answers with the map screen.
    opens->widgetData = Orvane::Widget::WidgetPushData(WidgetName::ScenePanel);
}

} // namespace content

// The refuel dialog of an empty tank.
CONTENT_TEMPLATE("OilAddCanvas") {
    namespace t = content::title;
    // Must come first: it puts the DialogReport on the root that is fetched further down, and
    // returns the panel all the controls hang from.
    engine::GameObject* panel = content::dialog_panel(root, "Out of fuel");
    auto* dialog = root.add_component<OilAddCanvas>();
    // A tank's worth of coins is within a new player's reach.
    dialog->cashMoneybuy = 400;
    content::message_button("Coin", panel, {-200, -20}, "400 coins", "OnCashBuy");
    // Each cover repeats the position of the button made just before it. Moving a button means
    // moving its cover too.
    dialog->cashBuyButtonMask = content::mask("CoinCover", panel, {-200, -20});
    dialog->WatchReward = content::advert_button("Watch", panel, {0, -20}, "Advert");
    dialog->watchADsMask = content::mask("WatchCover", panel, {0, -20});
    // The dialog keeps the button's object and not the button, so it can show or hide the whole
    // control.
    dialog->garageButton = content::message_button("Garage", panel, {200, -20}, "Garage", "OnGarage")->game_object();
    // The close button is both a normal button that sends "OnClose" and the dialog's registered
    // back button, so one object serves both routes.
    root.get_component<DialogReport>()->backButtons = {
        content::message_button("Close", panel, {260, 150}, "X", "OnClose", {70, 70})};
    dialog->remainTime_OneLife = t::make_text("Remain", panel, {0, -120}, "");
    dialog->automaticText = t::make_text("Automatic", panel, {0, -160}, "The tank fills by itself in the garage");
}

// The lives refill dialog.
CONTENT_TEMPLATE("PPAddCanvas") {
    namespace t = content::title;
    // Built like the refuel dialog but with the video as its single way to refill: there is no
    // coin price, coin button or garage button to set.
    engine::GameObject* panel = content::dialog_panel(root, "More lives");
    auto* dialog = root.add_component<PPAdderCanvas>();
    dialog->WatchReward = content::advert_button("Watch", panel, {0, -20}, "Advert");
    dialog->watchADsMask = content::mask("WatchCover", panel, {0, -20});
    // Relies on the DialogReport added by dialog_panel() above, so this line can't move before
    // that call.
    root.get_component<DialogReport>()->backButtons = {
        content::message_button("Close", panel, {260, 150}, "X", "OnClose", {70, 70})};
    dialog->remainTime_OneLife = t::make_text("Remain", panel, {0, -120}, "");
}

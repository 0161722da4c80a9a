/*
 * Builds the settings, photo, news, contact and shop panels as object trees in code, with
 * build_top_bar_panel choosing the builder from the widget id. A builder first dresses the root it
 * is given, then adds child objects and components, and hands those components pointers to the
 * texts and rects they drive. Later control comes back through button handlers and show or hide
 * listeners, which hold engine::Ref handles and test them before use. Other links are plain
 * strings, child names looked up with find and tween ids shared between components, so both ends
 * of such a pair must change together.
 */
#include "content/scenes/TopBarPanels.h"

#include <string>

#include "content/scenes/ScreenshotUi.h"
#include "content/scenes/TitleWidgets.h"
#include "content/scenes/WidgetBuilders.h"
#include "content/templates/PromotionTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "content/scenes/GarageWidgets.h"
#include "frame/audio/EasySetting.h"
#include "services/analytics/FaceBookButton.h"
#include "services/analytics/TwitterButton.h"
#include "services/rateme/RateShowScrpit.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/DelayUITween.h"
#include "ui/widget/UITBtnTrigger.h"
#include "frame/audio/GroupPlaySound.h"
#include "ui/animation/AnchorPositionAnimation.h"
#include "ui/animation/RotationAnimation.h"
#include "ui/animation/TextAnimation.h"
#include "ui/widget/UITweenList.h"
#include "ui/widget/UITween.h"
#include "ui/animation/ScaleAnimation.h"
#include "ui/topbar/WidgetConflictTopBarW.h"
#include "garage/ShopW.h"
#include "garage/moneyShow.h"
#include "services/ads/NoADAvailable.h"
#include "services/ads/ShopWacthAd.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "ui/images/FillInfo.h"
#include "ui/topbar/SettingPanelW.h"
#include "ui/topbar/TopBarW.h"
#include "ui/tween/UITween.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"
#include "vehicle/cockpit/CtrlChoose.h"

namespace content {

namespace {

using engine::GameObject;
using Orvane::Widget::WidgetName;
namespace t = content::title;
namespace w = content::widgets;

const engine::Color kPanel(0.1f, 0.12f, 0.16f, 0.97f);
const engine::Color kOnButton(0.12f, 0.1f, 0.08f, 1);

// A light line of text sized to hold it.
engine::Text* line(const char* name, GameObject* parent, engine::Vector2 at, const std::string& text,
                   engine::Vector2 size, int fontSize = 28) {
    engine::Text* label = t::make_text(name, parent, at, text, size);
    label->set_font_size(fontSize);
    return label;
}

// Closing a top-bar panel un-chooses the bar's buttons as the bar's own second click does.
void close_top_bar_panel() {
    // With a top bar alive the close goes through OnBack, so the bar's own state follows. Without
    // one the widget manager pops the panel directly, and with neither the call does nothing.
    if (TopBarW* bar = TopBarW::instance.get()) bar->OnBack();
    else if (auto* manager = Orvane::Widget::WidgetManager::Instance()) manager->Pop(true);
}

// The dark panel of a dialog widget with its caption and its close button.
GameObject* dialog_body(GameObject& root, const char* caption, engine::Vector2 size) {
    w::make_widget_root(root);
    w::add_shade(root);
    GameObject* panel = t::make_rect("Panel", &root, {0, -40}, size)->game_object();
    panel->add_component<engine::Image>()->set_color(kPanel);
    // The positions follow from the panel size, so a dialog of another size needs no new numbers.
    // For 720 by 480 the caption is centred at y 200 and is 560 wide, reaching x 280, while the
    // 60-wide close button is centred at x 315 and begins at 285, so the two do not overlap.
    line("Caption", panel, {0, size.y / 2 - 40}, caption, {size.x - 160, 50}, 34);
    t::make_label(t::make_button("Close", panel, {size.x / 2 - 45, size.y / 2 - 40}, {60, 60}, close_top_bar_panel)
                      ->game_object(),
                  "X", 28);
    return panel;
}

// An on/off button of the small settings: the "On" and "Off" captions show the switch.
EasySetting::AudioControl switch_button(const char* name, GameObject* panel, engine::Vector2 at, const char* what,
                                        void (EasySetting::*press)(), EasySetting* setting,
                                        const char* onNote, const char* offNote) {
    engine::Ref<EasySetting> s(setting);
    // The handler keeps name, onNote and offNote as bare pointers, so they must outlive the
    // button; the callers pass string literals. The press runs before the switch is read, so the
    // value tested is the new state. The name also selects which switch is read: "Sound" reads the
    // effects, and another name reads the music.
    engine::Button* button = t::make_button(name, panel, at, {220, 80}, [s, press, onNote, offNote, name] {
        if (!s) return;
        (s.get()->*press)();
        // Sources below a sound switcher follow the effects switch at once.
        const bool on = std::string(name) == "Sound" ? s->sound.open : s->music.open;
        // At most one note goes out for a press, chosen by the new state, and a null note means
        // nothing is posted, which is how the music switch stays quiet.
        if (onNote && on) engine::notifications().post(onNote, s.get());
        if (offNote && !on) engine::notifications().post(offNote, s.get());
    });
    // The switch answers with a click (silent once the effects are off).
    button->game_object()->add_component<GroupPlaySound>()->audioGroupName = "Click";
    engine::Ref<GroupPlaySound> click(button->game_object()->get_component<GroupPlaySound>());
    button->on_click.add_listener([click] {
        if (click) click->PlaySound();
    });
    EasySetting::AudioControl control;
    // Both captions are made on the same button and overlap, so they read properly only while one
    // of the two lists is shown. The control goes back by value and the caller must store it in
    // the setting, since the handler reads open from there.
    control.On = {t::make_label(button->game_object(), std::string(what) + ": on", 26)->game_object()};
    engine::Text* off = t::make_label(button->game_object(), std::string(what) + ": off", 26);
    off->game_object()->set_name("LabelOff");
    control.Off = {off->game_object()};
    return control;
}

// Wires the panel in order: the switches and the scheme buttons first, then the daily button, and
// last the row list, which looks the earlier objects up by name.
void build_settings(GameObject& root) {
    auto* panelWidget = root.add_component<SettingPanelW>();
    GameObject* panel = dialog_body(root, "Settings", {720, 480});
    auto* easy = panel->add_component<EasySetting>();
    // The setting component has to exist before its switches, because their handlers call back
    // into it. The result lands in easy->sound, the same field the handler reads at press time.
    easy->sound = switch_button("Sound", panel, {-130, 110}, "Sound", &EasySetting::OnSound, easy, "OpenAudioSource",
                                "CloseAudioSource");
    easy->music = switch_button("Music", panel, {130, 110}, "Music", &EasySetting::OnMusic, easy, nullptr, nullptr);

    // The control scheme: buttons, steering wheel or tilt, the chosen one checked.
    line("ControlsCaption", panel, {0, 30}, "Steering", {400, 44}, 28);
    GameObject* controls = t::make_rect("Controls", panel, {0, -50}, {560, 100})->game_object();
    auto* choose = controls->add_component<CtrlChoose>();
    engine::Ref<CtrlChoose> ch(choose);
    const char* schemes[3] = {"Buttons", "Wheel", "Tilt"};
    for (int i = 0; i < 3; ++i) {
        // The loop index serves as x position, caption index and the argument of Choose. The
        // buttons sit at x -180, 0 and 180, and with a width of 160 they leave gaps of 20.
        engine::Button* button = t::make_button(schemes[i], controls, {-180.0f + 180.0f * i, 0}, {160, 90}, [ch, i] {
            if (ch) ch->Choose(i);
        });
        t::make_label(button->game_object(), schemes[i], 26);
        engine::RectTransform* mark = t::make_rect("Yes", button->game_object(), {62, 28}, {26, 26});
        auto* check = mark->game_object()->add_component<engine::Image>();
        check->set_color({0.3f, 0.9f, 0.4f, 1});
        // The mark lies on top of its button, so it must not take touches meant for the button
        // below.
        check->set_raycast_target(false);
        // The marks are appended in the order of the indices given to Choose, so yess[1] belongs
        // to "Wheel". Reordering schemes changes the number that a caption sends.
        choose->yess.emplace_back(mark->game_object());
    }

    // The daily bonus, with its red point while today's bonus is still to be taken.
    engine::Button* daily = t::make_button("Daily", panel, {0, -170}, {260, 70}, {});
    auto* opens = daily->game_object()->add_component<WidgetButton>();
    opens->button = daily;
    opens->widgetData = Orvane::Widget::WidgetPushData(Orvane::Widget::WidgetName::DailyPanel);
    t::make_label(daily->game_object(), "Daily bonus", 26);
    GameObject* point = t::make_rect("DailyPoint", daily->game_object(), {120, 28}, {22, 22})->game_object();
    auto* dot = point->add_component<engine::Image>();
    dot->set_color({1, 0.1f, 0.1f, 1});
    dot->set_raycast_target(false);
    panelWidget->dailyPoint = point;

    // The rows come in one after the other each time the panel opens.
    auto* rows = panel->add_component<Orvane::Widget::UITweenList>();
    rows->showInterval = 0.08f;
    // These names must match children of the panel made above, as the result of find is used
    // directly. The tween is added before it is fetched for the list, and one element per row
    // makes the rows separate steps: three intervals of 0.08 s lie between the first and the last,
    // 0.24 s in all.
    for (const char* row : {"Sound", "Music", "Controls", "Daily"}) {
        GameObject* item = panel->transform()->find(row)->game_object();
        content::add_widget_scale_tween(item, "SettingRow", true);
        auto element = std::make_shared<Orvane::Widget::UITweenList::TweenElement>();
        element->items.emplace_back(item->get_component<Orvane::Widget::UITween>());
        rows->elementList.push_back(element);
    }
    engine::Ref<Orvane::Widget::UITweenList> r(rows);
    panelWidget->OnShow.add_listener([r] {
        if (r) r->ShowTweens(true);
    });
}

// Two ways lead out of this panel. The browser's own close callback hides the manager and then
// closes the panel, while any other close arrives through OnHide. The first way can therefore
// reach Hide twice, so Hide has to tolerate a repeated call.
void build_photos(GameObject& root) {
    w::make_widget_root(root);
    auto* widget = root.add_component<Orvane::Widget::Widget>();
    auto* manager =
        GameObject::create("ScreenshotManager", root.transform())->add_component<MobileScreenshot::MobileScreenshotManager>();
    engine::Ref<MobileScreenshot::MobileScreenshotManager> m(manager);
    GameObject* browser = build_screenshot_browser(root, manager, [m] {
        if (m) m->Hide();
        close_top_bar_panel();
    });
    // The browser starts inactive, so nothing of it is seen until the panel is shown and the
    // manager is asked for shot 0.
    browser->set_active(false);
    // Opening the panel opens the browser at the newest shot (and clears the unseen count);
    // closing it by any way hands the game clock back.
    widget->OnShow.add_listener([m] {
        if (m) m->Show(0);
    });
    widget->OnHide.add_listener([m] {
        if (m) m->Hide();
    });
}

// News and contact move below the top bar when the scene has one.
void top_bar_aware(GameObject& root) {
    // Both callers run this after dialog_body, so the root has already been through
    // make_widget_root when its RectTransform is read.
    root.add_component<WidgetConflictTopBarW>()->panelRootAdjustTopAnchor = root.get_component<engine::RectTransform>();
}

void build_news(GameObject& root) {
    GameObject* panel = dialog_body(root, "News", {720, 420});
    top_bar_aware(root);
    engine::Text* info = line("Info", panel, {0, 40}, "", {600, 50}, 28);
    // The news types itself out.
    auto* typing = info->game_object()->add_component<TextAnimation>();
    typing->item = info;
    typing->tipInfo = "New games from our studio";
    // The end value is the length of the text, so tipInfo must be set first. Here it is 25
    // characters in 1.2 s, about 21 a second. size() counts bytes, so a text with multi-byte
    // characters would give a larger number than its visible letters.
    typing->endValue = static_cast<float>(typing->tipInfo.size());
    typing->duration = 1.2f;
    typing->loopCount = 1;
    content::add_more_games_button(panel);
    // The helper adds a child called "MoreGames" and is not told where to put it, so the button is
    // found by name and moved afterwards.
    auto* more = panel->transform()->find("MoreGames")->game_object()->get_component<engine::RectTransform>();
    more->set_anchored_position({0, -80});
    // The button bobs gently.
    auto* bob = more->game_object()->add_component<AnchorPositionAnimation>();
    bob->item = more;
    // The start repeats the anchored position set above; if only one of them changes, the button
    // jumps when the motion begins. It travels 8 units up in 0.9 s and back again, a full cycle of
    // 1.8 s.
    bob->startValue = {0, -80, 0};
    bob->endValue = {0, -72, 0};
    bob->duration = 0.9f;
    bob->easeType = engine::tween::Ease::InOutSine;
    bob->loopType = engine::tween::LoopType::Yoyo;
}

void build_info(GameObject& root) {
    GameObject* panel = dialog_body(root, "Contact us", {720, 400});
    top_bar_aware(root);
    auto* info = panel->add_component<FillInfo>();
    // FillInfo gets the text object itself, so the Copy button and the visible line work from the
    // same component.
    info->contactText = line("ContactText", panel, {0, 40}, "support@busgame-studio.example", {640, 60}, 30);
    engine::Ref<FillInfo> self(info);
    t::make_label(t::make_button("Copy", panel, {0, -90}, {200, 70}, [self] {
                      if (self) self->CopyToBoard();
                  })->game_object(),
                  "Copy", 28);
    // The publisher's social pages and the game's rating page (also after "Never" on the rate-me question).
    GameObject* twitter = t::make_button("Twitter", panel, {-230, -165}, {200, 56}, {})->game_object();
    t::make_label(twitter, "Twitter", 24);
    twitter->add_component<TwitterButton>();
    GameObject* facebook = t::make_button("Facebook", panel, {0, -165}, {200, 56}, {})->game_object();
    t::make_label(facebook, "Facebook", 24);
    facebook->add_component<FaceBookButton>();
    GameObject* rate = t::make_button("Rate", panel, {230, -165}, {200, 56}, {})->game_object();
    t::make_label(rate, "Rate us", 24);
    rate->add_component<RateShowScrpit>();
}

// Serves both shop ids, which differ only in the caption. The order matters: the offers must be
// built before "Offers" is looked up, and the close button made before "Close" is.
void build_shop(GameObject& root, const char* caption) {
    w::make_widget_root(root);
    w::add_backdrop(root);
    root.add_component<ShopW>();
    line("Caption", &root, {0, 260}, caption, {600, 60}, 40);
    build_shop_offers(&root);
    // In a level the offers slide up into the panel as it opens.
    GameObject* offers = root.transform()->find("Offers")->game_object();
    // This is the global UITween, driven by tweenName, and not Orvane::Widget::UITween, which the
    // settings rows use. Mixing up the two types makes get_component look for the wrong component.
    auto* slide = offers->add_component<UITween>();
    slide->tweenType = UITween::UITweenType::uiPosition;
    slide->tweenName = "Shopmove";
    slide->showTime = 0.4f;
    slide->hideTime = 0.4f;
    slide->showEase = engine::tween::Ease::OutCubic;
    // The offers start 720 below their resting place and go back there on hiding, so the start and
    // hide positions should stay equal.
    slide->showStartPosition = {0, -720, 0};
    slide->showTargetPosition = {0, 0, 0};
    slide->hidePosition = {0, -720, 0};
    w::make_close_button(root);
    // The shine goes as soon as the finger touches Close.
    auto* trigger = root.transform()->find("Close")->game_object()->add_component<Orvane::Widget::UITBtnTrigger>();
    trigger->type = Orvane::Widget::UITBtnTrigger::UITweenButtonEventType::OnDown;
    // With useShow off the trigger hides the listed tweens instead of showing them. The id is the
    // one given to the shine in build_shop_offers.
    trigger->useShow = false;
    trigger->ids = {"ShopShine"};
}

// A look of the free-coin button: an object switched by its global tween id.
GameObject* look(const char* name, GameObject* parent, const char* tweenId) {
    GameObject* go = t::make_rect(name, parent, {0, 0}, {420, 110})->game_object();
    auto* tween = go->add_component<UITween>();
    tween->tweenType = UITween::UITweenType::uiScale;
    tween->tweenName = tweenId;
    tween->showTime = 0.2f;
    tween->hideTime = 0.2f;
    tween->showStartScale = {0, 0, 0};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    // The look starts at zero scale, so it stays invisible until something shows its tween id. The
    // three looks share the same place in the offers, so only one should be shown at a time.
    go->transform()->set_local_scale({0, 0, 0});
    return go;
}

} // namespace

// Can fill any parent, and adds everything under one child called "Offers", the name build_shop
// searches for.
void build_shop_offers(GameObject* parent) {
    GameObject* offers = t::make_rect("Offers", parent, {0, 0}, {800, 400})->game_object();

    // The wallet, counting to each new balance.
    line("WalletCaption", offers, {-90, 140}, "Your coins:", {260, 50}, 30);
    auto* wallet = offers->add_component<moneyShow>();
    wallet->text = line("Wallet", offers, {110, 140}, "", {200, 50}, 30);

    // The free coins: three views, then ten minutes of rest.
    auto* advert = offers->add_component<ShopWacthAd>();
    line("FreeCaption", offers, {0, 60}, "Free coins for a short video", {640, 50}, 28);
    GameObject* watchLook = look("WatchLook", offers, "WatchAd");
    GameObject* shine = t::make_rect("Shine", watchLook, {0, -40}, {140, 140})->game_object();
    auto* shineImage = shine->add_component<engine::Image>();
    shineImage->set_color({1, 0.9f, 0.5f, 0.35f});
    // The shine is centred on the Watch button and is 140 high against the button's 100, so it
    // extends 20 above and below. It must let touches through, or it could catch presses meant for
    // the offer.
    shineImage->set_raycast_target(false);
    auto* turn = shine->add_component<RotationAnimation>();
    turn->item = shine->get_component<engine::RectTransform>();
    turn->endValue = {0, 0, 360};
    turn->duration = 4;
    // 0 and 360 degrees are the same orientation, so a rotation taking the shortest way would not
    // move at all; this mode makes the full turn.
    turn->rotateMode = engine::tween::RotateMode::FastBeyond360;
    // Every few seconds the shine pops in again.
    content::add_widget_scale_tween(shine, "ShopShine", true);
    auto* again = offers->add_component<DelayUITween>();
    // The id must equal the one given to the shine's scale tween just above, since the repeater
    // finds its target by that name alone.
    again->uitweenname = "ShopShine";
    again->looptime = 4;
    engine::Ref<ShopWacthAd> a(advert);
    engine::Button* watch = t::make_button("Watch", watchLook, {0, -40}, {420, 100}, [a] {
        if (a) a->OnWatchVideo();
    });
    // The amount is read once, while the caption is built: a coinCount of 50 gives "Watch: +50
    // coins". A later change of coinCount does not reach this label.
    t::make_label(watch->game_object(), "Watch: +" + std::to_string(advert->coinCount) + " coins", 30);
    // The offer breathes to catch the eye.
    auto* breathe = watch->game_object()->add_component<ScaleAnimation>();
    // The pulse scales the button, while the look's tween scales its parent, so the two multiply
    // and do not overwrite each other. At its peak the 420 by 100 button measures about 445 by
    // 106.
    breathe->item = watch->game_object()->get_component<engine::RectTransform>();
    breathe->endValue = {1.06f, 1.06f, 1};
    breathe->duration = 0.8f;
    breathe->easeType = engine::tween::Ease::InOutSine;
    breathe->loopType = engine::tween::LoopType::Yoyo;
    GameObject* noAdLook = look("NoAdLook", offers, "NoAdToWatch");
    engine::Button* noAd = t::make_button("NoAd", noAdLook, {0, -40}, {420, 100}, {});
    noAd->game_object()->get_component<engine::Image>()->set_color({0.55f, 0.55f, 0.55f, 1});
    auto* tip = noAd->game_object()->add_component<NoADAvailable>();
    engine::Ref<NoADAvailable> n(tip);
    // The listener is added after the button is made, because the component it calls lives on the
    // button's own object.
    noAd->on_click.add_listener([n] {
        if (n) n->OnClick();
    });
    t::make_label(noAd->game_object(), "No video right now", 28);
    GameObject* waitLook = look("WaitLook", offers, "Wait");
    GameObject* waitBack = t::make_rect("Back", waitLook, {0, -40}, {420, 100})->game_object();
    waitBack->add_component<engine::Image>()->set_color({0.3f, 0.32f, 0.38f, 1});
    line("WaitCaption", waitBack, {-40, 0}, "Please wait", {300, 50}, 26);
    // The advert component was created before this text existed, so the link is made here. The
    // text is empty until the component writes the minutes, and the unit stands apart so that only
    // the number changes.
    advert->text = line("Minutes", waitBack, {130, 0}, "", {60, 50}, 28);
    line("Unit", waitBack, {180, 0}, "min", {60, 50}, 24);
    line("More", offers, {0, -150}, "Coins also come with stars, gifts and the prize wheel", {760, 44}, 24);
}

// Expects a root that has not been filled yet, since a second call would add the same components
// and children again. An id without a case returns false and leaves the root untouched;
// DailyPanel, which the settings panel opens, is one of these.
bool build_top_bar_panel(GameObject& root, WidgetName id) {
    switch (id) {
    case WidgetName::SettingPanel: build_settings(root); return true;
    case WidgetName::PhotoPanel: build_photos(root); return true;
    case WidgetName::NewsPanel: build_news(root); return true;
    case WidgetName::InfoContact: build_info(root); return true;
    case WidgetName::ShopPanle: build_shop(root, "Coin shop"); return true;
    case WidgetName::GoldShopPanel: build_shop(root, "Gold shop"); return true;
    default: return false;
    }
}

} // namespace content

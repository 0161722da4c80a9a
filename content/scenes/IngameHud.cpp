#include "content/scenes/IngameHud.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "content/scenes/FlyingGiftUi.h"
#include "content/scenes/MissionInfoBar.h"
#include "content/scenes/ModalPanel.h"
#include "content/scenes/ScreenshotUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/sdk/SDKManager.h"
#include "garage/GetRewardAnim.h"
#include "garage/RewardResponses.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/MissionInfoUI.h"
#include "missions/ui/CarParkUICtrl.h"
#include "missions/ui/RewardInfo.h"
#include "services/ads/InterstitalHouseAdPanel.h"
#include "services/ads/InterstitalHouseAdPanelButton.h"
#include "services/ads/InterstitialAdStateButton.h"
#include "services/ads/NoADAvailable.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/ads/SkipLevelButton.h"
#include "services/ads/WatchADsToSkipLevel.h"
#include "services/ads/WatchAdGetReward.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/images/FillImage.h"
#include "ui/layout/EdgeAnchors.h"
#include "ui/title/BackKeyButton.h"
#include "ui/tween/UITween.h"
#include "vehicle/cockpit/CtrlChoose.h"
#include "ui/images/PictureBank.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Laid out for a 1280x720 screen, positions from the parent's centre.
constexpr Vector2 kScreen{1280, 720};
const Vector3 kAbove{0, 1000, 0};  // out of sight above a 720 or a taller (4:3) screen
const Vector3 kCentre{0, 0, 0};

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_anchored_position(position);
    rect->set_size_delta(size);
    return go;
}

GameObject* Panel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                  engine::Color color = engine::Color(0, 0, 0, 0.6f)) {
    GameObject* go = Rect(name, parent, position, size);
    go->add_component<engine::Image>()->set_color(color);
    return go;
}

const engine::Color kLight(0.95f, 0.95f, 0.92f, 1);
const engine::Color kDark(0.12f, 0.1f, 0.08f, 1);
// What the win and result panels hide the level behind, so their figures read.
const engine::Color kOpaquePanel(0.08f, 0.1f, 0.14f, 1);

// Labels never take a press: the buttons under them do. Light, for the dark
// panels; captions on the light buttons are dark.
engine::Text* Label(const std::string& name, GameObject* parent, Vector2 position, const std::string& text = "",
                    int fontSize = 24, Vector2 size = {160, 36}) {
    auto* label = Rect(name, parent, position, size)->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(fontSize);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->set_color(kLight);
    label->set_raycast_target(false);
    return label;
}

engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, const std::string& caption,
                           Vector2 size = {200, 70}) {
    GameObject* go = Panel(name, parent, position, size, engine::Color(1, 1, 1, 1));
    auto* button = go->add_component<engine::Button>();
    Label("Text", go, {0, 0}, caption, 24, size)->set_color(kDark);
    return button;
}

// A click sends `method` to the rule's object, with the button's own object
// as the argument when asked.
void BindToRule(engine::Button* button, CarParkGameRule& rule, const std::string& method, bool passButton = false) {
    engine::Ref<GameObject> target(rule.game_object());
    engine::Ref<GameObject> self(button->game_object());
    button->on_click.add_listener([target, self, method, passButton] {
        if (!target) return;
        std::any arg;
        if (passButton) arg = self.get();
        target->send_message(method, arg, engine::SendMessageOptions::RequireReceiver);
    });
}

engine::Button* RuleButton(const std::string& name, GameObject* parent, Vector2 position, const std::string& caption,
                           CarParkGameRule& rule, const std::string& method) {
    engine::Button* button = MakeButton(name, parent, position, caption);
    BindToRule(button, rule, method);
    return button;
}

// A rewarded-video button: while a video is ready a click asks the SDK hub
// for it, and `reward` runs only once the video has paid out; without one the
// button shows "No video" and a click tells the player to check the connection.
RewardWatchAdButton* AdvertButton(const std::string& name, GameObject* parent, Vector2 position,
                                  const std::string& caption, std::function<void(RewardWatchAdButton*)> reward) {
    engine::Button* button = MakeButton(name, parent, position, caption);
    GameObject* go = button->game_object();
    engine::Text* noAdvert = Label("NoAdText", go, {0, 0}, "No video", 24, {200, 70});
    noAdvert->set_color(kDark);
    auto* advert = go->add_component<RewardWatchAdButton>();
    advert->adStateAvailableText = go->transform()->find("Text")->game_object()->get_component<engine::Text>();
    advert->adStateNoAvailableText = noAdvert;
    advert->availableActionButton = [](RewardWatchAdButton* self) { SDKManager::Instance()->WatchRewardAd(self); };
    advert->finishWatchAdActionButton = std::move(reward);
    engine::Ref<RewardWatchAdButton> self(advert);
    button->on_click.add_listener([self] {
        if (self) self->OnClickWatchVideo();
    });
    return advert;
}

// A rewarded-video button with a view limit: a few videos, then a cooldown
// counted down on its wait look, kept in the preferences under `keyWord` so
// that it survives a restart. Its three looks are buttons in one place under
// the object: "Watch" while a video is ready (a press asks for it), "Wait"
// while the cooldown runs, "NoAd" while none is ready (a press tells the
// player to check the connection). The reward is the component's OnReward.
WatchAdGetReward* LimitedAdvertButton(const std::string& name, GameObject* parent, Vector2 position,
                                      const std::string& caption, const std::string& keyWord) {
    constexpr Vector2 kSize{200, 70};
    GameObject* go = Rect(name, parent, position, kSize);
    auto* advert = go->add_component<WatchAdGetReward>();
    advert->keyWord = keyWord;
    advert->watchAdButton = MakeButton("Watch", go, {0, 0}, caption, kSize);

    const engine::Color kGrey(0.6f, 0.6f, 0.6f, 1);
    GameObject* wait = Panel("Wait", go, {0, 0}, kSize, kGrey);
    advert->waitAdButton = wait->add_component<engine::Button>();
    Label("Caption", wait, {0, 16}, "Next video in", 18, {200, 30})->set_color(kDark);
    engine::Text* remaining = Label("Text", wait, {0, -14}, "", 24, {200, 34});
    remaining->set_color(kDark);
    advert->text = remaining;
    wait->set_active(false);

    engine::Button* noAd = MakeButton("NoAd", go, {0, 0}, "No video", kSize);
    noAd->game_object()->get_component<engine::Image>()->set_color(kGrey);
    engine::Ref<NoADAvailable> tip(noAd->game_object()->add_component<NoADAvailable>());
    noAd->on_click.add_listener([tip] {
        if (tip) tip->OnClick();
    });
    noAd->game_object()->set_active(false);
    advert->noAdButton = noAd;
    return advert;
}

UITween* Tween(GameObject* go, const std::string& id, UITween::UITweenType type) {
    auto* tween = go->add_component<UITween>();
    tween->tweenName = id;
    tween->tweenType = type;
    return tween;
}

// Slides from `out` to `in` when shown and back to `out` when hidden.
UITween* SlideTween(GameObject* go, const std::string& id, Vector3 out, Vector3 in) {
    UITween* tween = Tween(go, id, UITween::UITweenType::uiPosition);
    tween->showStartPosition = out;
    tween->showTargetPosition = in;
    tween->hidePosition = out;
    return tween;
}

// Grows from `from` to full size when shown, shrinks to nothing when hidden.
UITween* PopTween(GameObject* go, const std::string& id, float from = 0.0f) {
    UITween* tween = Tween(go, id, UITween::UITweenType::uiScale);
    tween->showStartScale = {from, from, 1};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 1};
    return tween;
}

// A reward table: rows of price, count and total, and the table's total.
// What each row of the reward tables pays for, and its columns.
const char* const kRewardRows[3] = {"Stars", "Time", "Passengers"};
// A free ride's result pays for the check points passed.
const char* const kRideRows[2] = {"Check points", "Bonus"};

RewardInfo Table(const std::string& name, GameObject* parent, Vector2 position, int rows, bool captions,
                 const char* const* rowNames = kRewardRows) {
    GameObject* root = Rect(name, parent, position, {240, 200});
    if (captions) {
        GameObject* head = Rect("Head", root, {0, 105}, {240, 28});
        const char* heads[3] = {"Coins", "Count", "Total"};
        for (int c = 0; c < 3; ++c) Label(heads[c], head, {-80.0f + 80.0f * c, 0}, heads[c], 16, {76, 26});
    }
    RewardInfo table;
    engine::Ref<engine::Text>* cells[3][3] = {{&table.good1Price, &table.good1Num, &table.good1Total},
                                              {&table.good2Price, &table.good2Num, &table.good2Total},
                                              {&table.good3Price, &table.good3Num, &table.good3Total}};
    const char* columns[3] = {"Price", "Num", "Total"};
    for (int r = 0; r < rows; ++r) {
        GameObject* row = Rect("Row" + std::to_string(r + 1), root, {0, 70.0f - 40.0f * r}, {240, 36});
        for (int c = 0; c < 3; ++c)
            *cells[r][c] = Label(columns[c], row, {-80.0f + 80.0f * c, 0}, "", 20, {76, 32});
        if (captions) Label("Caption", row, {-190, 0}, rowNames[r], 20, {130, 32});
    }
    table.rewardTotal = Label("Total", root, {0, -80}, "0", 28, {200, 40});
    return table;
}

// "Reward" of the win or result panel: the comparison view with its two
// choices, the received view and the watch-advert item.
struct RewardViews {
    GameObject* root;
    GameObject* compare;
    GameObject* received;
    GameObject* watchAd;
};

RewardViews BuildRewardViews(GameObject* panel, Vector2 position, CarParkUICtrl& hud, bool career) {
    RewardViews v{};
    v.root = Rect("Reward", panel, position, {520, 340});
    PopTween(v.root, "winReward");
    v.root->transform()->set_local_scale({0, 0, 1});

    v.compare = Rect("Compare", v.root, {0, 20}, {520, 280});
    const int rows = career ? 2 : 3;
    const char* const* rowNames = career ? kRideRows : kRewardRows;
    (career ? hud.rewardBaseCareer : hud.rewardBase) = Table("Base", v.compare, {-130, 30}, rows, true, rowNames);
    (career ? hud.rewardAddCareer : hud.rewardAdd) = Table("Add", v.compare, {130, 30}, rows, false);
    engine::Ref<CarParkUICtrl> self(&hud);
    auto choose = [self, career](bool isAdd) {
        if (!self) return;
        if (career) self->GetCareerReward(isAdd);
        else self->GetReward(isAdd);
    };
    MakeButton("TakeBase", v.compare, {-130, -110}, "Take")->on_click.add_listener([choose] { choose(false); });
    // A video that pays out after the base reward was taken meanwhile pays nothing more.
    engine::Ref<GameObject> compare(v.compare);
    AdvertButton("TakeAdd", v.compare, {130, -110}, "Watch video", [choose, compare](RewardWatchAdButton*) {
        if (compare && compare->active_self()) choose(true);
    });
    v.compare->set_active(false);

    v.received = Rect("Received", v.root, {0, 20}, {520, 280});
    (career ? hud.rewardGetCareer : hud.rewardGet) = Table("Get", v.received, {0, 30}, rows, true, rowNames);

    v.watchAd = Panel("WatchAd", v.root, {0, -150}, {320, 44}, engine::Color(1, 0.85f, 0.2f, 1));
    Label("Text", v.watchAd, {0, 0}, "Watch a video for more coins", 20, {320, 44})->set_color(kDark);
    return v;
}

// The reward's "Take" button of a win or result panel.
engine::Ref<engine::Button> TakeBaseOf(GameObject* panel) {
    engine::Transform* take = panel->transform()->find("Reward/Compare/TakeBase");
    return engine::Ref<engine::Button>(take ? take->game_object()->get_component<engine::Button>() : nullptr);
}

// The win info: coin figures and the count figures with their second labels.
void BuildWinInfo(GameObject* panel, CarParkUICtrl& hud) {
    GameObject* info = Rect("WinInfo", panel, {-330, 40}, {520, 300});
    PopTween(info, "winOver");
    auto counted = [info](const std::string& name, float y) {
        engine::Text* count = Label(name, info, {-140, y}, "x0", 24, {120, 36});
        Label("Value", count->game_object(), {110, 0}, "x0", 24, {100, 36});
        return count;
    };
    hud.starInfo = counted("StarInfo", 90);
    hud.starBonue = Label("StarBonus", info, {170, 90}, "0");
    hud.timeInfo = counted("TimeInfo", 40);
    hud.timeBonus = Label("TimeBonus", info, {170, 40}, "0");
    hud.goodInfo = counted("GoodInfo", -10);
    hud.goodsBonus = Label("GoodsBonus", info, {170, -10}, "0");
    hud.totalBonus = Label("TotalBonus", info, {170, -70}, "0", 32);
}

void BuildHud(GameObject* canvas, CarParkUICtrl& hud, CarParkGameRule& rule) {
    // Laid out for 1280x720; once built, each part keeps to the edges it stands
    // near, as the cab panel and the pedals do, on every shape of screen.
    GameObject* root = Rect("HUD", canvas, {0, 0}, kScreen);
    hud.gameUIControl.push_back(root);

    hud.gameTimeText = Label("Timer", root, {0, 320}, "00:00", 36, {200, 50});
    GameObject* bar = Panel("TimeBar", root, {0, 285}, {300, 16}, engine::Color(0.3f, 0.8f, 0.3f, 1));
    auto* barImage = bar->get_component<engine::Image>();
    barImage->set_type(engine::Image::Type::Filled);
    barImage->set_fill_method(engine::Image::FillMethod::Horizontal);
    barImage->set_raycast_target(false);
    auto* fill = bar->add_component<FillImage>();
    fill->maskImage = barImage;
    hud.timeFillImg = fill;

    hud.bestTime = Label("BestTime", root, {230, 320}, "00:00", 24, {100, 36});
    hud.ObjectInPromode.push_back(hud.bestTime->game_object());
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "BestStar" + std::to_string(i);
        GameObject* star = Panel(name, root, {280.0f + 36.0f * i, 320}, {32, 32}, engine::Color(1, 1, 1, 1));
        star->get_component<engine::Image>()->set_raycast_target(false);
        star->get_component<engine::Image>()->set_sprite(PictureBank::sprite("UI/Star"));
        PopTween(star, name, 1.0f);
        hud.ObjectInPromode.push_back(star);
    }

    hud.infoText = Label("Info", root, {0, 40}, "", 48, {700, 80});
    PopTween(hud.infoText->game_object(), "ShowInfo");
    hud.infoText->transform()->set_local_scale({0, 0, 1});

    // The bus panel over the minimap (outside the driver's seat): the passengers carried.
    GameObject* busInfo = Panel("UIBusInfo", root, {-500, 200}, {240, 100});
    busInfo->get_component<engine::Image>()->set_raycast_target(false);
    SlideTween(busInfo, "UIBusInfo", {-900, 200, 0}, {-500, 200, 0});
    Label("Caption", busInfo, {0, 25}, "Passengers", 22, {220, 36});
    hud.peopleCountText = Label("People", busInfo, {0, -20}, "", 28, {220, 40});

    BindToRule(MakeButton("Pause", root, {590, 310}, "II", {90, 70}), rule, "ShowPause");
    BindToRule(MakeButton("CameraNext", root, {590, 225}, "Cam", {90, 70}), rule, "CameraNextChange");

    // The control scheme switch: each tap steps to the next scheme and the
    // driving controls follow at once; its mark shows the scheme in use.
    engine::Button* schemes = MakeButton("Controls", root, {-590, 40}, "", {90, 90});
    auto* choose = schemes->game_object()->add_component<CtrlChoose>();
    const char* marks[3] = {"Buttons", "Wheel", "Tilt"};
    for (const char* mark : marks) {
        engine::Text* text = Label(mark, schemes->game_object(), {0, 0}, mark, 18, {90, 90});
        text->set_color(kDark);
        choose->yess.emplace_back(text->game_object());
    }
    engine::Ref<CtrlChoose> chooser(choose);
    schemes->on_click.add_listener([chooser] {
        if (chooser) chooser->ChooseNExtControl();
    });
    engine::Button* skip = RuleButton("Skip", root, {0, -120}, "Skip", rule, "SkipWalk");
    skip->game_object()->set_active(false);
    hud.skipWalkingAnimationButton = skip;

    GameObject* cameras = Rect("Cameras", root, {590, 10}, {80, 320});
    const char* views[4] = {"Camera", "FristCamera", "Camera1", "CarBack"};
    auto normal = PictureBank::sprite("UI/CameraButton");
    auto selected = PictureBank::sprite("UI/CameraButtonSelected");
    for (int i = 0; i < 4; ++i) {
        engine::Button* button =
            MakeButton("Camera" + std::to_string(i), cameras, {0, 120.0f - 80.0f * i}, std::to_string(i + 1), {70, 70});
        BindToRule(button, rule, "ChangeCameraByName", true);
        auto* two = button->game_object()->add_component<TwoStateButton>();
        two->buttonName = views[i];
        two->icons = {normal, selected};
        hud.cameraButtons.push_back(two);
    }
    // The bus panel slides in from the left by its own positions.
    EdgeAnchors::PinChildren(*root, kScreen, {busInfo});
}

void BuildPause(GameObject* canvas, CarParkUICtrl& hud, CarParkGameRule& rule) {
    GameObject* pause = Panel("Pause", canvas, {kAbove.x, kAbove.y}, kScreen);
    SlideTween(pause, "Pause", kAbove, kCentre);
    Label("Title", pause, {0, 180}, "Paused", 48, {400, 70});
    make_modal(pause, {RuleButton("Resume", pause, {0, 100}, "Resume", rule, "HidePause")});
    RuleButton("Retry", pause, {0, 0}, "Retry", rule, "OnReset");
    RuleButton("Menu", pause, {0, -100}, "Menu", rule, "OnMenu");
    RuleButton("Garage", pause, {0, -200}, "Garage", rule, "OnGarage");
    // The last row: back onto the road, and beside it the skip while a video is
    // ready (career levels only: a free ride has no level to skip, it ends instead).
    RuleButton("BackOnRoad", pause, {-125, -300}, "Back on the road", rule, "OnResetPosition");
    hud.pause = pause;
    // While a rewarded video is ready, the level can be skipped for it.
    engine::Button* skip = MakeButton("SkipLevel", pause, {125, -300}, "Skip level (video)", {220, 70});
    engine::Ref<SkipLevelButton> skipper(skip->game_object()->add_component<SkipLevelButton>());
    skip->on_click.add_listener([skipper] {
        if (skipper) skipper->OnClick();
    });
    hud.ObjectInPromode.emplace_back(skip->game_object());
}

void BuildWin(GameObject* canvas, CarParkUICtrl& hud, CarParkGameRule& rule) {
    GameObject* win = Panel("Win", canvas, {0, 0}, kScreen, kOpaquePanel);
    SlideTween(win, "win", kAbove, kCentre);
    hud.win = win;
    Label("Headline", win, {-330, 200}, "Level complete!", 44, {500, 64});

    GameObject* stars = Rect("Stars", win, {0, 260}, {400, 100});
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Star" + std::to_string(i);
        GameObject* star = Panel(name, stars, {-240.0f + 120.0f * i, 0}, {90, 90}, engine::Color(1, 1, 1, 1));
        star->get_component<engine::Image>()->set_sprite(PictureBank::sprite("UI/Star"));
        PopTween(star, name);
        star->transform()->set_local_scale({0, 0, 1});
    }

    BuildWinInfo(win, hud);
    RewardViews reward = BuildRewardViews(win, {300, 40}, hud, false);
    hud.compareRootLevel = reward.compare;
    hud.rewardRootLevel = reward.received;
    hud.watchAdItemLevel = reward.watchAd;

    GameObject* rateOver = Label("RateOver", win, {300, -225}, "Thanks for playing!", 24, {400, 36})->game_object();
    PopTween(rateOver, "RateOver");
    rateOver->transform()->set_local_scale({0, 0, 1});

    GameObject* buttons = Rect("Buttons", win, {0, -300}, {1280, 90});
    // Hidden, the row and the one above it (110 higher) sit wholly below the screen.
    SlideTween(buttons, "winOverButton", {0, -620, 0}, {0, -300, 0});
    hud.nextlevelButton = RuleButton("Next", buttons, {-420, 0}, "Next", rule, "OnNextLevel")->game_object();
    RuleButton("Retry", buttons, {-210, 0}, "Retry", rule, "OnReset");
    engine::Button* winGarage = RuleButton("Garage", buttons, {0, 0}, "Garage", rule, "OnGarage");
    hud.garageButton = winGarage->game_object();
    hud.levelSelectButton =
        RuleButton("LevelSelect", buttons, {210, 0}, "Levels", rule, "OnLevelSelect")->game_object();
    engine::Button* winMenu = RuleButton("Menu", buttons, {420, 0}, "Menu", rule, "OnMenu");
    // The back key leaves the level for the garage, else (a button hidden) for
    // the menu; while the reward waits for its choice it takes the base reward.
    make_modal(win, {winGarage, winMenu, TakeBaseOf(win)});
    // The bonus video: three views, then a ten-minute wait. Its video pays the rule's bonus at
    // once; "+coins" rises from the button, the coins received count up and the button goes.
    WatchAdGetReward* extra = LimitedAdvertButton("Extra", buttons, {-420, 110}, "Bonus video", "WinBonus");
    auto* responses = extra->game_object()->add_component<RewardResponses>();
    GameObject* cash = Rect("Cash", extra->game_object(), {0, 60}, {200, 44});
    auto* flight = cash->add_component<GetRewardAnim>();
    flight->animTime = 1.0f;
    responses->cashAnim = cash;
    responses->cashAnimText = Label("Text", cash, {0, 0}, "", 32, {200, 44});
    flight->targetText = responses->cashAnimText->transform();
    responses->cashAnimText->game_object()->set_active(false);  // the template: only its copies fly
    responses->TargetText = hud.rewardGet.rewardTotal;
    engine::Ref<RewardResponses> responsesRef(responses);
    engine::Ref<CarParkGameRule> ruleRef(&rule);
    extra->OnReward.add_listener([responsesRef, ruleRef] {
        if (responsesRef && ruleRef) responsesRef->CoinRewardWithAnim(ruleRef->bonusReward);
    });

    // Between levels: the maker's new games, and an advert while one is ready.
    MakeButton("NewGames", buttons, {0, 110}, "New games")
        ->game_object()
        ->add_component<InterstitalHouseAdPanelButton>()
        ->analyticsKeyWord = "Win";
    engine::Button* advert = MakeButton("Advert", buttons, {-210, 110}, "");
    auto* state = advert->game_object()->add_component<InterstitialAdStateButton>();
    state->availableStateItems.emplace_back(Label("Ready", advert->game_object(), {0, 0}, "Advert", 24, {200, 70})->game_object());
    state->noAvailableStateItems.emplace_back(
        Label("NotReady", advert->game_object(), {0, 0}, "No advert", 24, {200, 70})->game_object());
    for (auto& item : state->availableStateItems) item->get_component<engine::Text>()->set_color(kDark);
    for (auto& item : state->noAvailableStateItems) item->get_component<engine::Text>()->set_color(kDark);
    engine::Ref<InterstitialAdStateButton> stateRef(state);
    advert->on_click.add_listener([stateRef] {
        if (stateRef) stateRef->ShowInterstitialAds();
    });

    engine::Text* rewardText = Label("RewardText", win, {-200, -190}, "", 32, {200, 44});
    PopTween(rewardText->game_object(), "RewardTextAnimation", 0.5f);
    rewardText->game_object()->set_active(false);
    rule.RewordText = rewardText;

    win->set_active(false);
}

void BuildFail(GameObject* canvas, CarParkUICtrl& hud, CarParkGameRule& rule) {
    // Nearly opaque: the HUD's own notice of the accident stays behind it.
    GameObject* fail = Panel("Fail", canvas, {0, 0}, kScreen, engine::Color(0.05f, 0.06f, 0.08f, 0.92f));
    SlideTween(fail, "Fail", kAbove, kCentre);
    hud.OverInfo = Label("OverInfo", fail, {0, 180}, "", 48, {700, 80});
    RuleButton("Retry", fail, {0, 20}, "Retry", rule, "OnReset");
    engine::Button* failMenu = RuleButton("Menu", fail, {0, -80}, "Menu", rule, "OnMenu");
    engine::Button* failGarage = RuleButton("Garage", fail, {0, -180}, "Garage", rule, "OnGarage");
    // A failed level can be skipped for a rewarded video: the next level opens.
    RewardWatchAdButton* skip = AdvertButton("SkipLevel", fail, {0, -280}, "Skip level", {});
    fail->add_component<WatchADsToSkipLevel>()->watchADToSkipLevel = skip;
    make_modal(fail, {failGarage, failMenu});
    hud.fail = fail;
    fail->set_active(false);
}

void BuildResult(GameObject* canvas, CarParkUICtrl& hud, CarParkGameRule& rule) {
    GameObject* result = Panel("Result", canvas, {0, 0}, kScreen, kOpaquePanel);
    SlideTween(result, "result", kAbove, kCentre);
    hud.result = result;
    Label("Title", result, {0, 280}, "Free ride over", 48, {500, 70});

    RewardViews reward = BuildRewardViews(result, {0, 60}, hud, true);
    hud.compareRootCareer = reward.compare;
    hud.rewardRootCareer = reward.received;
    hud.watchAdItemCareer = reward.watchAd;

    GameObject* buttons = Rect("Buttons", result, {0, -300}, {1280, 90});
    // Hidden, the row and the one above it (110 higher) sit wholly below the screen.
    SlideTween(buttons, "winOverButton", {0, -620, 0}, {0, -300, 0});
    RuleButton("Retry", buttons, {-315, 0}, "Retry", rule, "OnReset");
    engine::Button* resultGarage = RuleButton("Garage", buttons, {-105, 0}, "Garage", rule, "OnGarage");
    RuleButton("LevelSelect", buttons, {105, 0}, "Levels", rule, "OnLevelSelect");
    engine::Button* resultMenu = RuleButton("Menu", buttons, {315, 0}, "Menu", rule, "OnMenu");
    // Left by any button or the back key, the ride pays its base reward if none was taken.
    make_modal(result, {resultGarage, resultMenu, TakeBaseOf(result)});
    result->set_active(false);
}
// The new-game panel of a preloaded house interstitial: its picture and a play
// button when one is ready, a note when none is.
void BuildNewGamesPanel(GameObject* canvas) {
    GameObject* holder = Rect("NewGamesPanel", canvas, {0, 0}, kScreen);
    auto* panel = holder->add_component<InterstitalHouseAdPanel>();
    // Over the level, dimmed behind it; the panel itself in the middle.
    GameObject* root = Panel("Root", holder, {0, 0}, kScreen, engine::Color(0.02f, 0.03f, 0.05f, 0.6f));
    root->add_component<DialogReport>()->dialogName = "NewGamesPanel";
    Panel("Panel", root, {0, 0}, {700, 460}, kOpaquePanel)->get_component<engine::Image>()->set_raycast_target(false);
    panel->itemRoot = root;
    Label("Title", root, {0, 190}, "New game", 36, {400, 50});
    GameObject* picture = Panel("Picture", root, {0, 20}, {300, 250}, engine::Color(1, 1, 1, 1));
    panel->newGamePanelImage = picture->get_component<engine::Image>();
    panel->newGameReadyItems.emplace_back(picture);
    engine::Ref<InterstitalHouseAdPanel> p(panel);
    engine::Button* play = MakeButton("Play", root, {-120, -180}, "Play");
    play->on_click.add_listener([p] {
        if (p) p->OnClickNewGame();
    });
    panel->newGameReadyItems.emplace_back(play->game_object());
    panel->newGameNoReadyItems.emplace_back(
        Label("NoGame", root, {0, 20}, "No new game right now", 28, {500, 50})->game_object());
    engine::Button* close = MakeButton("Close", root, {120, -180}, "Close");
    close->on_click.add_listener([p] {
        if (p) p->CloseNewGamesPanel();
    });
    // The back key closes it as its Close button does.
    make_modal(root, {close});
}
} // namespace

CarParkUICtrl* build_ingame_hud(engine::GameObject& canvas, CarParkGameRule& rule) {
    GameObject* holder = GameObject::create("CarParkUICtrl", canvas.transform());
    holder->add_component<engine::RectTransform>();
    auto* hud = holder->add_component<CarParkUICtrl>();
    hud->gameRule = &rule;
    hud->multipleNum = 2;

    BuildHud(&canvas, *hud, rule);
    hud->missionInfoUI = build_mission_info_bar(canvas);
    BuildPause(&canvas, *hud, rule);
    BuildWin(&canvas, *hud, rule);
    BuildFail(&canvas, *hud, rule);
    BuildResult(&canvas, *hud, rule);

    GameObject* mask = Panel("BlackMask", &canvas, {0, 0}, kScreen, engine::Color(0, 0, 0, 1));
    mask->get_component<engine::Image>()->set_raycast_target(false);
    // The skip fade darkens the panels too.
    auto* maskCanvas = mask->add_component<engine::Canvas>();
    maskCanvas->set_override_sorting(true);
    maskCanvas->set_sorting_order(kModalSortingOrder + 5);
    hud->blackmask = mask;

    // The back key: resume while the pause panel shows, else pause.
    auto* back = holder->add_component<BackKeyButton>();
    for (const char* path : {"Pause/Resume", "HUD/Pause"})
        if (engine::Transform* t = canvas.transform()->find(path))
            back->buttons.emplace_back(t->game_object()->get_component<engine::Button>());

    BuildNewGamesPanel(&canvas);
    build_screenshot_ui(canvas);
    build_flying_gift();

    rule.uiCtrl = hud;
    return hud;
}

} // namespace content

// The developer test scenes: in the build list, reached from the developer
// console (OpenTestScene <n>) or `--test-scene NAME`, never from the player's
// menus. Each has a Back button to the title.
//   TestServices     adverts, more games, rate-me, analytics, time freeze, preferences
//   TestDialogs      hints, message boxes, the daily bonus and its day rewind
//   TestEngineSound  the bus's engine sounds
//   TestPathLog      the application's folders and a copy into the cache
//   TestColorPicker  the colour picker and a colour viewer

#include <string>

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"
#include "frame/scenes/SceneLoading.h"
#include "tools/debug/AdsTestDemo.h"
#include "tools/debug/ColorShow.h"
#include "tools/debug/ColorSlot.h"
#include "tools/debug/DailyBonusExample.h"
#include "tools/debug/LogApplicationPath.h"
#include "tools/debug/MessageBoxDemo.h"
#include "tools/debug/SDKDemoScene.h"
#include "tools/debug/VantorSoundErrorTest.h"
#include "tools/debug/hintTest.h"
#include "ui/scroll/ScrollableText.h"

namespace {
namespace t = content::title;
using engine::GameObject;
using engine::Vector2;

engine::GameObject* Panel(const char* title) {
    GameObject* canvas = t::make_canvas("Canvas");
    t::make_backdrop(canvas);
    t::make_text("Title", canvas, {0, 320}, title);
    t::make_label(t::make_button("Back", canvas, {520, 300}, {200, 70}, [] { SceneLoading::LoadLevel("Cover"); })
                      ->game_object(),
                  "Back");
    return canvas;
}

// A row of buttons, four to a row, from the top left.
void Buttons(GameObject* canvas, std::initializer_list<std::pair<const char*, std::function<void()>>> list) {
    int i = 0;
    for (const auto& [name, action] : list) {
        const Vector2 at{-450.0f + 300.0f * static_cast<float>(i % 4), 200.0f - 90.0f * static_cast<float>(i / 4)};
        t::make_label(t::make_button(name, canvas, at, {280, 70}, action)->game_object(), name, 24);
        ++i;
    }
}

engine::Text* Line(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    auto* text = rt->game_object()->add_component<engine::Text>();
    text->set_font_size(22);
    text->set_color(engine::Color(1, 1, 1, 1));
    text->set_raycast_target(false);
    return text;
}

engine::InputField* Field(GameObject* parent, const char* name, Vector2 at, Vector2 size = {280, 50}) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    rt->game_object()->add_component<engine::Image>()->set_color(engine::Color(0.15f, 0.15f, 0.18f, 1));
    auto* field = rt->game_object()->add_component<engine::InputField>();
    field->set_text_component(Line(rt->game_object(), "Text", {0, 0}, size));
    return field;
}

template <typename T, typename F>
std::function<void()> Call(T* target, F f) {
    engine::Ref<T> ref(target);
    return [ref, f] {
        if (ref) f(*ref);
    };
}
void BuildTestServices(engine::Scene&) {
    GameObject* canvas = Panel("Service tests");
    GameObject* holder = GameObject::create("TestServices");
    auto* demo = holder->add_component<SDKDemoScene>();
    demo->coverSceneName = "Cover";
    demo->gameScenName = "ingame";
    demo->levelInputField = Field(canvas, "EventName", {-450, -250});
    demo->timeScaleText = Line(canvas, "TimeScale", {-150, -250}, {280, 50});
    auto* ads = holder->add_component<AdsTestDemo>();
    auto* log = t::make_rect("Log", canvas, {300, -250}, {560, 160})->game_object()->add_component<ScrollableText>();
    log->textCompoment = Line(log->game_object(), "Text", {0, 0}, {560, 160});
    ads->console = log;
    Buttons(canvas, {{"Interstitial", Call(ads, [](AdsTestDemo& a) { a.ShowInterstitialAd(); })},
                     {"HouseAd", Call(ads, [](AdsTestDemo& a) { a.ShowInterstitialHouseAd(); })},
                     {"RewardVideo", Call(ads, [](AdsTestDemo& a) { a.ShowRewardVideo(); })},
                     {"FetchAds", Call(ads, [](AdsTestDemo& a) { a.FetchAds(); })},
                     {"ShowBanner", Call(ads, [](AdsTestDemo& a) { a.ShowBannerAd(); })},
                     {"HideBanner", Call(ads, [](AdsTestDemo& a) { a.HideBannerAd(); })},
                     {"MoreGames", Call(demo, [](SDKDemoScene& d) { d.ShowMoreGames(); })},
                     {"Rateme", Call(demo, [](SDKDemoScene& d) { d.ShowRateme(); })},
                     {"Analytics", Call(demo, [](SDKDemoScene& d) { d.TestAnalytics(); })},
                     {"Freeze", Call(demo, [](SDKDemoScene& d) { d.SetTimeScaleFreeze(); })},
                     {"Normal", Call(demo, [](SDKDemoScene& d) { d.SetTimeScaleNormal(); })},
                     {"DeletePrefs", Call(demo, [](SDKDemoScene& d) { d.DeleteAllPlayerPrefs(); })}});
}

void BuildTestDialogs(engine::Scene&) {
    GameObject* canvas = Panel("Dialog, hint and bonus tests");
    GameObject* holder = GameObject::create("TestDialogs");
    auto* hints = holder->add_component<hintTest>();
    auto* boxes = holder->add_component<MessageBoxDemo>();
    auto* bonus = holder->add_component<DailyBonusExample>();
    Buttons(canvas, {{"Hint", Call(hints, [](hintTest& h) { h.ClickButton(); })},
                     {"Money", Call(hints, [](hintTest& h) { h.AddMoney(100); })},
                     {"BlackEnd", Call(hints, [](hintTest& h) { h.ShowHint5(); })},
                     {"OkTip", Call(boxes, [](MessageBoxDemo& m) { m.ShowOkTip(); })},
                     {"YesNo", Call(boxes, [](MessageBoxDemo& m) { m.ShowYesNo(); })},
                     {"Options", Call(boxes, [](MessageBoxDemo& m) { m.ShowOption(); })},
                     {"DailyBonus", Call(bonus, [](DailyBonusExample& b) { b.OnOpen(); })},
                     {"OneDayLater", Call(bonus, [](DailyBonusExample& b) { b.OneDayLater(); })}});
}

void BuildTestEngineSound(engine::Scene&) {
    GameObject* canvas = Panel("Engine sound test");
    auto* panel = GameObject::create("TestEngineSound")->add_component<VantorSoundErrorTest>();
    panel->audioInfoText = Line(canvas, "AudioInfo", {0, -200}, {600, 200});
    Buttons(canvas, {{"EngineOn", Call(panel, [](VantorSoundErrorTest& p) { p.ToggleEngineSountTap(true); })},
                     {"EngineOff", Call(panel, [](VantorSoundErrorTest& p) { p.ToggleEngineSountTap(false); })},
                     {"TestClip", Call(panel, [](VantorSoundErrorTest& p) { p.UseTestEngineSound(); })},
                     {"NormalClip", Call(panel, [](VantorSoundErrorTest& p) { p.UseNormalEngineSound(); })},
                     {"PlayTest", Call(panel, [](VantorSoundErrorTest& p) { p.SinglePlaySound(true); })},
                     {"PlayNormal", Call(panel, [](VantorSoundErrorTest& p) { p.SinglePlaySound(false); })}});
}

void BuildTestPathLog(engine::Scene&) {
    GameObject* canvas = Panel("Path logger");
    auto* panel = GameObject::create("TestPathLog")->add_component<LogApplicationPath>();
    panel->timeText = Line(canvas, "Time", {-450, -300}, {280, 40});
    panel->infoText = Field(canvas, "Info", {150, -180}, {900, 260});
    panel->ItemPaths = {"resources/AdMediationSettings.json"};
    Buttons(canvas, {{"Paths", Call(panel, [](LogApplicationPath& p) { p.LogApplicationPathInfo(); })},
                     {"CopyToCache", Call(panel, [](LogApplicationPath& p) { p.TryToCacheItem(); })},
                     {"OpenCache", Call(panel, [](LogApplicationPath& p) { p.OpenCacheFolder(); })},
                     {"Reload", Call(panel, [](LogApplicationPath& p) { p.Reload(); })}});
}

void BuildTestColorPicker(engine::Scene&) {
    GameObject* canvas = Panel("Colour picker");
    auto* slot = GameObject::create("ColorPicker")->add_component<ColorSlot>();
    slot->slotTextureImage = t::make_rect("HueStrip", canvas, {-400, 0}, {30, 360})->game_object()->add_component<engine::Image>();
    slot->colorTextureImage = t::make_rect("Square", canvas, {-150, 0}, {256, 256})->game_object()->add_component<engine::Image>();
    slot->ColorImage = t::make_rect("Preview", canvas, {100, 100}, {120, 120})->game_object()->add_component<engine::Image>();
    slot->_ColorValue = {255, 0, 0, 255};
    const char* names[6] = {"H", "S", "V", "R", "G", "B"};
    engine::Ref<engine::InputField>* fields[6] = {&slot->hInputField, &slot->sInputField, &slot->vInputField,
                                                   &slot->rInputField, &slot->gInputField, &slot->bInputField};
    void (ColorSlot::*setters[6])(engine::InputField*) = {&ColorSlot::SetH, &ColorSlot::SetS, &ColorSlot::SetV,
                                                          &ColorSlot::SetR, &ColorSlot::SetG, &ColorSlot::SetB};
    engine::Ref<ColorSlot> ref(slot);
    for (int i = 0; i < 6; ++i) {
        engine::InputField* field = Field(canvas, names[i], {400, 150.0f - 60.0f * i}, {160, 50});
        *fields[i] = field;
        engine::Ref<engine::InputField> f(field);
        auto setter = setters[i];
        field->on_end_edit.add_listener([ref, f, setter](const std::string&) {
            if (ref && f) ((*ref).*setter)(f.get());
        });
    }
    auto* viewer = GameObject::create("ColorShow")->add_component<ColorShow>();
    viewer->targetText = Line(canvas, "Sample", {100, -100}, {200, 40});
    viewer->targetText->set_text("Sample");
}

} // namespace

// After the game's own scenes, whatever their number, so that no index is claimed twice.
CONTENT_SETUP(tool_test_scenes) {
    engine.scenes().add_to_build_list("TestServices", BuildTestServices);
    engine.scenes().add_to_build_list("TestDialogs", BuildTestDialogs);
    engine.scenes().add_to_build_list("TestEngineSound", BuildTestEngineSound);
    engine.scenes().add_to_build_list("TestPathLog", BuildTestPathLog);
    engine.scenes().add_to_build_list("TestColorPicker", BuildTestColorPicker);
}

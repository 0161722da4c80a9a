/*
 * Keeps a screen-wide overlay for toasts and black fades, built on first use by Instance. ShowHint
 * takes a toast from the BackInfo pool or creates one, fills it, appends it to showhintList and
 * pushes the older ones up; RecoverInfo moves it back to the pool when it has faded. Black effects
 * borrow a screen from _blackScreen and return it through RecoverBlackScreen, while
 * ShowBlackScreen uses its own screen that never joins the pool. All of this state is static, so
 * callers need no object.
 */
#include "ui/hints/HintInfoManage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hints/HintInfo.h"

namespace KeshHintInfo {

// No field or method is registered for this class; the cast only marks c as used.
ENGINE_CLASS(HintInfoManage, engine::Behaviour, "HintInfoManage") {
    (void)c;
}

// Starting point of a toast's top-left corner, measured from the bottom-left corner of the
// overlay.
engine::Vector2 HintInfoManage::InitShowPosition{50, 90};
bool HintInfoManage::isShowHint = true;
float HintInfoManage::eachRowMaxLengthWidth = 180;
std::string HintInfoManage::HintFontPath = "HintFont";
engine::Ref<HintBlackScreen> HintInfoManage::blackScreen;
// Screens that are free for the next effect. One that is playing has been taken out of this list.
std::vector<engine::Ref<HintBlackScreen>> HintInfoManage::_blackScreen;
int HintInfoManage::blackScreenNumber = 0;
// Toasts on display, oldest first; UpdateHintInfoPosition relies on the newest being last.
std::vector<engine::Ref<HintInfo>> HintInfoManage::showhintList;
std::vector<std::string> HintInfoManage::historyInfo;
// Deactivated toasts waiting to be reused, taken from the front and returned at the back.
std::vector<engine::Ref<HintInfo>> HintInfoManage::BackInfo;
int HintInfoManage::HintNum = 0;
engine::Ref<HintInfoManage> HintInfoManage::_Instance;

namespace {

// Repeats the initial values above, so a changed default has to be changed in both places.
engine::StaticReset reset_overlay([] {
    HintInfoManage::InitShowPosition = {50, 90};
    HintInfoManage::isShowHint = true;
    HintInfoManage::eachRowMaxLengthWidth = 180;
    HintInfoManage::HintFontPath = "HintFont";
    HintInfoManage::blackScreen = nullptr;
    HintInfoManage::_blackScreen.clear();
    HintInfoManage::blackScreenNumber = 0;
    HintInfoManage::showhintList.clear();
    HintInfoManage::historyInfo.clear();
    HintInfoManage::BackInfo.clear();
    HintInfoManage::HintNum = 0;
    HintInfoManage::_Instance = nullptr;
});

} // namespace

HintInfoManage* HintInfoManage::Instance() {
    if (_Instance) return _Instance.get();
    engine::GameObject* root = engine::GameObject::create("Kesh信息提示面板");
    _Instance = root->add_component<HintInfoManage>();
    root->transform()->set_local_scale({1, 1, 1});
    auto* canvas = root->add_component<engine::Canvas>();
    root->add_component<engine::GraphicRaycaster>();
    auto* scaler = root->add_component<engine::CanvasScaler>();
    canvas->set_render_mode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    // Canvases with a higher order are drawn on top, so this puts the hints above overlay canvases
    // with an order below 99.
    canvas->set_sorting_order(99);
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({800, 480});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Keeps the root through scene changes, and with it the toasts and screens created beneath it.
    engine::dont_destroy_on_load(root);
    return _Instance.get();
}

void HintInfoManage::ShowHint(const std::string& text) {
    ShowHint(text, engine::Color::white(), 5);
}

void HintInfoManage::ShowHint(const std::string& text, float time) {
    ShowHint(text, engine::Color::white(), time);
}

HintInfo* HintInfoManage::ShowHint(const std::string& text, const engine::Color& color, float time) {
    // With hints switched off the caller gets null, so the result must be tested before use.
    if (!isShowHint) return nullptr;
    HintInfo* info = BackInfo.empty() ? CreateInfo() : ExtractInfo();
    info->InitData(text, color, time, false);
    // InitData has to come first, because it computes the height, and the append must precede
    // UpdateHintInfoPosition, which takes the last entry as the newest.
    showhintList.emplace_back(info);
    UpdateHintInfoPosition();
    return info;
}

void HintInfoManage::CleanHint() {
    while (!showhintList.empty()) {
        if (HintInfo* first = showhintList.front().get())
            first->Clear();
        else
            showhintList.erase(showhintList.begin());
    }
}

HintInfo* HintInfoManage::CreateInfo() {
    const std::string name = "Hint_［" + std::to_string(HintNum) + "]";
    HintInfoManage* overlay = Instance();
    engine::GameObject* object = engine::GameObject::create(name, overlay->transform());
    auto* rect = engine::RectTransform::ensure(*object);
    auto* text = object->add_component<engine::Text>();
    auto font = engine::Engine::current().resources().load<engine::Font>(HintFontPath);
    if (!font) engine::log_error("The toast font \"" + HintFontPath + "\" is missing");
    text->set_font(font);
    auto* info = object->add_component<HintInfo>();
    // Pivot at the top left, anchors at the bottom left: the position gives the toast's upper
    // edge, so text grows downwards from it and CalculateInfoSize has to lift taller boxes.
    rect->set_pivot({0, 1});
    rect->set_anchors({0, 0}, {0, 0});
    ++HintNum;
    return info;
}

HintInfo* HintInfoManage::ExtractInfo() {
    // A pooled toast destroyed with its overlay is dropped.
    while (!BackInfo.empty()) {
        engine::Ref<HintInfo> first = BackInfo.front();
        BackInfo.erase(BackInfo.begin());
        if (first) return first.get();
    }
    // Reached when the pool held nothing but destroyed toasts, so the caller still gets a usable
    // one.
    return CreateInfo();
}

void HintInfoManage::RecoverInfo(HintInfo* info) {
    if (!info) return;
    // The text is saved now because the next InitData on this toast overwrites it.
    historyInfo.push_back(info->showinfo ? info->showinfo->text() : std::string());
    std::erase_if(showhintList, [info](const engine::Ref<HintInfo>& h) { return !h || h.get() == info; });
    info->game_object()->set_active(false);
    BackInfo.emplace_back(info);
}

void HintInfoManage::UpdateHintInfoPosition() {
    if (showhintList.empty()) return;
    HintInfo* newest = showhintList.back().get();
    if (!newest) return;
    // Older toasts rise by the newest one's height. If that is 40, it fills 70 to 110 and an older
    // single row moves from 70 to 90 up to 110 to 130. Toasts with a fixed location stay where
    // they are.
    const float h = newest->nowInfoSize.y;
    for (const auto& info : showhintList)
        if (info && info.get() != newest && !info->isFixedlocation) info->MovePosition({0, h});
}

void HintInfoManage::PlayBlackEffect(float time, float fadeTime) {
    GetBlackScreen()->PlayBlack(time, fadeTime);
}

void HintInfoManage::PlayBlackEffect(Callback blackCallback, Callback endCallback, float time, float fadeTime) {
    GetBlackScreen()->PlayBlack(std::move(blackCallback), std::move(endCallback), time, fadeTime);
}

void HintInfoManage::PlayBlackEffect(Callback callback, bool isEnd, float time, float fadeTime) {
    GetBlackScreen()->PlayBlack(std::move(callback), isEnd, time, fadeTime);
}

void HintInfoManage::ShowBlackScreen(Callback callback) {
    if (!blackScreen) blackScreen = InitCreateBlackScreen("黑幕遮罩");
    // While the screen is up, a second request is refused and its callback is dropped.
    if (blackScreen->isActivate) {
        engine::log_error("黑屏已经显示!");
        return;
    }
    blackScreen->isNoRecover = true;
    blackScreen->isDurationBlack = true;
    blackScreen->PlayBlack(std::move(callback), false, 1, 0.5f);
}

void HintInfoManage::HideBlackScreen() {
    if (!blackScreen || !blackScreen->isActivate) {
        engine::log_error("还没有显示的黑屏!");
        return;
    }
    // Only allows the fade-out; the screen's own update performs it once the hold is over.
    blackScreen->isDurationBlack = false;
}

HintBlackScreen* HintInfoManage::GetBlackScreen() {
    // Destroyed screens are dropped first, so the front entry taken below is alive.
    std::erase_if(_blackScreen, [](const engine::Ref<HintBlackScreen>& s) { return !s; });
    if (_blackScreen.empty()) _blackScreen.emplace_back(InitCreateBlackScreen(""));
    HintBlackScreen* screen = _blackScreen.front().get();
    // Taking the screen out of the list gives overlapping effects separate screens. It comes back
    // when CloseblackAnim calls RecoverBlackScreen.
    _blackScreen.erase(_blackScreen.begin());
    return screen;
}

HintBlackScreen* HintInfoManage::InitCreateBlackScreen(const std::string& name) {
    std::string screenName = name;
    if (screenName.empty()) screenName = "黑屏特效_" + std::to_string(blackScreenNumber);
    HintInfoManage* overlay = Instance();
    engine::GameObject* object = engine::GameObject::create(screenName, overlay->transform());
    ++blackScreenNumber;
    auto* screen = object->add_component<HintBlackScreen>();
    object->transform()->set_local_scale({1, 1, 1});
    auto* image = object->add_component<engine::Image>();
    auto* rect = engine::RectTransform::ensure(*object);
    // Anchors on opposite corners with a zero size delta stretch the image over the whole overlay
    // at any resolution.
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_anchored_position({0, 0});
    rect->set_size_delta({0, 0});
    image->set_enabled(false);  // idle until a fade plays
    screen->InitData(image);
    // Earlier siblings are drawn first, so the black lies behind the toasts and they stay
    // readable.
    object->transform()->set_as_first_sibling();
    return screen;
}

void HintInfoManage::RecoverBlackScreen(HintBlackScreen* screen) {
    if (!screen) return;
    // A screen already in the pool is not added twice, or two effects could be handed the same
    // one.
    for (const auto& s : _blackScreen)
        if (s.get() == screen) return;
    _blackScreen.emplace_back(screen);
}

} // namespace KeshHintInfo

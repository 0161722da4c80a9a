/*
 * Looks windows up by kind and does the bookkeeping of opening and closing before handing over to
 * the window itself. A request goes from the kind to its table row through info_of, then to the
 * instance through GetSingle, which creates one when none is held. The static OpenWindow and
 * CloseWindow maintain LastWindow, the back link lastWindow and openList. The member functions of
 * the same names only change the visible state and run the stored callback, so calling them
 * directly leaves that bookkeeping as it was.
 */
#include "ui/window/GameWindowInterface.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

ENGINE_CLASS(GameWindowInterface, engine::Behaviour, "GameWindowInterface") {
    c.field("isInitLive", &GameWindowInterface::isInitLive);
    c.field("isActivate", &GameWindowInterface::isActivate);
    c.field("isHide", &GameWindowInterface::isHide);
    c.method("OpenWindow", static_cast<void (GameWindowInterface::*)()>(&GameWindowInterface::OpenWindow));
    c.method("CloseWindow", static_cast<void (GameWindowInterface::*)()>(&GameWindowInterface::CloseWindow));
}

GameWindow GameWindowInterface::LastWindow = GameWindow::None;
bool GameWindowInterface::isInit = false;
std::map<std::string, engine::Ref<GameWindowInterface>> GameWindowInterface::Instance;
std::map<GameWindow, GameWindowInfo> GameWindowInterface::WindowInfo;
std::vector<engine::Ref<GameWindowInterface>> GameWindowInterface::allWindow;
std::vector<engine::Ref<GameWindowInterface>> GameWindowInterface::openList;

// isInit has to fall together with WindowInfo: left true over an empty table, it would keep
// info_of from filling the table again.
static engine::StaticReset reset_window_registry([] {
    GameWindowInterface::LastWindow = GameWindow::None;
    GameWindowInterface::isInit = false;
    GameWindowInterface::Instance.clear();
    GameWindowInterface::WindowInfo.clear();
    GameWindowInterface::allWindow.clear();
    GameWindowInterface::openList.clear();
});

// Each row's Name must equal GameWindowName of its kind, because GetSingle searches by Name while
// RegiseWindow and update search by GameWindowName. The template name may differ: LevelSelect
// loads "Window/LevelWindow".
void GameWindowInterface::InitializeWindowData() {
    WindowInfo.clear();
    WindowInfo[GameWindow::Shop] = GameWindowInfo("Shop", "ShopWindow", false);
    WindowInfo[GameWindow::DailyBonus] = GameWindowInfo("DailyBonus", "DailyBonusWindow", false);
    WindowInfo[GameWindow::LevelSelect] = GameWindowInfo("LevelSelect", "LevelWindow", false);
    WindowInfo[GameWindow::Setting] = GameWindowInfo("Setting", "SettingWindow", false);
    isInit = true;
}

// The pointer leads into WindowInfo, so it holds only until the table is cleared or filled anew.
const GameWindowInfo* GameWindowInterface::info_of(GameWindow kind) {
    if (!isInit) InitializeWindowData();
    auto it = WindowInfo.find(kind);
    if (it != WindowInfo.end()) return &it->second;
    engine::log_error("GameWindowInterface: no window for the kind " + GameWindowName(kind));
    return nullptr;
}

GameWindowInterface* GameWindowInterface::OpenWindow(GameWindow kind, bool toggle, Callback closeCallback,
                                                     Callback openCallback) {
    const GameWindowInfo* info = info_of(kind);
    if (!info) return nullptr;
    // Closing comes before the back link is taken. With Shop open over None, opening Setting first
    // puts LastWindow back to None, so Setting remembers None and not the Shop just closed.
    if (kind != LastWindow) CloseLastWindow();
    GameWindowInterface* w = GetSingle(*info);
    if (!w) return nullptr;
    w->lastWindow = LastWindow;
    // Both callbacks are replaced on each call, even by empty ones, and must be in place before
    // the window opens or toggles shut below, since those steps run them.
    w->OpenEvent = std::move(openCallback);
    w->CloseEvent = std::move(closeCallback);
    LastWindow = kind;
    AddList(w);
    // An open window is left open unless toggle is set; then it goes through the static
    // CloseWindow, which also takes it off openList and runs the close callback just stored.
    if (!w->isActivate)
        w->OpenWindow();
    else if (toggle)
        CloseWindow(kind);
    return w;
}

GameWindowInterface* GameWindowInterface::CloseWindow(GameWindow kind, Callback openCallback) {
    const GameWindowInfo* info = info_of(kind);
    if (!info) return nullptr;
    // GetSingle may create the window here, so closing a kind that has no instance yet leaves a
    // closed one behind.
    GameWindowInterface* w = GetSingle(*info);
    if (!w) return nullptr;
    // The registry is updated before the window's close callback runs, so a callback that opens
    // another window sets LastWindow last and is not overwritten here.
    LastWindow = w->lastWindow;
    w->lastWindow = GameWindow::None;
    // The callback given here is kept for a later member OpenWindow and is not run now; the
    // default argument clears the stored one.
    w->OpenEvent = std::move(openCallback);
    RemoveList(w);
    w->CloseWindow();
    return w;
}

// True means that a last kind was set, not that a window was found for it.
bool GameWindowInterface::CloseLastWindow() {
    engine::log_info("关闭最后窗口" + GameWindowName(LastWindow));
    if (LastWindow == GameWindow::None) return false;
    CloseWindow(LastWindow);
    return true;
}

// May create the window, in its closed state, so a non-null result does not mean it is open;
// callers have to look at isActivate.
GameWindowInterface* GameWindowInterface::GetWindow(GameWindow kind) {
    const GameWindowInfo* info = info_of(kind);
    return info ? GetSingle(*info) : nullptr;
}

GameWindowInterface* GameWindowInterface::GetSingle(const GameWindowInfo& info) {
    if (!isInit) InitializeWindowData();
    auto it = Instance.find(info.Name);
    if (it != Instance.end() && it->second) return it->second.get();
    return CreateWindow(info);
}

GameWindowInterface* GameWindowInterface::CreateWindow(const GameWindowInfo& info) {
    Instance.erase(info.Name);
    engine::Engine& e = engine::Engine::current();
    std::string path = "Window/" + info.LoadPath;
    engine::GameObject* object = e.resources().has_template(path) ? e.resources().instantiate(path) : nullptr;
    if (!object) {
        engine::log_error("GameWindowInterface: no window template " + path);
        return nullptr;
    }
    auto* window = object->get_component<GameWindowInterface>();
    if (!window) {
        engine::log_error("GameWindowInterface: the template " + path + " has no GameWindowInterface");
        // Without the component the registry could never reach this object again, so it is removed
        // at once.
        e.destroy_immediate(object);
        return nullptr;
    }
    if (info.isDontDestory) e.dont_destroy_on_load(object);
    // Brings the new object to the closed state whatever the template's own state is; OpenWindow
    // hands over its callbacks only after this.
    window->CloseWindow();
    Instance[info.Name] = window;
    allWindow.emplace_back(window);
    return window;
}

void GameWindowInterface::RegiseWindow(GameWindow kind, GameWindowInterface* window) {
    std::string key = GameWindowName(kind);
    auto it = Instance.find(key);
    if (it != Instance.end() && !it->second) Instance.erase(it);
    // A later window with the same key takes the place of the earlier one, which stays in
    // allWindow and so is still reached by CheckCloseWindow.
    Instance[key] = window;
    allWindow.emplace_back(window);
    engine::log_info("注册:" + key);
}

void GameWindowInterface::AddList(GameWindowInterface* window) {
    // Removing first keeps entries unique and moves the window to the back: adding A, B, A leaves
    // B, A.
    RemoveList(window);
    openList.emplace_back(window);
}

void GameWindowInterface::RemoveList(GameWindowInterface* window) {
    std::erase_if(openList, [window](const engine::Ref<GameWindowInterface>& w) { return w.get() == window; });
}

// Closes each active window except main; a null main spares none. The reference is read afresh on
// each turn, as an earlier callback may have destroyed a later window.
void GameWindowInterface::CheckCloseWindow(GameWindowInterface* main) {
    // Closing runs callbacks that may open or register windows: walk a copy.
    std::vector<engine::Ref<GameWindowInterface>> windows = allWindow;
    for (auto& ref : windows) {
        GameWindowInterface* w = ref.get();
        if (w && w != main && w->isActivate) w->CloseWindow();
    }
}

void GameWindowInterface::awake() {
    if (isInitLive) RegiseWindow(windowType, this);
}

void GameWindowInterface::update() {
    // A window closed by scale is still an active object, so isActivate has to be tested before
    // the key is answered.
    if (!isActivate || LastWindow == GameWindow::None) return;
    if (!engine::input().get_key_down(engine::KeyCode::Escape)) return;
    // Only the window the registry holds for the last kind answers the key.
    auto it = Instance.find(GameWindowName(LastWindow));
    if (it != Instance.end() && it->second.get() == this) CloseWindow(LastWindow);
}

void GameWindowInterface::OpenWindow() {
    isActivate = true;
    if (isHide)
        game_object()->set_active(true);
    else
        transform()->set_local_scale({1, 1, 1});
    if (OpenEvent) {
        // The callback may itself open or close this window and so replace OpenEvent; running a
        // copy keeps the function alive until it returns.
        Callback callback = OpenEvent;
        callback();
    }
}

void GameWindowInterface::CloseWindow() {
    // Runs while isActivate is still true and the window still visible. There is no test for being
    // open, so closing a closed window runs the callback again.
    if (CloseEvent) {
        Callback callback = CloseEvent;
        callback();
    }
    isActivate = false;
    if (isHide)
        game_object()->set_active(false);
    else
        transform()->set_local_scale({0, 0, 0});
}

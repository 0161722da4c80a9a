#pragma once
// The window registry beside the widget stack (the coin shop and its kin), and
// the component on each window's root that opens and closes it.
//
// Registry: each kind of window has a template under "Window/"; the window is
// made from it on first use, closed, and kept by the kind's name. Opening a
// kind closes the window opened last when that is another kind. Every window
// remembers the registry's last window of the moment it opened, and closing
// it puts that back: so LastWindow always names the window opened last and not
// closed since (or what stood before it). A kind without a template row
// (None, Help) has no window: asking for it is logged and answers none.
//
// Window: open and close by activating its object (isHide) or by its scale
// (1 or 0). Its close callback runs first when it closes, its open callback
// last when it opens; both stay stored. The back key closes the window that
// was opened last while it is open.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/window/GameWindow.h"
#include "ui/window/GameWindowInfo.h"

class GameWindowInterface : public engine::Behaviour {
    ENGINE_COMPONENT(GameWindowInterface)
public:
    using Callback = std::function<void()>;

    GameWindowInterface() = default;
    GameWindowInterface(const GameWindowInterface&) = default;

    // --- the registry (process-wide)
    static GameWindow LastWindow;
    static bool isInit;
    static std::map<std::string, engine::Ref<GameWindowInterface>> Instance;
    static std::map<GameWindow, GameWindowInfo> WindowInfo;
    static std::vector<engine::Ref<GameWindowInterface>> allWindow;
    static std::vector<engine::Ref<GameWindowInterface>> openList;

    static GameWindowInterface* OpenWindow(GameWindow kind, bool toggle = false, Callback closeCallback = {},
                                           Callback openCallback = {});
    static GameWindowInterface* CloseWindow(GameWindow kind, Callback openCallback = {});
    static bool CloseLastWindow();
    static GameWindowInterface* GetWindow(GameWindow kind);
    static GameWindowInterface* GetSingle(const GameWindowInfo& info);
    static GameWindowInterface* CreateWindow(const GameWindowInfo& info);
    static void RegiseWindow(GameWindow kind, GameWindowInterface* window);
    static void AddList(GameWindowInterface* window);
    static void RemoveList(GameWindowInterface* window);
    static void ChangeLastWindow(GameWindow kind) { LastWindow = kind; }
    static GameWindow nowWindow() { return LastWindow; }
    static void CheckCloseWindow(GameWindowInterface* main);
    static void InitializeWindowData();

    // --- the window
    GameWindow windowType = GameWindow::None;
    GameWindow lastWindow = GameWindow::None;
    bool isInitLive = false;
    bool isActivate = false;
    Callback CloseEvent;
    Callback OpenEvent;
    bool isHide = true;

    virtual void OpenWindow();
    virtual void CloseWindow();

    void awake() override;
    void update() override;

private:
    // The table row of a kind, after filling the table; none for kinds without one.
    static const GameWindowInfo* info_of(GameWindow kind);
};

/*
 * Toggles the console on each press of Return, going by isShowConsole and not by whether the bar
 * is active. The bar is built on the first press, and hiding it runs the typed line.
 */
#include "tools/console/ConsoleStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tools/console/ConsoleCenter.h"

namespace KeshHintInfo {

ENGINE_CLASS(ConsoleStart, engine::Behaviour, "KeshHintInfo.ConsoleStart") {
    c.method("ShowConsole", &ConsoleStart::ShowConsole);
    c.method("HideConsole", &ConsoleStart::HideConsole);
    c.field("isShowConsole", &ConsoleStart::isShowConsole);
}

void ConsoleStart::ShowConsole() {
    isShowConsole = true;
    ConsoleCenter* console = ConsoleCenter::Instance();
    console->game_object()->set_active(true);
    console->ShowConsole();
}

void ConsoleStart::HideConsole() {
    // Set first, so a command run by the closing console already sees it as closed.
    isShowConsole = false;
    ConsoleCenter* console = ConsoleCenter::Instance();
    console->HideConsole();
    // Closes the bar again if that command has shown it.
    console->game_object()->set_active(false);
}

void ConsoleStart::update() {
    if (!engine::Engine::current().input().get_key_down(engine::KeyCode::Return)) return;
    if (isShowConsole) HideConsole();
    else ShowConsole();
}

} // namespace KeshHintInfo

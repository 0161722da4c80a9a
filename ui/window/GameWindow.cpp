/*
 * Turns a window kind into the text used as its registry key; a value outside the enum gives its
 * number, so 9 gives "9".
 */
#include "ui/window/GameWindow.h"

std::string GameWindowName(GameWindow kind) {
    switch (kind) {
    case GameWindow::None: return "None";
    case GameWindow::Shop: return "Shop";
    case GameWindow::Help: return "Help";
    case GameWindow::LevelSelect: return "LevelSelect";
    case GameWindow::DailyBonus: return "DailyBonus";
    case GameWindow::Setting: return "Setting";
    }
    return std::to_string(static_cast<int>(kind));
}

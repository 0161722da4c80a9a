#pragma once
// The kinds of window of the window registry (GameWindowInterface).

#include <string>

enum class GameWindow : int { None = 0, Shop = 1, Help = 2, LevelSelect = 3, DailyBonus = 4, Setting = 5 };

// The kind's name ("Shop", "Setting", ...).
std::string GameWindowName(GameWindow kind);

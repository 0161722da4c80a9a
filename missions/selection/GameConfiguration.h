#pragma once
// The game's fixed numbers and the mode questions asked across the game. Only
// NeedUnlockStar (stars that unlock free ride) and ModeUnlock (the preference
// key of the mode-unlocked flag) take part in play; the game mode can be
// changed for the rest of the run.

#include <string>

enum class GameMode { Normal = 0, Treasure_hunt = 1 };

class GameConfiguration {
public:
    GameConfiguration() = delete;

    static GameMode gameMode;
    static int TreasureRewardMoney;
    static int CheckPointRewardMoney;
    static int OilConsume;
    static int NeedUnlockStar;
    static std::string ModeUnlock;

    // The current run is a free ride (asks ModeInfo).
    static bool isFreeMode();
    static GameMode GetGameMode() { return gameMode; }
    static void ChangeGameMode(GameMode mode) { gameMode = mode; }
    static bool isNormalMode() { return gameMode == GameMode::Normal; }
    // The stars of every unlocked level row ("LevelData", all maps).
    static int GetNowUnLockStar();
    // The stored "modeunlock" equals 1.
    static bool GetModeUnlockState();
    // Stores "modeunlock" = 1.
    static void SetUnlockMode();
};

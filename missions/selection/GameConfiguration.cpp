/*
 * Keeps game-wide settings in statics and answers mode questions from elsewhere: ModeInfo for the
 * free ride, the preferences for the unlock flag and the level rows for the star total, counted
 * anew on each call.
 */
#include "missions/selection/GameConfiguration.h"

#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "missions/selection/ModeInfo.h"

GameMode GameConfiguration::gameMode = GameMode::Treasure_hunt;
int GameConfiguration::TreasureRewardMoney = 2000;
int GameConfiguration::CheckPointRewardMoney = 200;
int GameConfiguration::OilConsume = 10;
int GameConfiguration::NeedUnlockStar = 36;
std::string GameConfiguration::ModeUnlock = "modeunlock";

namespace {
// These repeat the initial values above, so a changed default has to be changed in both places.
engine::StaticReset reset_configuration([] {
    GameConfiguration::gameMode = GameMode::Treasure_hunt;
    GameConfiguration::TreasureRewardMoney = 2000;
    GameConfiguration::CheckPointRewardMoney = 200;
    GameConfiguration::OilConsume = 10;
    GameConfiguration::NeedUnlockStar = 36;
    GameConfiguration::ModeUnlock = "modeunlock";
});
} // namespace

bool GameConfiguration::isFreeMode() { return ModeInfo::GetSington()->IsInFreeMode(); }

// A key that was never stored reads as 0 and so as locked.
bool GameConfiguration::GetModeUnlockState() { return engine::prefs().get_int(ModeUnlock, 0) == 1; }

void GameConfiguration::SetUnlockMode() { engine::prefs().set_int(ModeUnlock, 1); }

int GameConfiguration::GetNowUnLockStar() {
    int stars = 0;
    for (const auto& level : DataExtensions::GetDataList<LevelDataData>("LevelData")) {
        // Unlocked rows with 3 and 2 stars and a locked row with 1 give 5.
        if (level->isunlock()) stars += level->nowStars();
    }
    return stars;
}

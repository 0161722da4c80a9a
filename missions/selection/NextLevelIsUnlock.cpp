/*
 * Decides once, at start, whether the hint stays. CheckShow only ever hides the object, so a later
 * call can't bring it back.
 */
#include "missions/selection/NextLevelIsUnlock.h"

#include "engine/core/GameObject.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/selection/ModeInfo.h"

ENGINE_CLASS(NextLevelIsUnlock, engine::Behaviour, "NextLevelIsUnlock") {
    c.method("CheckShow", &NextLevelIsUnlock::CheckShow);
}

void NextLevelIsUnlock::CheckShow() {
    if (ModeInfo::GetSington()->IsInFreeMode()) {
        game_object()->set_active(false);
        return;
    }
    Main* store = Main::Sington();
    auto user = store->GetUserData();
    // After the last level there is no next level to hint at.
    auto next = user ? store->GetNowLevelData(user->nowlevel() + 1) : nullptr;
    // A missing user also ends here, as next is then null. With current level 5, level 6 must
    // exist, be locked and have a time above zero for the hint to stay.
    if (!next || next->isunlock() || next->Time() <= 0) game_object()->set_active(false);
}

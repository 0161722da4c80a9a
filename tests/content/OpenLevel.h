#pragma once
// Opens a career level as the game does: the level number in the user row, the
// game clock at full speed, the "ingame" scene loaded and its first two frames
// stepped, after which the level's rule and its bus stand.

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"

namespace testing_support {

inline CarParkGameRule* OpenLevel(engine::Engine& engine, int level) {
    Main::Sington()->GetUserData()->set_nowlevel(level);
    TimeManager::set_scale(1.0f);
    engine.scenes().load_scene("ingame");
    engine.step(1.0 / 60.0);
    engine.step(1.0 / 60.0);
    return CarParkGameRule::single.get();
}

} // namespace testing_support

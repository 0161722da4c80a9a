#pragma once
// A fresh engine with a small game-data file for the fuel and the lives:
// a tank of 100 that 20 s of throttle empty and 1000 s of the clock refill
// (10 s a unit), 5 lives at most, one every 60 s; and empty scenes named
// like the game's, so that "in a level" and "outside" can be told apart.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "support/EngineTest.h"

namespace economy_test {

inline const char* const kEconomyData = R"({
  "UserData": { "_schema": "UserData", "money": 1000, "nowlevel": 1, "nowScene": "scene1",
                "gamePP": 2, "maxPP": 5, "ppAddTime": 60.0,
                "gameOil": 100.0, "MaxOil": 100.0, "oilAddTime": 1000.0, "oilUseEmptyTime": 20.0 }
})";

class EconomyTest : public testing_support::EngineTest {
protected:
    EconomyTest() { setup(); }
    void setup() {
        engine().resources().register_text("game_data", kEconomyData);
        for (const char* name : {"Garage", "ingame"}) engine().scenes().add_to_build_list(name, nullptr);
        engine().clock().set(2026, 4, 10, 9);
    }
    void restart() {
        restart_engine();
        setup();
    }
    void load(const char* scene) {
        ASSERT_TRUE(engine().scenes().load_scene(scene));
        step();
    }
    static std::shared_ptr<UserDataData> user() { return Main::Sington()->GetUserData(); }
};

} // namespace economy_test

/*
 * Turns the level's weather number into a preset index and passes it to the static functions of
 * the day-time system, which do nothing while no system is registered. The last index asked for
 * stays in nowIndex, so that the same weather can be applied again.
 */
#include "world/daytime/SceneChanger.h"

#include "engine/core/Engine.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "world/daytime/TavoDayTimeSystem.h"

ENGINE_CLASS(SceneChanger, engine::Behaviour, "SceneChanger") {
    c.field("nowIndex", &SceneChanger::nowIndex);
    c.method("Init", &SceneChanger::Init);
    c.method("SetWeatherData", &SceneChanger::SetWeatherData);
    c.method("SetWeatherNowWeather", &SceneChanger::SetWeatherNowWeather);
    c.method("StopSpecialWeatherEffect", &SceneChanger::StopSpecialWeatherEffect);
    c.method("StartSpecialWeatherEffect", &SceneChanger::StartSpecialWeatherEffect);
}

void SceneChanger::awake() { invoke("Init", 0.3f); }

void SceneChanger::Init() { FreashScene(); }

void SceneChanger::FreashScene() {
    // Stays 0, and so leads to the random choice, when the main object, user data or level row is
    // missing.
    int weather = 0;
    if (Main* main = Main::Sington())
        if (auto user = main->GetUserData())
            if (auto row = main->GetNowLevelData(user->nowlevel())) weather = row->weather();
    // Four presets to choose from when the level leaves it open.
    const int index = weather != 0 ? weather - 1 : engine::Engine::current().random().range(0, 400) % 4;
    nowIndex = index;
    TavoDayTimeSystem::ChangeWeather(index);
}

void SceneChanger::SetWeatherData(int index) {
    nowIndex = index;
    TavoDayTimeSystem::ChangeWeather(index);
}

// Before Init has run nowIndex is -1, which the day-time system clamps to preset 0.
void SceneChanger::SetWeatherNowWeather() { TavoDayTimeSystem::ChangeWeather(nowIndex); }

// The flag is the state wanted for the effects: false hides them, true shows them.
void SceneChanger::StopSpecialWeatherEffect() { TavoDayTimeSystem::StopSpecialWeatherEffect(false); }

void SceneChanger::StartSpecialWeatherEffect() { TavoDayTimeSystem::StopSpecialWeatherEffect(true); }

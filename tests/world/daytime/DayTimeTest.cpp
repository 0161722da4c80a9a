// The day-time clock and the weather presets: start values by mode and kind,
// the wrap at 24, the persistent clock between free rides, preset choice and
// the values a preset puts into the scene at given hours.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "frame/time/TimeManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "world/daytime/DayTimeSystemClock.h"
#include "world/daytime/NoRainTrigger.h"
#include "world/daytime/SceneChanger.h"
#include "world/daytime/TavoDayTimeSystem.h"
#include "world/daytime/weatherFollow.h"

namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using Init = TavoDayTimeSystem::TimeInitType;

AnimationCurve Flat(float v) { return AnimationCurve::linear(0, v, 24, v); }

// A preset whose values are easy to tell apart: the light's intensity runs
// from 0 at midnight to 24 at the next midnight (the hour itself).
DayTimeData Preset(const std::string& name, GameObject* special = nullptr) {
    DayTimeData d;
    d.name = name;
    d.intensityCurve = AnimationCurve::linear(0, 0, 24, 24);
    d.shadowCurve = Flat(0.5f);
    d.lightColorCurve.R = Flat(1);
    d.skyColorIntensityCurve = Flat(0.8f);
    if (special) d.specialWeatherObject.push_back(engine::Ref<GameObject>(special));
    return d;
}

class DayTimeTest : public testing_support::EngineTest {
protected:
    void SetMode(ModeTypes mode) { ModeInfo::GetSington()->set_nowModeType(mode); }

    // A system made the way a scene makes it: fields set while inactive, then switched on.
    TavoDayTimeSystem* MakeSystem(Init init, float now, int presets = 3, float speed = 1) {
        GameObject* sun_object = GameObject::create("Sun");
        sun = sun_object->add_component<engine::Light>();
        sun->type = engine::LightType::Directional;
        GameObject* go = GameObject::create("DayTime");
        go->set_active(false);
        auto* s = go->add_component<TavoDayTimeSystem>();
        s->timeInitType = init;
        s->nowTime = now;
        s->changeSpeed = speed;
        s->sun = sun;
        for (int i = 0; i < presets; ++i) s->datas.push_back(Preset("P" + std::to_string(i)));
        go->set_active(true);
        return s;
    }
    engine::Light* sun = nullptr;
};

TEST_F(DayTimeTest, StartValueByKindInFreeRideAndNoonInCareer) {
    engine().clock().set(2026, 5, 1, 18, 45);
    SetMode(ModeTypes::Free);
    {
        TavoDayTimeSystem* s = MakeSystem(Init::LocalTime, 3);
        EXPECT_FLOAT_EQ(s->nowTime, 18.75f);
        ASSERT_NE(DayTimeSystemClock::sington.get(), nullptr);
        EXPECT_FLOAT_EQ(DayTimeSystemClock::sington->nowTime, 18.75f);
        engine::destroy(s->game_object());
        step();
    }
    // LastTime with nothing stored keeps the scene's value; leaving stores the time then.
    TavoDayTimeSystem* last = MakeSystem(Init::LastTime, 7);
    EXPECT_FLOAT_EQ(last->nowTime, 7);
    last->nowTime = 21.5f;
    engine::destroy(last->game_object());
    step();
    EXPECT_FLOAT_EQ(engine().prefs().get_float(TavoDayTimeSystem::kNowTimeKey), 21.5f);
    EXPECT_FLOAT_EQ(MakeSystem(Init::LastTime, 7)->nowTime, 21.5f);
    EXPECT_FLOAT_EQ(MakeSystem(Init::FieldValue, 5)->nowTime, 5);

    // Career: noon, lit once, and the clock never runs; AddTime adds an hour without applying.
    SetMode(ModeTypes::Mission);
    for (Init init : {Init::LocalTime, Init::LastTime}) {
        TavoDayTimeSystem* s = MakeSystem(init, 3);
        EXPECT_FLOAT_EQ(s->nowTime, 12);
        EXPECT_FLOAT_EQ(sun->intensity, 12);  // the preset applied at noon
        EXPECT_FLOAT_EQ(s->nowLightAngle.x, 90);
        run_for(3);
        EXPECT_FLOAT_EQ(s->nowTime, 12);
        s->AddTime();
        EXPECT_FLOAT_EQ(s->nowTime, 13);
        EXPECT_FLOAT_EQ(sun->intensity, 12);
    }
    TavoDayTimeSystem* field = MakeSystem(Init::FieldValue, 3);
    EXPECT_FLOAT_EQ(field->nowTime, 3);
    EXPECT_FLOAT_EQ(sun->intensity, 1);  // nothing applied
}

TEST_F(DayTimeTest, FreeRideClockAdvancesWrapsAtTwentyFourAndStopsWhilePaused) {
    SetMode(ModeTypes::Free);
    TavoDayTimeSystem* s = MakeSystem(Init::FieldValue, 23.9f);
    // One advance: 0.02 s step x speed 1 x interval 10 = 0.2 h.
    s->NormalMode();
    EXPECT_NEAR(s->nowTime, 0.1f, 1e-4);
    EXPECT_NEAR(sun->intensity, 0.1f, 1e-4);
    // About one game hour a second of game time.
    s->nowTime = 6;
    run_for(3);
    EXPECT_NEAR(s->nowTime, 9.5, 0.6);
    engine().time().set_time_scale(0);
    const float paused = s->nowTime;
    run_for(2);
    EXPECT_FLOAT_EQ(s->nowTime, paused);
    EXPECT_TRUE(engine().report().contains("weather P0"));
}

TEST_F(DayTimeTest, PersistentClockCarriesTheTimeBetweenFreeRidesAndASecondClockGoes) {
    engine().clock().set(2026, 5, 1, 10, 0);
    SetMode(ModeTypes::Free);
    TavoDayTimeSystem* s = MakeSystem(Init::LocalTime, 0, 3, 0.5f);
    DayTimeSystemClock* clock = DayTimeSystemClock::sington.get();
    ASSERT_NE(clock, nullptr);
    EXPECT_FLOAT_EQ(clock->changeSpeed, 0.5f);
    s->nowTime = 20;
    step();
    EXPECT_FLOAT_EQ(clock->nowTime, 20);
    engine::destroy(s->game_object());
    run_for(2);  // the clock runs on by itself at the system's speed
    EXPECT_NEAR(clock->nowTime, 21, 0.2);
    engine::Ref<GameObject> second(GameObject::create("Another"));
    second->add_component<DayTimeSystemClock>()->nowTime = 3;
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DayTimeSystemClock::sington.get(), clock);
    const float carried = clock->nowTime;
    EXPECT_FLOAT_EQ(MakeSystem(Init::LocalTime, 0, 3, 0.5f)->nowTime, carried);
}

TEST_F(DayTimeTest, PresetChoiceClampsIgnoresUnknownNamesAndShowsOnlyItsWeatherObjects) {
    GameObject* rain = GameObject::create("Rain");
    GameObject* snow = GameObject::create("Snow");
    TavoDayTimeSystem* s = MakeSystem(Init::FieldValue, 12, 0);
    s->datas = {Preset("Clear"), Preset("Rain", rain), Preset("Snow", snow)};
    s->ChangeDayTimeData(7);
    EXPECT_EQ(s->index, 2);
    EXPECT_TRUE(snow->active_self());
    EXPECT_FALSE(rain->active_self());
    s->ChangeDayTimeData(-1);
    EXPECT_EQ(s->index, 0);
    EXPECT_FALSE(snow->active_self());
    TavoDayTimeSystem::ChangeWeather("Rain");
    EXPECT_EQ(s->index, 1);
    EXPECT_TRUE(rain->active_self());
    TavoDayTimeSystem::ChangeWeather("Fog");  // no such preset
    EXPECT_EQ(s->index, 1);
    TavoDayTimeSystem::StopSpecialWeatherEffect(false);
    EXPECT_FALSE(rain->active_self());
    // A destroyed weather object is reported and dropped.
    engine::destroy_immediate(rain);
    s->ChangeDayTimeData(1);
    EXPECT_TRUE(log().contains("Rain--> specialWeatherObject[0] is null"));
    EXPECT_TRUE(s->datas[1].specialWeatherObject.empty());
    // With no system the static switches do nothing.
    engine::destroy_immediate(s->game_object());
    TavoDayTimeSystem::ChangeWeather(0);
    TavoDayTimeSystem::StopSpecialWeatherEffect(true);
    EXPECT_TRUE(snow->active_self() == false);
}

TEST_F(DayTimeTest, SunAngleFromRangesOrTheDefaultDay) {
    DayTimeData none;
    for (auto [t, angle] : {std::pair{6.0f, 0.0f}, {12.0f, 90.0f}, {0.0f, -90.0f}, {24.0f, 270.0f}})
        EXPECT_FLOAT_EQ(none.GetSundAngle(t), angle) << t;
    DayTimeData two;
    SunLightDirectionRange day;
    day.timeRange = {6, 18};
    day.angleLimit = {0, 180};
    two.sunLightDirectionRanges = {day, SunLightDirectionRange()};
    EXPECT_FLOAT_EQ(two.GetSundAngle(12), 90);   // the first range holds it
    EXPECT_FLOAT_EQ(two.GetSundAngle(18), 180);  // both hold it: the first decides
    EXPECT_FLOAT_EQ(two.GetSundAngle(20), 210);  // only the default one
}

TEST_F(DayTimeTest, ApplyingAPresetSetsLightShadowsAmbientAndSkybox) {
    auto day_sky = std::make_shared<engine::Material>("DaySky");
    auto night_sky = std::make_shared<engine::Material>("NightSky");
    DayTimeData d;
    d.AddSkyBoxData(6, day_sky);
    d.AddSkyBoxData(20, night_sky);
    d.AddSkyBoxData(12, day_sky);
    ASSERT_EQ(d.skyBoxDatas.size(), 3u);
    EXPECT_EQ(d.skyBoxDatas[1].timeRange, engine::Vector3(9, 12, 16));
    EXPECT_EQ(d.skyBoxDatas[2].timeRange, engine::Vector3(16, 20, 24));
    d.shadowCurve = AnimationCurve::linear(0, 0, 10, 1);
    d.skyColorCurve.B = Flat(0.7f);
    d.skyBoxColorCurve.G = Flat(0.4f);

    engine::Light light;
    engine::RenderSettings& scene = engine::RenderSettings::current();
    d.ApplyDataToCurrentScene(3, &light);
    EXPECT_EQ(light.shadows, engine::LightShadows::Soft);
    EXPECT_FLOAT_EQ(light.shadow_strength, 0.3f);
    EXPECT_FLOAT_EQ(light.intensity, 0);  // an empty curve gives 0
    EXPECT_EQ(scene.ambient_sky_color, Color(0, 0, 0.7f, 1));
    EXPECT_EQ(scene.skybox, day_sky);
    EXPECT_FLOAT_EQ(day_sky->get_float("_Exposure"), 1);  // no exposure keys
    EXPECT_EQ(day_sky->get_color("_Tint"), Color(0, 0.4f, 0, 1));
    d.ApplyDataToCurrentScene(0, &light);
    EXPECT_EQ(light.shadows, engine::LightShadows::None);
    d.ApplyDataToCurrentScene(22, &light);
    EXPECT_EQ(scene.skybox, night_sky);
    // No entry holds the hour: the skybox stays, its tint and exposure are still set.
    d.skyBoxDatas.clear();
    night_sky->set_float("_Exposure", 5);
    d.ApplyDataToCurrentScene(8, &light);
    EXPECT_EQ(scene.skybox, night_sky);
    EXPECT_FLOAT_EQ(night_sky->get_float("_Exposure"), 1);
}

TEST_F(DayTimeTest, SceneChangerTakesTheLevelsWeatherNumber) {
    auto data = [](int weather) {
        return R"({ "UserData": { "_schema": "UserData", "nowScene": "scene1", "nowlevel": 1 },
                    "level1": { "_schema": "LevelData", "weather": )" + std::to_string(weather) + " } }";
    };
    engine().resources().register_text("game_data", data(2));
    TavoDayTimeSystem* s = MakeSystem(Init::FieldValue, 12, 5);
    auto* chooser = GameObject::create("Weather")->add_component<SceneChanger>();
    run_for(0.2);
    EXPECT_EQ(chooser->nowIndex, -1);  // it chooses 0.3 s after it is made
    run_for(0.2);
    EXPECT_EQ(chooser->nowIndex, 1);
    EXPECT_EQ(s->index, 1);
    chooser->SetWeatherData(9);  // beyond the presets: the last one
    EXPECT_EQ(s->index, 4);

    // A weather set before the choice (a road-tile level's) is kept.
    auto* early = GameObject::create("Weather2")->add_component<SceneChanger>();
    early->SetWeatherData(2);
    run_for(0.5);
    EXPECT_EQ(early->nowIndex, 2);
    EXPECT_EQ(s->index, 2);
}

TEST_F(DayTimeTest, RainStopsUnderARoofFollowsTheBusAndFallsSilentWhilePaused) {
    GameObject* rain = GameObject::create("Rain");
    TavoDayTimeSystem* s = MakeSystem(Init::FieldValue, 12, 0);
    s->datas = {Preset("Clear"), Preset("Rain", rain)};
    s->ChangeDayTimeData(1);
    auto* chooser = GameObject::create("Weather")->add_component<SceneChanger>();
    auto* roof = GameObject::create("Roof")->add_component<NoRainTrigger>();
    roof->sceneChanger = chooser;
    GameObject* bus = GameObject::create("Bus");
    auto* box = GameObject::create("ParkCube", bus->transform())->add_component<engine::BoxCollider>();
    auto* sensor = GameObject::create("Sensor", bus->transform())->add_component<engine::BoxCollider>();
    roof->on_trigger_enter(sensor);  // not the vehicle's box: ignored
    EXPECT_TRUE(rain->active_self());
    roof->on_trigger_enter(box);
    EXPECT_FALSE(rain->active_self());
    roof->on_trigger_exit(box);
    EXPECT_TRUE(rain->active_self());

    auto* follow = rain->add_component<weatherFollow>();
    follow->target = bus->transform();
    follow->offset = {0, 10, 0};
    bus->transform()->set_position({5, 0, 7});
    step();
    EXPECT_EQ(rain->transform()->position(), engine::Vector3(5, 10, 7));
    ASSERT_TRUE(follow->rainaudio);
    EXPECT_EQ(follow->rainaudio->game_object()->name(), "Rain");
    EXPECT_FLOAT_EQ(follow->rainaudio->spatial_blend, 0);
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 1);
    TimeManager::set_scale(0);
    step();
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 0);
    TimeManager::set_scale(1);
    step();
    EXPECT_FLOAT_EQ(follow->rainaudio->volume, 1);
}

} // namespace

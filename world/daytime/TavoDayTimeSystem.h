#pragma once
// The time of day of a driving scene: the clock (hours 0 to 24), the weather
// presets and the one selected. In free ride the clock runs and the sun, its
// light, the ambient sky, the skybox and the water follow the selected
// preset's curves; career levels are lit for noon once. One system per scene
// (`sington`); the persistent DayTimeSystemClock carries the time of day from
// one free ride to the next.
//
// The clock advances in the physics steps of every updateIntervalCount-th
// frame by that many steps' worth, about changeSpeed game hours per second of
// game time, and stands still while the game is paused.
//
// Preference: "TavoDayTimeSystem_NowTime" (float, hours), saved when a
// LastTime system is destroyed.
//
// Report lines: `weather <preset> at <t> s` when a preset is selected, and
// `daytime <hh:mm> at <t> s` when the running clock reaches a new hour.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "world/daytime/DayTimeData.h"

class TavoDayTimeSystem : public engine::Behaviour {
    ENGINE_COMPONENT(TavoDayTimeSystem)
public:
    enum class TimeInitType : std::int32_t { LocalTime = 0, LastTime = 1, FieldValue = 2 };
    static constexpr const char* kNowTimeKey = "TavoDayTimeSystem_NowTime";

    TavoDayTimeSystem() = default;

    float nowTime = 0;
    float _nowTime = 0;
    float changeSpeed = 1;
    std::int32_t updateIntervalCount = 10;
    bool isEditorMode = false;
    engine::Ref<engine::Light> sun;
    // Mirror of the scene's state, refreshed after every application.
    engine::Color sunColor = engine::Color::white();
    float lightIntensity = 0;
    float shadowStrength = 0;
    std::shared_ptr<engine::Material> skyBox;
    engine::Color skyBoxColor = engine::Color::white();
    float skyBoxColorExposure = 1;
    engine::Color skyColor = engine::Color::white();
    float skyColorIntensity = 1;
    std::shared_ptr<engine::Material> water;
    std::string waterColorPropertyName = "_HorizonColor";
    engine::Color waterColor{0, 0, 1, 1};
    std::int32_t index = 0;
    std::vector<DayTimeData> datas;
    DayTimeData nowData;
    engine::Vector3 nowLightAngle{0, 0, 0};
    TimeInitType timeInitType = TimeInitType::LocalTime;
    static engine::Ref<TavoDayTimeSystem> sington;
    bool _initFlag = false;

    void awake() override;
    void fixed_update() override;
    void update() override;
    void on_destroy() override;

    void Init();
    // Advances the clock and applies the preset; free ride only.
    void NormalMode();
    // Authoring preview: the mirror fields pushed into the scene.
    void EditorMode();
    void SetNowTimeColorSettingValues();
    void FreshEditorInspectorField();
    // Selects a preset (clamped) and shows only its special weather objects;
    // the light follows at the next advance.
    void ChangeDayTimeData(int targetIndex);
    void ChangeDayTimeData(const std::string& dayTimeDataName);
    void AddTime();
    float GetPlayerPrefsNowTime(float defaultValue) const;
    void SetPlayerPrefsNowTime(float value) const;

    // Authoring operations on the selected preset.
    void ClearNowCurveData();
    void DeleteNowTimeKey();
    void GetNowTimeColorSettingValue();
    void AddNewData();

    // The selected preset's name (empty without presets).
    std::string NowDataName() const;

    static TavoDayTimeSystem* GetSington();
    static void ChangeWeather(int index);
    static void ChangeWeather(const std::string& name);
    static void StopSpecialWeatherEffect(bool flag);

private:
    DayTimeData* Selected();
    void ReportWeather();
    void ReportHour();
    int reportedHour_ = -1;
    bool weatherReported_ = false;
};

/*
 * Moves an hour through the day and applies the selected preset's look for it to the sun, scene
 * and water. Init picks the preset and the starting hour; fixed_update then calls NormalMode at
 * intervals, which advances the hour, applies the look and reads the result back into the fields.
 * EditorMode works the other way round and pushes the fields onto the scene. The presets live in
 * datas, index selects one, and the static functions act on the instance registered in sington.
 */
#include "world/daytime/TavoDayTimeSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "missions/selection/ModeInfo.h"
#include "world/daytime/DayTimeSystemClock.h"

ENGINE_CLASS(TavoDayTimeSystem, engine::Behaviour, "TavoDayTimeSystem") {
    c.field("nowTime", &TavoDayTimeSystem::nowTime);
    c.field("changeSpeed", &TavoDayTimeSystem::changeSpeed);
    c.field("updateIntervalCount", &TavoDayTimeSystem::updateIntervalCount);
    c.field("isEditorMode", &TavoDayTimeSystem::isEditorMode);
    c.field("index", &TavoDayTimeSystem::index);
    c.method("AddTime", &TavoDayTimeSystem::AddTime);
    c.method("NormalMode", &TavoDayTimeSystem::NormalMode);
    c.method("ClearNowCurveData", &TavoDayTimeSystem::ClearNowCurveData);
    c.method("DeleteNowTimeKey", &TavoDayTimeSystem::DeleteNowTimeKey);
    c.method("GetNowTimeColorSettingValue", &TavoDayTimeSystem::GetNowTimeColorSettingValue);
    c.method("AddNewData", &TavoDayTimeSystem::AddNewData);
}

engine::Ref<TavoDayTimeSystem> TavoDayTimeSystem::sington;

namespace {
engine::StaticReset reset_sington([] { TavoDayTimeSystem::sington.reset(); });

// Without a mode object this counts as no free ride.
bool InFreeRide() {
    ModeInfo* mode = ModeInfo::GetSington();
    return mode && mode->IsInFreeMode();
}

// Brings an hour into the day: 25.5 gives 1.5, 24 gives 0 and -1 gives 23. A value that is not
// finite becomes 0.
float WrapDay(float t) {
    if (!std::isfinite(t)) return 0.0f;
    float r = std::fmod(t, 24.0f);
    return r < 0 ? r + 24.0f : r;
}
} // namespace

void TavoDayTimeSystem::awake() {
    // The latest system to awake takes over the reference, unlike the clock, which keeps the
    // first.
    sington = this;
    if (!isEditorMode) Init();
}

void TavoDayTimeSystem::fixed_update() {
    if (isEditorMode) return;
    // At least 1, so that the modulo below cannot divide by zero.
    const std::int64_t every = std::max<std::int32_t>(1, updateIntervalCount);
    if (engine::Time::frame_count() % every == 0) NormalMode();
}

void TavoDayTimeSystem::update() {
    if (isEditorMode) EditorMode();
}

void TavoDayTimeSystem::on_destroy() {
    // The hour has to be saved before the next line puts back the value that Init found, or the
    // starting value would be stored instead.
    if (timeInitType == TimeInitType::LastTime) SetPlayerPrefsNowTime(nowTime);
    if (timeInitType != TimeInitType::FieldValue) nowTime = _nowTime;
}

void TavoDayTimeSystem::Init() {
    // A second run would overwrite _nowTime with the running hour, and on_destroy would then
    // restore the wrong value.
    if (_initFlag) return;
    _initFlag = true;
    // The game has no authoring environment: the preview is for the scene's author only.
    isEditorMode = false;
    // Selecting the current index again is not idle: it clamps the index, switches the other
    // presets' effects off and makes the first weather report.
    ChangeDayTimeData(index);
    if (timeInitType != TimeInitType::FieldValue) {
        _nowTime = nowTime;
        if (InFreeRide()) {
            if (timeInitType == TimeInitType::LastTime) {
                nowTime = GetPlayerPrefsNowTime(nowTime);
            } else if (DayTimeSystemClock* clock = DayTimeSystemClock::GetSington()) {
                // The clock writes its hour into nowTime here and follows this system's hour from
                // then on.
                clock->Init(this);
            } else {
                nowTime = DayTimeSystemClock::GetNowLocalTime();
            }
        } else {
            // Outside a free ride it stays noon. NormalMode returns at once there, so the look has
            // to be applied here.
            nowTime = 12;
            SetNowTimeColorSettingValues();
            FreshEditorInspectorField();
        }
    }
    engine::Ref<TavoDayTimeSystem> self(this);
    // The callback holds a reference and tests it, because the system may be gone before the half
    // second is over.
    engine::tween::delayed_call(0.5f, [self] {
        if (self) self->NormalMode();
    }, true).set_target(this);
}

void TavoDayTimeSystem::NormalMode() {
    if (!InFreeRide()) return;
    // One call stands for updateIntervalCount steps: with a 0.02 s step, speed 0.5 and count 10 it
    // adds 0.1 hour, so 23.95 wraps to 0.05.
    nowTime = WrapDay(nowTime + engine::Time::fixed_delta_time() * changeSpeed * static_cast<float>(updateIntervalCount));
    SetNowTimeColorSettingValues();
    FreshEditorInspectorField();
    ReportHour();
}

void TavoDayTimeSystem::EditorMode() {
    nowTime = DayTimeData::RepeatDayTime(nowTime);
    // Hour 12 gives 12 * 0.0417 = 0.5004 and an angle of about 90 degrees. At hour 24 the product
    // is 1.0008, which the clamp holds at 1, so the angle ends at 270.
    nowLightAngle.x = -90.0f + 360.0f * std::clamp(nowTime * 0.0417f, 0.0f, 1.0f);
    engine::RenderSettings& scene = engine::RenderSettings::current();
    if (engine::Light* light = sun.get()) {
        light->transform()->set_euler_angles(nowLightAngle);
        light->color = sunColor;
        light->intensity = lightIntensity;
        light->shadow_strength = shadowStrength;
        light->shadows = shadowStrength > 0 ? engine::LightShadows::Soft : engine::LightShadows::None;
    }
    scene.ambient_intensity = skyColorIntensity;
    scene.ambient_sky_color = skyColor;
    scene.skybox = skyBox;
    if (scene.skybox) {
        scene.skybox->set_color("_Tint", skyBoxColor);
        scene.skybox->set_float("_Exposure", skyBoxColorExposure);
    }
    if (water) water->set_color(waterColorPropertyName, waterColor);
}

void TavoDayTimeSystem::SetNowTimeColorSettingValues() {
    DayTimeData* p = Selected();
    // Without a preset the scene keeps the look it has.
    if (!p) return;
    nowLightAngle.x = p->GetSundAngle(nowTime);
    if (engine::Light* light = sun.get()) light->transform()->set_euler_angles(nowLightAngle);
    p->ApplyDataToCurrentScene(nowTime, sun.get());
    if (water) water->set_color(waterColorPropertyName, p->GetWaterColor(nowTime));
    // Comes last because it copies what the lines above have just put on the light and the scene.
    FreshEditorInspectorField();
}

// Light and ambient values are read from the scene, while skybox tint, exposure and water colour
// come from the preset at the current hour. It also sets the shadow mode, so a strength of 0 turns
// shadows off.
void TavoDayTimeSystem::FreshEditorInspectorField() {
    if (engine::Light* light = sun.get()) {
        sunColor = light->color;
        lightIntensity = light->intensity;
        shadowStrength = light->shadow_strength;
        light->shadows = shadowStrength > 0 ? engine::LightShadows::Soft : engine::LightShadows::None;
    }
    const engine::RenderSettings& scene = engine::RenderSettings::current();
    skyColorIntensity = scene.ambient_intensity;
    skyColor = scene.ambient_sky_color;
    skyBox = scene.skybox;
    if (const DayTimeData* p = Selected()) {
        skyBoxColor = p->GetSkyBoxColor(nowTime);
        skyBoxColorExposure = p->GetSkyBoxExposure(nowTime);
        waterColor = p->GetWaterColor(nowTime);
    }
}

void TavoDayTimeSystem::ChangeDayTimeData(int targetIndex) {
    if (datas.empty()) return;
    const int previous = index;
    // With 4 presets a request for 7 selects 3, and a negative one selects 0.
    index = std::clamp(targetIndex, 0, static_cast<int>(datas.size()) - 1);
    // The others go off before the selected one goes on, so an effect that both share ends up on.
    for (int i = 0; i < static_cast<int>(datas.size()); ++i)
        if (i != index) datas[static_cast<std::size_t>(i)].ToggleSpecialWeatherEffect(false);
    datas[static_cast<std::size_t>(index)].ToggleSpecialWeatherEffect(true);
    // Reports a real change, and the first selection even if the index stays the same.
    if (previous != index || !weatherReported_) ReportWeather();
}

// The first preset with the name wins; an unknown name changes nothing.
void TavoDayTimeSystem::ChangeDayTimeData(const std::string& dayTimeDataName) {
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (datas[i].name == dayTimeDataName) {
            ChangeDayTimeData(static_cast<int>(i));
            return;
        }
}

void TavoDayTimeSystem::AddTime() {
    nowTime += 1;
    NormalMode();
}

float TavoDayTimeSystem::GetPlayerPrefsNowTime(float defaultValue) const {
    engine::Prefs& prefs = engine::prefs();
    return prefs.has_key(kNowTimeKey) ? prefs.get_float(kNowTimeKey, defaultValue) : defaultValue;
}

void TavoDayTimeSystem::SetPlayerPrefsNowTime(float value) const { engine::prefs().set_float(kNowTimeKey, value); }

void TavoDayTimeSystem::ClearNowCurveData() {
    if (DayTimeData* p = Selected()) p->ClearData();
}

void TavoDayTimeSystem::DeleteNowTimeKey() {
    // Applies the look while the key still exists, so the fields hold its values after it is
    // deleted.
    SetNowTimeColorSettingValues();
    if (DayTimeData* p = Selected()) p->DeleteData(nowTime);
}

// Records the current look into the preset at nowTime. The ambient colour is taken from the render
// settings, not from the skyColor field.
void TavoDayTimeSystem::GetNowTimeColorSettingValue() {
    if (DayTimeData* p = Selected())
        p->SetData(sun.get(), skyBox, nowTime, skyBoxColor, skyBoxColorExposure,
                   engine::RenderSettings::current().ambient_sky_color, waterColor);
}

void TavoDayTimeSystem::AddNewData() {
    DayTimeData data;
    data.name = "NewData" + std::to_string(datas.size());
    // Growing the list can move the presets in memory, so a pointer from Selected must not be kept
    // across this call.
    datas.push_back(std::move(data));
}

std::string TavoDayTimeSystem::NowDataName() const {
    return index >= 0 && index < static_cast<int>(datas.size()) ? datas[static_cast<std::size_t>(index)].name
                                                                 : std::string();
}

TavoDayTimeSystem* TavoDayTimeSystem::GetSington() { return sington.get(); }

void TavoDayTimeSystem::ChangeWeather(int index) {
    if (TavoDayTimeSystem* s = GetSington()) s->ChangeDayTimeData(index);
}

void TavoDayTimeSystem::ChangeWeather(const std::string& name) {
    if (TavoDayTimeSystem* s = GetSington()) s->ChangeDayTimeData(name);
}

// Touches only the selected preset, so a later preset switch turns the effects on again.
void TavoDayTimeSystem::StopSpecialWeatherEffect(bool flag) {
    if (TavoDayTimeSystem* s = GetSington())
        if (DayTimeData* p = s->Selected()) p->ToggleSpecialWeatherEffect(flag);
}

DayTimeData* TavoDayTimeSystem::Selected() {
    // A scene without presets has nothing to apply (the index is kept in range on every switch).
    if (index < 0 || index >= static_cast<int>(datas.size())) return nullptr;
    return &datas[static_cast<std::size_t>(index)];
}

void TavoDayTimeSystem::ReportWeather() {
    weatherReported_ = true;
    engine::Engine& e = engine::Engine::current();
    e.report().line("weather " + NowDataName() + " at " + engine::text::fixed(e.time().realtime_since_startup(), 2) +
                    " s");
}

void TavoDayTimeSystem::ReportHour() {
    // Adding 24 to a tiny negative remainder can round to exactly 24 in WrapDay; the modulo turns
    // that into hour 0.
    const int hour = static_cast<int>(std::floor(nowTime)) % 24;
    // Limits the report to one line for each change of hour, although NormalMode calls this every
    // time.
    if (hour == reportedHour_) return;
    reportedHour_ = hour;
    // The fraction of the hour gives the minutes: 14.75 is reported as 14:45.
    const int minutes = static_cast<int>(std::floor((nowTime - std::floor(nowTime)) * 60.0f));
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", hour, minutes);
    engine::Engine& e = engine::Engine::current();
    e.report().line(std::string("daytime ") + clock + " at " +
                    engine::text::fixed(e.time().realtime_since_startup(), 2) + " s");
}

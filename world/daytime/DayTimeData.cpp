/*
 * Evaluates a preset for an hour, applies it to the scene and records scene state back into it.
 * ApplyDataToCurrentScene reads the curves and the matching skybox entry; SetData writes keys into
 * those same curves, and DeleteData removes them. Hours pass through RepeatDayTime when recorded
 * or deleted, because keys are matched by exact time. Skybox entries have their hours recalculated
 * after each addition or removal.
 */
#include "world/daytime/DayTimeData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

float DayTimeData::GetSundAngle(float t) const {
    for (const SunLightDirectionRange& range : sunLightDirectionRanges)
        if (range.IsInTimeRange(t)) return range.GetAngle(t);
    // The clamp holds times outside the day at the two ends. At 18 h the result is -90 + 360 *
    // 0.75 = 180.
    return -90.0f + 360.0f * std::clamp(t / 24.0f, 0.0f, 1.0f);
}

float DayTimeData::GetSkyBoxExposure(float t) const {
    // An empty curve would evaluate to 0 and leave the skybox without exposure.
    return skyBoxExposureCurve.length() == 0 ? 1.0f : skyBoxExposureCurve.evaluate(t);
}

const SkyBoxData* DayTimeData::GetSkyBoxData(float t) const {
    for (const SkyBoxData& data : skyBoxDatas)
        if (data.InTimeRange(t)) return &data;
    return nullptr;
}

void DayTimeData::ApplyDataToCurrentScene(float t, engine::Light* light) const {
    if (light) {
        light->shadows = engine::LightShadows::Soft;
        light->shadow_strength = shadowCurve.evaluate(t);
        // The strength decides the mode: 0.6 keeps soft shadows, 0 turns them off. SetData relies
        // on this when it records a shadowless light as strength 0.
        light->shadows = light->shadow_strength <= 0 ? engine::LightShadows::None : engine::LightShadows::Soft;
        light->intensity = intensityCurve.evaluate(t);
        light->color = lightColorCurve.GetColor(t);
    }
    engine::RenderSettings& scene = engine::RenderSettings::current();
    scene.ambient_sky_color = skyColorCurve.GetColor(t);
    scene.ambient_intensity = skyColorIntensityCurve.evaluate(t);
    // When no entry covers the hour, the scene keeps its present skybox, which is still tinted
    // below.
    if (const SkyBoxData* sky = GetSkyBoxData(t)) scene.skybox = sky->skyBoxMaterial;
    if (scene.skybox) {
        scene.skybox->set_color("_Tint", skyBoxColorCurve.GetColor(t));
        scene.skybox->set_float("_Exposure", GetSkyBoxExposure(t));
    }
}

void DayTimeData::ToggleSpecialWeatherEffect(bool flag) {
    // The index moves on only past kept entries, because an erase brings the next entry into the
    // same slot.
    for (std::size_t i = 0; i < specialWeatherObject.size();) {
        engine::GameObject* go = specialWeatherObject[i].get();
        if (!go) {
            engine::log_error(name + "--> specialWeatherObject[" + std::to_string(i) + "] is null");
            specialWeatherObject.erase(specialWeatherObject.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (go->active_self() != flag) go->set_active(flag);
        ++i;
    }
}

void DayTimeData::SetData(const engine::Light* sun, const std::shared_ptr<engine::Material>& skyBox, float t,
                          const engine::Color& skyBoxColor, float skyBoxExposure, const engine::Color& skyColor,
                          const engine::Color& waterColor) {
    // Wrapped before use, so hour 25 is recorded at 1, where DeleteData(25) finds it again.
    t = RepeatDayTime(t);
    // Without a sun its colour, intensity and shadow curves get no key at this hour, while the
    // others do.
    if (sun) lightColorCurve.AddColor(sun->color, t);
    skyColorCurve.AddColor(skyColor, t);
    // Taken from the live scene; the other recorded values come from the arguments.
    AnimationCurveAddKey(skyColorIntensityCurve, t, engine::RenderSettings::current().ambient_intensity);
    skyBoxColorCurve.AddColor(skyBoxColor, t);
    AnimationCurveAddKey(skyBoxExposureCurve, t, skyBoxExposure);
    if (sun) {
        AnimationCurveAddKey(shadowCurve, t, sun->shadows != engine::LightShadows::None ? sun->shadow_strength : 0.0f);
        AnimationCurveAddKey(intensityCurve, t, sun->intensity);
    }
    waterColorCurve.AddColor(waterColor, t);
    AddSkyBoxData(t, skyBox);
}

void DayTimeData::DeleteData(float t) {
    t = RepeatDayTime(t);
    for (ColorCurveData* c : {&lightColorCurve, &skyColorCurve, &skyBoxColorCurve, &waterColorCurve}) c->DeleteColor(t);
    for (engine::AnimationCurve* c : {&intensityCurve, &shadowCurve, &skyColorIntensityCurve, &skyBoxExposureCurve})
        AnimationCurveDeleteKey(*c, t);
    DeleteSkyBoxData(t);
}

// The preset's name and its sun direction ranges are kept.
void DayTimeData::ClearData() {
    for (ColorCurveData* c : {&lightColorCurve, &skyColorCurve, &skyBoxColorCurve, &waterColorCurve}) c->Clear();
    for (engine::AnimationCurve* c : {&intensityCurve, &shadowCurve, &skyColorIntensityCurve, &skyBoxExposureCurve})
        *c = {};
    specialWeatherObject.clear();
    skyBoxDatas.clear();
}

void DayTimeData::AddSkyBoxData(float t, const std::shared_ptr<engine::Material>& material) {
    // An entry within 0.01 h is taken over instead of doubled. Recording at 6.005 over an entry at
    // 6 moves that entry to 6.005, so that DeleteSkyBoxData, which compares exactly, finds it
    // under the new hour.
    auto same = std::find_if(skyBoxDatas.begin(), skyBoxDatas.end(),
                             [t](const SkyBoxData& d) { return std::abs(d.timeRange.y - t) < 0.01f; });
    if (same != skyBoxDatas.end()) {
        same->skyBoxMaterial = material;
        same->name = material ? material->name() : std::string();
        same->timeRange.y = t;
    } else {
        skyBoxDatas.emplace_back(material, t);
    }
    CaculateSkyBoxDataTimeRange();
}

void DayTimeData::DeleteSkyBoxData(float t) {
    auto at = std::find_if(skyBoxDatas.begin(), skyBoxDatas.end(),
                           [t](const SkyBoxData& d) { return d.timeRange.y == t; });
    if (at != skyBoxDatas.end()) skyBoxDatas.erase(at);
    CaculateSkyBoxDataTimeRange();
}

void DayTimeData::CaculateSkyBoxDataTimeRange() {
    std::stable_sort(skyBoxDatas.begin(), skyBoxDatas.end(),
                     [](const SkyBoxData& a, const SkyBoxData& b) { return a.timeRange.y < b.timeRange.y; });
    // In timeRange y is the key hour, left unchanged here, while x and z are the start and end
    // worked out from the neighbours, hence the sort first. Keys at 6, 12 and 20 give 0 to 9, 9 to
    // 16 and 16 to 24.
    for (std::size_t i = 0; i < skyBoxDatas.size(); ++i) {
        engine::Vector3& r = skyBoxDatas[i].timeRange;
        r.x = i == 0 ? 0.0f : (skyBoxDatas[i - 1].timeRange.y + r.y) * 0.5f;
        r.z = i + 1 == skyBoxDatas.size() ? 24.0f : (r.y + skyBoxDatas[i + 1].timeRange.y) * 0.5f;
    }
}

std::vector<float> DayTimeData::GetTimeKeys(const engine::AnimationCurve& curve) {
    std::vector<float> times;
    for (const engine::Keyframe& k : curve.keys()) times.push_back(k.time);
    return times;
}

void DayTimeData::AnimationCurveAddKey(engine::AnimationCurve& curve, float t, float value) {
    std::vector<engine::Keyframe> keys = curve.keys();
    // Removing the old key first keeps a single key at this time, which AnimationCurveDeleteKey
    // counts on, as it removes just one.
    std::erase_if(keys, [t](const engine::Keyframe& k) { return k.time == t; });
    engine::Keyframe key(t, value, 0, 0);
    key.tangent_mode = 21;
    keys.push_back(key);
    curve.set_keys(std::move(keys));
}

void DayTimeData::AnimationCurveDeleteKey(engine::AnimationCurve& curve, float t) {
    const auto& keys = curve.keys();
    for (int i = static_cast<int>(keys.size()) - 1; i >= 0; --i)
        if (keys[static_cast<std::size_t>(i)].time == t) {
            curve.remove_key(i);
            // Returns straight after the removal, as keys refers to the curve's own list, which
            // has just changed.
            return;
        }
}

float DayTimeData::RepeatDayTime(float t) {
    // Infinity would never leave the loops below, and NaN would pass both untouched and match no
    // key. For finite hours, -3 becomes 21 and 49 becomes 1, while 48 stops at 24, a different key
    // time from 0.
    if (!std::isfinite(t)) return 0.0f;
    while (t < 0) t += 24.0f;
    while (t > 24) t -= 24.0f;
    return t;
}

#pragma once
// A weather preset: how one kind of day looks over its 24 hours. The sun's
// angle comes from its direction ranges; the sun light's colour, intensity and
// shadow strength, the ambient sky colour and intensity, the skybox's tint and
// exposure and the water colour are keyed curves over the hours; the skyboxes
// of the day each cover a stretch of hours. The preset owns the special
// weather objects (rain, snow) that show only while it is selected.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "world/daytime/ColorCurveData.h"
#include "world/daytime/SkyBoxData.h"
#include "world/daytime/SunLightDirectionRange.h"

class DayTimeData {
public:
    std::string name;
    std::vector<SunLightDirectionRange> sunLightDirectionRanges;
    ColorCurveData lightColorCurve;
    engine::AnimationCurve intensityCurve;
    engine::AnimationCurve shadowCurve;
    ColorCurveData skyColorCurve;
    engine::AnimationCurve skyColorIntensityCurve;
    ColorCurveData skyBoxColorCurve;
    engine::AnimationCurve skyBoxExposureCurve;
    std::vector<SkyBoxData> skyBoxDatas;
    ColorCurveData waterColorCurve;
    std::vector<engine::Ref<engine::GameObject>> specialWeatherObject;

    // The sun's angle about its x axis at t: the first range holding t, else
    // evenly from -90 at 0 h to 270 at 24 h (horizon at 6, overhead at 12).
    float GetSundAngle(float t) const;
    engine::Color GetLightColor(float t) const { return lightColorCurve.GetColor(t); }
    engine::Color GetSkyColor(float t) const { return skyColorCurve.GetColor(t); }
    engine::Color GetSkyBoxColor(float t) const { return skyBoxColorCurve.GetColor(t); }
    engine::Color GetWaterColor(float t) const { return waterColorCurve.GetColor(t); }
    float GetLightIntensity(float t) const { return intensityCurve.evaluate(t); }
    float GetShadowStrenght(float t) const { return shadowCurve.evaluate(t); }
    float GetSkyColorIntensity(float t) const { return skyColorIntensityCurve.evaluate(t); }
    // 1 while the exposure curve has no keys.
    float GetSkyBoxExposure(float t) const;
    // The first skybox entry whose hours hold t; null when none does.
    const SkyBoxData* GetSkyBoxData(float t) const;

    // Sets the light (when given) and the scene's ambient light and skybox for the hour t.
    void ApplyDataToCurrentScene(float t, engine::Light* light) const;
    // Shows or hides the special weather objects; a destroyed one is logged and dropped.
    void ToggleSpecialWeatherEffect(bool flag);

    // Authoring: the scene's state recorded as keys at t, keys removed, the preset emptied.
    void SetData(const engine::Light* sun, const std::shared_ptr<engine::Material>& skyBox, float t,
                 const engine::Color& skyBoxColor, float skyBoxExposure, const engine::Color& skyColor,
                 const engine::Color& waterColor);
    void DeleteData(float t);
    void ClearData();
    void AddSkyBoxData(float t, const std::shared_ptr<engine::Material>& material);
    void DeleteSkyBoxData(float t);
    // Sorts the skybox entries by key hour; each covers the hours from halfway
    // after the previous key to halfway before the next (0 and 24 at the ends).
    void CaculateSkyBoxDataTimeRange();

    static std::vector<float> GetTimeKeys(const engine::AnimationCurve& curve);
    // A key (t, value) with flat tangents, replacing any key at exactly t.
    static void AnimationCurveAddKey(engine::AnimationCurve& curve, float t, float value);
    // Removes the last key at exactly t; none there changes nothing.
    static void AnimationCurveDeleteKey(engine::AnimationCurve& curve, float t);
    // Into 0 ... 24 by whole days; 24 stays 24.
    static float RepeatDayTime(float t);
};

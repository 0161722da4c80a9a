#include "content/scenes/IngameDayTime.h"
#include "content/scenes/DayTimeClock.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/nodes/HideUiSprite.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/daytime/BuildLightmapDayTimeHandle.h"
#include "world/daytime/DayNightItem.h"
#include "world/daytime/LightShadowState.h"
#include "world/daytime/SceneChanger.h"
#include "world/daytime/SkyBoxRotationControl.h"
#include "world/daytime/TavoDayTimeSystem.h"
#include "world/daytime/weatherFollow.h"
#include "frame/audio/SoundBank.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;

// Hands the system the city's sun once the city has come in, and the weather
// that follows the bus its target once the bus is there. The city outlives
// the level scene: when the scene goes, the sun and the scene's light are put
// back as they were when the city came in (the garage and the title keep
// their daylight after a night ride).
class DayTimeSceneLinks : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(DayTimeSceneLinks, engine::Behaviour)
public:
    engine::Ref<TavoDayTimeSystem> system;
    std::vector<engine::Ref<weatherFollow>> followers;
    engine::Ref<LightShadowState> shadows;

    void on_destroy() override {
        // The kept city shows day again: its lamps off, its windows dark.
        for (DayNightItem* item : engine::Engine::current().find_objects_of_type<DayNightItem>(true))
            if (!item->nowInDayState) item->ChangeToDay();
        for (BuildLightmapDayTimeHandle* lightmap :
             engine::Engine::current().find_objects_of_type<BuildLightmapDayTimeHandle>(true))
            if (!lightmap->isDay) lightmap->ChangeToDay();
        engine::Light* sun = sun_.get();
        if (!sun) return;
        engine::RenderSettings& scene = engine::RenderSettings::current();
        scene.ambient_sky_color = ambient_;
        scene.ambient_intensity = ambient_intensity_;
        scene.skybox = skybox_;
        sun->color = sun_color_;
        sun->intensity = sun_intensity_;
        sun->shadow_strength = sun_shadow_;
        sun->shadows = sun_shadows_;
        sun->transform()->set_rotation(sun_rotation_);
    }

    // Before the system first lights the scene when the city is already there.
    void awake() override { update(); }

    void update() override {
        TavoDayTimeSystem* s = system.get();
        if (s && !s->sun) {
            for (engine::Light* light : engine::Engine::current().find_objects_of_type<engine::Light>())
                if (light->type == engine::LightType::Directional && light->game_object()->name() == "Sun") {
                    sun_ = light;
                    const engine::RenderSettings& scene = engine::RenderSettings::current();
                    ambient_ = scene.ambient_sky_color;
                    ambient_intensity_ = scene.ambient_intensity;
                    skybox_ = scene.skybox;
                    sun_color_ = light->color;
                    sun_intensity_ = light->intensity;
                    sun_shadow_ = light->shadow_strength;
                    sun_shadows_ = light->shadows;
                    sun_rotation_ = light->transform()->rotation();
                    s->sun = light;
                    if (shadows) shadows->targetLight = light;
                    s->nowLightAngle.y = light->transform()->euler_angles().y;
                    s->SetNowTimeColorSettingValues();
                    break;
                }
        }
        CarParkGameRule* rule = CarParkGameRule::single.get();
        VantorCarControllerV2* bus = rule ? rule->userCar.get() : nullptr;
        for (auto& f : followers)
            if (f && bus && f->target.get() != bus->transform()) f->target = bus->transform();
    }

private:
    Color ambient_;
    float ambient_intensity_ = 1;
    std::shared_ptr<engine::Material> skybox_;
    engine::Ref<engine::Light> sun_;
    Color sun_color_;
    float sun_intensity_ = 1, sun_shadow_ = 1;
    engine::LightShadows sun_shadows_ = engine::LightShadows::None;
    engine::Quaternion sun_rotation_{1, 0, 0, 0};
};

// A colour keyed over the day: night until dawn at 6, day from 8 to 16, dusk at 18, night from 20.
void Keys(ColorCurveData& curve, Color night, Color dawn, Color day, Color dusk) {
    const std::pair<float, Color> keys[] = {{0, night}, {4.5f, night}, {6, dawn},  {8, day},
                                            {16, day},  {18, dusk},    {20, night}, {24, night}};
    for (const auto& [t, c] : keys) curve.AddColor(c, t);
}
void Keys(engine::AnimationCurve& curve, float night, float dawn, float day, float dusk) {
    const std::pair<float, float> keys[] = {{0, night}, {4.5f, night}, {6, dawn},  {8, day},
                                            {16, day},  {18, dusk},    {20, night}, {24, night}};
    for (const auto& [t, v] : keys) DayTimeData::AnimationCurveAddKey(curve, t, v);
}

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

struct Look {
    const char* name;
    float light;       // sunlight strength by day
    float grey;        // how much of the colour is washed to grey (clouds)
    float night_sky;   // brightness of the night
    bool always_night;
};

DayTimeData MakePreset(const Look& look, const std::shared_ptr<engine::Material>& sky, GameObject* special) {
    auto wash = [&](Color c) {
        const float g = (c.r + c.g + c.b) / 3.0f;
        return Color(c.r + (g - c.r) * look.grey, c.g + (g - c.g) * look.grey, c.b + (g - c.b) * look.grey, 1);
    };
    // The night keeps a floor of blue light (the moon, the city's glow): the bus, the cars and the people stay readable.
    const Color night_light(0.45f, 0.5f, 0.8f, 1), night_ambient(0.22f, 0.24f, 0.34f, 1),
        night_sky(0.03f, 0.045f, 0.12f, 1);
    Color dawn_light(1, 0.62f, 0.42f, 1), day_light(1, 0.97f, 0.9f, 1), dusk_light(1, 0.55f, 0.33f, 1);
    Color dawn_ambient(0.42f, 0.36f, 0.36f, 1), day_ambient(0.52f, 0.55f, 0.6f, 1), dusk_ambient(0.45f, 0.32f, 0.3f, 1);
    Color dawn_sky(0.92f, 0.56f, 0.42f, 1), day_sky(0.42f, 0.64f, 0.95f, 1), dusk_sky(0.95f, 0.48f, 0.28f, 1);
    DayTimeData d;
    d.name = look.name;
    if (look.always_night) {
        dawn_light = day_light = dusk_light = night_light;
        dawn_ambient = day_ambient = dusk_ambient = night_ambient;
        dawn_sky = day_sky = dusk_sky = night_sky;
    }
    const float moon = 0.18f;
    const float l = look.always_night ? moon : look.light;
    Keys(d.lightColorCurve, night_light, wash(dawn_light), wash(day_light), wash(dusk_light));
    Keys(d.intensityCurve, moon, 0.45f * l, l, 0.5f * l);
    Keys(d.shadowCurve, 0, look.grey > 0.5f ? 0.2f : 0.6f, look.grey > 0.5f ? 0.3f : 0.85f, 0.5f);
    Keys(d.skyColorCurve, Scaled(night_ambient, std::max(look.night_sky, 0.85f)), wash(dawn_ambient), wash(day_ambient),
         wash(dusk_ambient));
    Keys(d.skyColorIntensityCurve, 1, 1, 1, 1);
    Keys(d.skyBoxColorCurve, Scaled(night_sky, look.night_sky), wash(dawn_sky), Scaled(wash(day_sky), 1 - 0.35f * look.grey),
         wash(dusk_sky));
    d.skyBoxDatas.emplace_back(sky, 12);
    d.skyBoxDatas.back().timeRange = {0, 12, 24};
    Keys(d.waterColorCurve, Color(0.05f, 0.08f, 0.15f, 1), Color(0.4f, 0.4f, 0.5f, 1), Color(0.2f, 0.4f, 0.7f, 1),
         Color(0.45f, 0.3f, 0.3f, 1));
    if (special) d.specialWeatherObject.emplace_back(special);
    return d;
}

// Falling streaks around the bus (rain: long, blue-grey; snow: small, white), hidden until chosen.
GameObject* Precipitation(const std::string& name, Color colour, engine::Vector3 flake, float spread, int count,
                          DayTimeSceneLinks& links) {
    GameObject* root = GameObject::create(name);
    // One mesh of many small boxes, its arrays filled in one pass.
    auto mesh = std::make_shared<engine::Mesh>(name + "Streaks");
    auto piece = engine::MeshBuilder::box(flake);
    const auto& pv = piece->vertices();
    const auto& pn = piece->normals();
    const auto& pt = piece->triangles();
    std::vector<engine::Vector3> vertices, normals;
    std::vector<int> triangles;
    vertices.reserve(pv.size() * static_cast<std::size_t>(count));
    normals.reserve(pv.size() * static_cast<std::size_t>(count));
    triangles.reserve(pt.size() * static_cast<std::size_t>(count));
    engine::Random& random = engine::Engine::current().random();
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 at(random.range(-spread, spread), random.range(0.5f, 14.0f), random.range(-spread, spread));
        const int base = static_cast<int>(vertices.size());
        for (std::size_t k = 0; k < pv.size(); ++k) {
            vertices.push_back(pv[k] + at);
            normals.push_back(k < pn.size() ? pn[k] : engine::Vector3(0, 1, 0));
        }
        for (int index : pt) triangles.push_back(base + index);
    }
    std::vector<engine::Vector2> uv(vertices.size(), engine::Vector2(0, 0));
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_bounds();
    root->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    auto material = std::make_shared<engine::Material>(name);
    material->set_color(colour);
    material->set_color("_EmissionColor", Scaled(colour, 0.35f));
    root->add_component<engine::MeshRenderer>()->set_shared_materials({material});
    auto* follow = root->add_component<weatherFollow>();
    follow->offset = {0, 0, 0};
    links.followers.emplace_back(follow);
    root->set_active(false);
    return root;
}

// A labelled button of the level's HUD, under the screenshot buttons beside the bus panel.
engine::Button* HudButton(const std::string& name, const std::string& caption, GameObject& parent, engine::Vector2 size,
                          float left = -355) {
    GameObject* button = GameObject::create(name, parent.transform());
    auto* rect = button->add_component<engine::RectTransform>();
    rect->set_anchored_position({left + size.x * 0.5f, -70});
    rect->set_size_delta(size);
    button->add_component<engine::Image>()->set_color(Color(0.95f, 0.9f, 0.75f, 1));
    GameObject* label = GameObject::create("Label", button->transform());
    label->add_component<engine::RectTransform>()->set_size_delta(size);
    auto* text = label->add_component<engine::Text>();
    text->set_text(caption);
    text->set_font_size(26);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->set_color(Color(0.12f, 0.1f, 0.08f, 1));
    text->set_raycast_target(false);
    return button->add_component<engine::Button>();
}

} // namespace

void build_ingame_day_time(CarParkGameRule& rule) {
    GameObject* go = GameObject::create("DayTimeSystem");
    go->set_active(false);
    // The links first: they wake before the system and note the kept city's light.
    auto* links = go->add_component<DayTimeSceneLinks>();
    auto* system = go->add_component<TavoDayTimeSystem>();
    links->system = system;
    // A game day in 24 minutes: one hour a minute. The first free ride starts at
    // noon; each later one continues at the hour where the last one stopped
    // (kept when the ride ends). Career levels stand at noon and keep nothing,
    // so a level played between two rides leaves the hour as it was.
    system->changeSpeed = 1.0f / 60.0f;
    system->timeInitType = ModeInfo::GetSington()->IsInFreeMode() ? TavoDayTimeSystem::TimeInitType::LastTime
                                                                   : TavoDayTimeSystem::TimeInitType::LocalTime;
    system->nowTime = 12;
    system->nowLightAngle = {0, 30, 0};
    auto sky = std::make_shared<engine::Material>("Sky", "Skybox");
    GameObject* rain = Precipitation("Rain", Color(0.7f, 0.75f, 0.85f, 0.45f), {0.04f, 1.1f, 0.04f}, 30, 900, *links);
    rain->get_component<weatherFollow>()->rainSoundclip = SoundBank::clip("Rain", 6.0f);
    GameObject* snow = Precipitation("Snow", Color(1, 1, 1, 0.9f), {0.12f, 0.12f, 0.12f}, 30, 700, *links);
    const Look looks[] = {{"Clear", 1.0f, 0.0f, 1.0f, false},
                          {"Cloudy", 0.6f, 0.7f, 0.8f, false},
                          {"Rain", 0.4f, 0.85f, 0.6f, false},
                          {"Snow", 0.7f, 0.8f, 1.1f, false},
                          {"Night", 0.1f, 0.0f, 1.0f, true}};
    for (const Look& look : looks)
        system->datas.push_back(MakePreset(look, sky, look.name == std::string("Rain")   ? rain
                                                       : look.name == std::string("Snow") ? snow
                                                                                          : nullptr));
    go->add_component<SceneChanger>();
    // The sky's clouds and stars drift round, whichever sky the weather shows.
    auto* turn = go->add_component<SkyBoxRotationControl>();
    turn->detectRenderSettingSkybox = true;
    turn->speed = 1.0f;
    go->set_active(true);

    // The free ride's hour button, beside its check-point reward.
    if (GameObject* free_hud = rule.freeModeShow.get()) {
        engine::Ref<TavoDayTimeSystem> ref(system);
        // Right of the fuel gauge's time left, below the clock's bar.
        HudButton("AddTime", "+1 h", *free_hud, {110, 50}, -185)->on_click.add_listener([ref] {
            if (ref) ref->AddTime();
        });
        // The time of day itself, right of the button.
        GameObject* clock = GameObject::create("DayClock", free_hud->transform());
        auto* clockRect = clock->add_component<engine::RectTransform>();
        clockRect->set_anchored_position({-20, -70});
        clockRect->set_size_delta({90, 50});
        auto* clockText = clock->add_component<engine::Text>();
        clockText->set_font_size(26);
        clockText->set_alignment(engine::TextAnchor::MiddleCenter);
        clockText->set_color(Color(0.95f, 0.95f, 0.92f, 1));
        clockText->set_raycast_target(false);
        auto* dayClock = clock->add_component<DayTimeClock>();
        dayClock->system = system;
        dayClock->text = clockText;
    }
    // The career levels' shadow choice at the same place: the clock stands at
    // noon there and never lights the scene again, so the choice holds. (A free
    // ride's clock sets the sun's shadows with every step of its light.)
    if (GameObject* pro_hud = rule.proModeShow.get()) {
        GameObject* group = GameObject::create("Shadows", pro_hud->transform());
        group->add_component<engine::RectTransform>();
        group->add_component<HideUiSprite>();  // hidden with the HUD in cut-scenes
        auto* state = group->add_component<LightShadowState>();
        const char* labels[3][2] = {{"ShadowsOff", "Shadows: off"}, {"ShadowsHard", "Shadows: hard"},
                                    {"ShadowsSoft", "Shadows: soft"}};
        engine::Ref<LightShadowState> ref(state);
        for (const auto& [name, caption] : labels) {
            engine::Button* button = HudButton(name, caption, *group, {170, 50});
            button->on_click.add_listener([ref] {
                if (ref) ref->NextState();
            });
            state->shadowbuttons.emplace_back(button->game_object());
        }
        state->currentIndex = 2;  // the noon sun's soft shadows
        links->shadows = state;
    }
}

} // namespace content

// The scene components that follow the clock or change lights and the sky:
// day and night objects, the buildings' light value, blinking groups, the
// shadow button, the turning skybox, the reflection cubemap and its trigger.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "world/daytime/BuildLightmapDayTimeHandle.h"
#include "world/daytime/DayNightItem.h"
#include "world/daytime/LampCull.h"
#include "world/daytime/LightChange.h"
#include "world/daytime/LightShadowState.h"
#include "world/daytime/ReflectionCubeMapTrigger.h"
#include "world/daytime/RenderSkyboxCubemap.h"
#include "world/daytime/SkyBoxRotationControl.h"
#include "world/daytime/TavoDayTimeSystem.h"
#include "world/daytime/TimeControlActive.h"

namespace {

using engine::GameObject;

// Checks the scene components that react to the hour, to passing time or frames, or to colliders,
// and reads the outcome from the object, light, material or camera they change. The fixture puts
// one day-time system into the scene; the tests that depend on the hour write its nowTime and then
// step, so the component under test picks the new hour up in that frame. The others leave the hour
// alone and drive their objects with chosen time steps, frame counts or direct calls. Component
// fields are filled in before the first step that runs the component, because its starting state
// is part of what is checked.
class LightingTest : public testing_support::EngineTest {
protected:
    LightingTest() {
        GameObject* go = GameObject::create("DayTime");
        // Inactive while the fields are set, so the system wakes with them in place. With
        // FieldValue it keeps the nowTime it is given instead of taking the local or the stored
        // time.
        go->set_active(false);
        clock = go->add_component<TavoDayTimeSystem>();
        clock->timeInitType = TavoDayTimeSystem::TimeInitType::FieldValue;
        clock->datas.emplace_back();
        go->set_active(true);
    }
    TavoDayTimeSystem* clock = nullptr;
};

TEST_F(LightingTest, DayAndNightObjectsSwitchStrictlyInsideTheDayHours) {
    GameObject* lamp = GameObject::create("LampLit");
    GameObject* window = GameObject::create("WindowDay");
    auto* item = GameObject::create("Item")->add_component<DayNightItem>();
    item->nightItem = {engine::Ref<GameObject>(lamp)};
    item->dayItem = {engine::Ref<GameObject>(window)};
    // The bounds 9 and 18 themselves count as night: 9.0 gives night, 9.01 day, 18.0 night again.
    // The hour is written before every step, so each row is judged on its own value.
    for (auto [hour, day] : {std::pair{9.0f, false}, {9.01f, true}, {12.0f, true}, {18.0f, false}, {23.0f, false}}) {
        clock->nowTime = hour;
        step();
        EXPECT_EQ(window->active_self(), day) << hour;
        EXPECT_EQ(lamp->active_self(), !day) << hour;
        EXPECT_EQ(item->nowInDayState, day) << hour;
    }
    // Only changes touch the objects.
    const int calls = lamp->set_active_calls();
    // The last two rows, 18 and 23, are both night, so the lamp is already on here. Five more
    // night frames must not add a single set_active call to the count.
    run_frames(5);
    EXPECT_EQ(lamp->set_active_calls(), calls);
}

TEST_F(LightingTest, BuildingsLightValueChangesOnlyOnTheSwitch) {
    auto facade = std::make_shared<engine::Material>("Facade");
    // 0.4 is neither the day value 0 nor the night value 1, so a write made at the start would
    // show.
    facade->set_float("_LightValue", 0.4f);
    auto* handle = GameObject::create("Buildings")->add_component<BuildLightmapDayTimeHandle>();
    // The empty slot checks that a missing material is passed over while the one beside it is
    // still updated.
    handle->buildMaterials = {facade, nullptr};
    clock->nowTime = 12;
    run_frames(3);
    EXPECT_FLOAT_EQ(facade->get_float("_LightValue"), 0.4f);  // created at noon: untouched
    clock->nowTime = 18.5f;
    step();
    EXPECT_FLOAT_EQ(facade->get_float("_LightValue"), 1);
    clock->nowTime = 9.5f;
    step();
    EXPECT_FLOAT_EQ(facade->get_float("_LightValue"), 0);
}

// One cycle lasts 2 + 3 = 5 s: lit from 0 to 2, dark from 2 to 5, lit from 5 to 7, dark from 7 to
// 10. The checks stay at least two 0.1 s steps away from each switch, so a switch that lands a
// step late does not upset them.
TEST_F(LightingTest, BlinkingGroupIsLitAndDarkForItsTimes) {
    GameObject* group = GameObject::create("Blink");
    auto* blink = GameObject::create("Blinker")->add_component<TimeControlActive>();
    blink->controlGroup = group;
    blink->useActive = true;
    blink->useVector3 = true;
    blink->lightingTime = 2;
    blink->unLightingTime = 3;
    const double dt = 0.1;
    // Steps up to an absolute engine time, so the calls must come in rising order. The 1e-6 margin
    // absorbs rounding: ten steps of 0.1 can add up to just under 1.0, which would otherwise cost
    // an extra step.
    auto lit_at = [&](double t) {
        while (engine().time().time() < t - 1e-6) step(dt);
        return group->active_self();
    };
    EXPECT_TRUE(lit_at(1.0));
    EXPECT_FALSE(lit_at(2.5));
    // With useVector3 the dark phase also shrinks the group to zero scale, besides switching it
    // off.
    EXPECT_EQ(group->transform()->local_scale(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(lit_at(4.8));
    EXPECT_TRUE(lit_at(5.5));
    EXPECT_FALSE(lit_at(7.5));
}

TEST_F(LightingTest, ShadowButtonWrapsAndSetsTheLight) {
    auto* light = GameObject::create("Lamp")->add_component<engine::Light>();
    light->shadows = engine::LightShadows::Soft;
    auto* state = GameObject::create("ShadowButtons")->add_component<LightShadowState>();
    std::vector<GameObject*> buttons;
    for (const char* name : {"None", "Hard", "Soft"}) {
        buttons.push_back(GameObject::create(name));
        state->shadowbuttons.emplace_back(buttons.back());
    }
    state->targetLight = light;
    // Starts on the last of the three buttons, so a single NextState has to wrap from 2 to 0.
    state->currentIndex = 2;
    step();
    EXPECT_TRUE(buttons[2]->active_self());
    EXPECT_FALSE(buttons[0]->active_self());
    EXPECT_EQ(light->shadows, engine::LightShadows::Soft);  // starting sets no light
    state->NextState();
    EXPECT_EQ(state->currentIndex, 0);
    EXPECT_TRUE(buttons[0]->active_self());
    EXPECT_FALSE(buttons[2]->active_self());
    EXPECT_EQ(light->shadows, engine::LightShadows::None);
}

TEST_F(LightingTest, SkyboxTurnsWrapsAndGetsItsRotationBack) {
    auto sky = std::make_shared<engine::Material>("Sky");
    sky->set_float("_Rotation", 359.8f);
    engine::RenderSettings::current().skybox = sky;
    GameObject* go = GameObject::create("SkyTurn");
    auto* turn = go->add_component<SkyBoxRotationControl>();
    turn->detectRenderSettingSkybox = true;
    step(0.5);
    // The turn is half a degree a second: 359.8 + 0.5 x 0.5 = 360.05, which wraps to 0.05.
    EXPECT_NEAR(sky->get_float("_Rotation"), 0.05f, 1e-4);
    // Another skybox: the first gets its own value back.
    auto night = std::make_shared<engine::Material>("Night");
    night->set_float("_Rotation", 10);
    // The rotation is written into the material itself, so a skybox that is swapped out would stay
    // turned unless its first value were put back. The next step has to notice the swap, restore
    // 359.8 on the old sky and turn the new one from its own 10 to 10.5.
    engine::RenderSettings::current().skybox = night;
    step(1);
    EXPECT_FLOAT_EQ(sky->get_float("_Rotation"), 359.8f);
    EXPECT_FLOAT_EQ(night->get_float("_Rotation"), 10.5f);
    // No step follows, so the value must be restored during the destruction itself.
    engine::destroy_immediate(go);
    EXPECT_FLOAT_EQ(night->get_float("_Rotation"), 10);
}

TEST_F(LightingTest, ReflectionCubemapRendersOnItsFramesAndTheTriggerFilters) {
    auto* camera = GameObject::create("ProbeCamera")->add_component<engine::Camera>();
    auto car_paint = std::make_shared<engine::Material>("CarPaint");
    auto* probe = GameObject::create("Probe")->add_component<RenderSkyboxCubemap>();
    probe->renderCamera = camera;
    probe->useRealtimeReflection = true;
    probe->targetMaterials = {car_paint};
    probe->targetProprotyNames = {"_Cube"};
    // An interval of 30 gives 60 / 30 = 2 renders in 60 frames, while 0 means a render on every
    // frame. The counter is never reset, hence the difference from its value before the run.
    for (int interval : {30, 0}) {
        probe->frameCountInterval = interval;
        const std::size_t before = camera->cubemap_render_count();
        run_frames(60);
        EXPECT_EQ(camera->cubemap_render_count() - before, interval ? 2u : 60u) << interval;
    }
    ASSERT_TRUE(probe->cubemap);
    EXPECT_EQ(probe->cubemap->size(), 128);
    // 63 is six set bits, one for each face of the cube, so the last render covered them all.
    EXPECT_EQ(probe->cubemap->last_face_mask(), 63);
    EXPECT_EQ(car_paint->get_cubemap("_Cube"), probe->cubemap);

    auto tunnel = std::make_shared<engine::Cubemap>("Tunnel", 64);
    GameObject* volume = GameObject::create("TunnelVolume");
    volume->add_component<engine::BoxCollider>()->set_is_trigger(true);
    auto* trigger = volume->add_component<ReflectionCubeMapTrigger>();
    trigger->reflectionSource = tunnel;
    // The layer is a bit mask: 1 << 8 lets layer 8 through, while a body on layer 3 has the bit 1
    // << 3 and does not match.
    trigger->targetLayer = 1 << 8;
    auto body = [](const char* name, int layer, bool rigid, bool is_trigger) {
        GameObject* go = GameObject::create(name);
        go->set_layer(layer);
        auto* box = go->add_component<engine::BoxCollider>();
        box->set_is_trigger(is_trigger);
        if (rigid) go->add_component<engine::Rigidbody>();
        return box;
    };
    engine::RenderSettings& scene = engine::RenderSettings::current();
    // The callback is called directly, without a physics step. Each of these three bodies breaks
    // just one condition: the first is itself a trigger, the second has no rigidbody, the third is
    // on the wrong layer. The car below meets all three conditions, so it alone changes the
    // scene's reflection.
    trigger->on_trigger_enter(body("Sensor", 8, true, true));
    trigger->on_trigger_enter(body("Wall", 8, false, false));
    trigger->on_trigger_enter(body("OtherLayer", 3, true, false));
    EXPECT_EQ(scene.custom_reflection, nullptr);
    trigger->on_trigger_enter(body("Car", 8, true, false));
    EXPECT_EQ(scene.custom_reflection, tunnel);
}

TEST_F(LightingTest, LampPoolShowsOnlyWhileTheLampIsSeen) {
    auto* camera = GameObject::create("MainCamera")->add_component<engine::Camera>();
    camera->far_clip_plane = 100;
    GameObject* lamp = GameObject::create("Lamp");
    lamp->transform()->set_position({0, 0, 20});
    // The lamp needs a mesh and a renderer to be seen by the camera at all; 20 units ahead is well
    // within the far plane of 100.
    lamp->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({1, 1, 1}));
    lamp->add_component<engine::MeshRenderer>();
    auto* pool = lamp->add_component<engine::Projector>();
    auto* cull = lamp->add_component<LampCull>();
    cull->light = pool;
    // Two steps, so that what one frame's render finds out about visibility can reach the pool in
    // the next.
    step();
    step();
    EXPECT_TRUE(pool->enabled());
    lamp->transform()->set_position({0, 0, -20});  // behind the camera
    step();
    step();
    EXPECT_FALSE(pool->enabled());
}

// Lit during a frame (a day/night switch turning the lamps on) and seen at once:
// the pool shows though the lamp's start comes after that frame's render.
class SwitchOnInUpdate : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(SwitchOnInUpdate, engine::Behaviour)
public:
    engine::Ref<GameObject> target;
    void update() override {
        // The active check makes this a single switch: once the target is on, later frames leave
        // it alone. An empty target is skipped.
        if (target && !target->active_self()) target->set_active(true);
    }
};

TEST_F(LightingTest, ALampLitDuringAFrameInViewCastsItsPool) {
    auto* camera = GameObject::create("MainCamera")->add_component<engine::Camera>();
    camera->far_clip_plane = 100;
    GameObject* lamp = GameObject::create("Lamp");
    // Switched off before the components are added, so none of them starts until the switch turns
    // the lamp on in the middle of a frame.
    lamp->set_active(false);
    lamp->transform()->set_position({0, 0, 20});
    lamp->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({1, 1, 1}));
    lamp->add_component<engine::MeshRenderer>();
    auto* pool = lamp->add_component<engine::Projector>();
    // The pool begins disabled, so finding it enabled at the end proves that the culling component
    // turned it on.
    pool->set_enabled(false);
    lamp->add_component<LampCull>()->light = pool;
    GameObject::create("Switch")->add_component<SwitchOnInUpdate>()->target = lamp;
    for (int i = 0; i < 4; ++i) step();
    EXPECT_TRUE(lamp->active_self());
    EXPECT_TRUE(pool->enabled());
}

TEST_F(LightingTest, ColourLightRunsRedGreenBlueAndBack) {
    GameObject* go = GameObject::create("Disco");
    auto* light = go->add_component<engine::Light>();
    go->add_component<LightChange>();
    step(0.01);
    // Compares the three colour channels within 0.03, since a blend need not land exactly on the
    // pure colour; alpha is left out.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    };
    // 0.01 + 0.49 brings the run to 0.5 s, where red is due. Green follows at 1.0 s and blue at
    // 1.5 s, and at 2.0 s it is green again, because the sequence runs backwards from blue instead
    // of jumping to red.
    step(0.49);
    EXPECT_TRUE(near(light->color, {1, 0, 0, 1}));
    step(0.5);
    EXPECT_TRUE(near(light->color, {0, 1, 0, 1}));
    step(0.5);
    EXPECT_TRUE(near(light->color, {0, 0, 1, 1}));
    step(0.5);  // back again
    EXPECT_TRUE(near(light->color, {0, 1, 0, 1}));
}

} // namespace

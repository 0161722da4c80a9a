// What the bus sounds, shows and suffers: engine, wind, brake and skid sounds,
// lamps, tyre smoke and exhaust by ground, crashes with sparks and dents and
// their repair, the dashboard, and the reset of a bus lying on its side.

#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/audio/SoundSetting.h"
#include "frame/time/TimeManager.h"
#include "vehicle/BusFixture.h"
#include "vehicle/cockpit/CarShakeSpark.h"
#include "engine/audio/AudioManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider.h"
#include "vehicle/controller/TerrainSurface.h"
#include "vehicle/controller/VantorCreateAudioSource.h"
#include "vehicle/controller/VantorDashboardInputs.h"

namespace {

using namespace vehicle_test;
using engine::AudioSource;
namespace math = engine::math;

using EffectsTest = BusTest;

// Looks at direct children only and needs the whole name to match. Each comparison adds 0 or 1 to
// the count.
int count_children(engine::Transform* holder, const std::string& name) {
    int n = 0;
    for (engine::Transform* t : holder->children()) n += t->game_object()->name() == name;
    return n;
}

// A holder named "All Audio Sources" is put under the owner first, and the new sources must land
// there rather than directly on the owner. The three sources differ in clip and flags to show the
// three lifetimes: removed after the clip, kept, and removed for want of a clip.
TEST_F(EffectsTest, AudioSourcesAreMadeUnderTheSoundHolderAndOneShotsGoAfterTheirClip) {
    engine::GameObject* owner = engine::GameObject::create("Owner");
    owner->transform()->set_position({5, 0, 0});
    engine::GameObject* all = engine::GameObject::create("All Audio Sources", owner->transform());
    auto clip = std::make_shared<engine::AudioClip>("Beep", 0.5f);
    AudioSource* once = VantorCreateAudioSource::NewAudioSource(owner, "Beep AudioSource", 5, 20, 0.7f, clip, false, true, true);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->transform()->parent(), all->transform());
    EXPECT_EQ(once->transform()->position(), engine::Vector3(5, 0, 0));
    EXPECT_TRUE(once->is_playing());
    EXPECT_EQ(once->spatial_blend, 1.0f);
    EXPECT_EQ(once->priority, 128);
    EXPECT_EQ(once->min_distance, 5.0f);
    EXPECT_EQ(once->max_distance, 20.0f);
    EXPECT_EQ(once->volume, 0.7f);
    // The sources whose fate is checked later are held through Ref, which turns false once its
    // object is destroyed. A plain pointer such as once would dangle after the removal and must
    // not be read then.
    engine::Ref<AudioSource> kept = VantorCreateAudioSource::NewAudioSource(owner, "Loop", 1, 2, 0, clip, true, false, false);
    engine::Ref<AudioSource> silent = VantorCreateAudioSource::NewAudioSource(owner, "Silent", 1, 2, 1, nullptr, false, true, true);
    engine::Ref<AudioSource> gone(once);
    step();
    EXPECT_FALSE(silent);  // no clip: gone at once
    EXPECT_TRUE(gone);
    // With the step before it this passes 0.6 s, more than the 0.5 s clip, so the one-shot has
    // ended and been removed.
    run_for(0.6);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept->is_playing());
}

// No frame is run between the switch and the checks, so a change of the switch has to reach
// existing sources at once. A source made while sound is off must also start muted, not only react
// to later changes. This owner has no sound holder, and sources are still made for it.
TEST_F(EffectsTest, VehicleSoundsFollowTheSoundSwitch) {
    engine::GameObject* owner = engine::GameObject::create("Owner");
    auto clip = std::make_shared<engine::AudioClip>("Hum", 2.0f);
    SoundSetting::set_MixerMuted(true);
    engine::Ref<AudioSource> made_while_off = VantorCreateAudioSource::NewAudioSource(owner, "A", 1, 2, 1, clip, true, true, false);
    EXPECT_TRUE(made_while_off->mute);
    SoundSetting::set_MixerMuted(false);
    EXPECT_FALSE(made_while_off->mute);
    engine::Ref<AudioSource> made_while_on = VantorCreateAudioSource::NewAudioSource(owner, "B", 1, 2, 1, clip, true, true, false);
    EXPECT_FALSE(made_while_on->mute);
    SoundSetting::set_MixerMuted(true);
    EXPECT_TRUE(made_while_on->mute);
}

TEST_F(EffectsTest, EngineWindAndBrakeSoundsFollowThePedalsAndTheSpeed) {
    ready_bus();
    run_for(1.0);
    auto* on = car->engineSoundOn.get();
    auto* off = car->engineSoundOff.get();
    ASSERT_TRUE(on && off && car->windSound && car->brakeSound && car->skidSound);
    EXPECT_TRUE(on->is_playing() && on->loop);
    EXPECT_FALSE(car->skidSound->is_playing());
    // The two engine sounds trade places: idling, the "on" sound is at 0.05 and the "off" one at
    // 0.5; under full gas they go to 0.85 and 0.05.
    EXPECT_NEAR(on->volume, 0.05f, 1e-3f);  // idling
    EXPECT_NEAR(off->volume, 0.5f, 1e-3f);
    float idle_pitch = on->pitch;
    // The pitch runs from 0.75 at 0 rpm to 1.75 at maxEngineRPM, so a quarter of the maximum would
    // give 1.0. The tolerance leaves room for the trembling of the idle speed.
    EXPECT_NEAR(idle_pitch, math::lerp(0.75f, 1.75f, car->engineRPM / car->maxEngineRPM), 0.02f);

    hold_axis("Vertical", 1);
    run_for(8.0);
    EXPECT_NEAR(on->volume, 0.85f, 1e-3f);
    EXPECT_NEAR(off->volume, 0.05f, 1e-3f);
    // The wind grows in proportion to speed: at half of maxspeed it would be at 0.125, at maxspeed
    // 0.25.
    EXPECT_NEAR(car->windSound->volume, 0.25f * car->speed / car->maxspeed, 1e-3f);
    std::set<float> pitches;
    // A set drops equal values, so a size above 1 proves that at least two of the five frames had
    // different pitches.
    for (int i = 0; i < 5; ++i) {
        step();
        EXPECT_GE(car->windSound->pitch, 0.9f);
        EXPECT_LE(car->windSound->pitch, 1.1f);
        pitches.insert(car->windSound->pitch);
    }
    EXPECT_GT(pitches.size(), 1u);  // trembles every frame

    hold_axis("Vertical", -1);
    run_for(0.3);
    EXPECT_GT(car->brakeSound->volume, 0.05f);
    EXPECT_LE(car->brakeSound->volume, 0.2f);

    car->KillOrStartEngine();
    run_for(0.5);
    // Far below the 0.75 floor of the running engine: once it is switched off the pitch falls
    // towards 0 and the range checked above no longer applies.
    EXPECT_LT(on->pitch, 0.05f);
}

TEST_F(EffectsTest, SkidSoundAndSmokeWhileSlidingSilentWhenFrozenOrStopped) {
    ready_bus();
    ASSERT_TRUE(drive_to(30.0f));
    // Adds 7 m/s sideways and keeps the forward speed. At 30 km/h, about 8.3 m/s, the bus then
    // moves at some 40 degrees to its heading, which makes the tyres slide.
    body->set_velocity(body->velocity() + car->transform()->right() * 7.0f);
    // A frame of 1/60 s is shorter than the 0.02 s physics step, so a single frame may pass
    // without one. Two frames contain at least one, after which the wheels report the new slip.
    step();
    step();
    EXPECT_TRUE(car->skidSound->is_playing());
    EXPECT_GT(car->skidSound->volume, 0.1f);
    EXPECT_EQ(car->skidSound->clip, car->asphaltSkidClip);
    int smoking = 0;
    for (const auto& smoke : car->_wheelSlipAsphalt) smoking += smoke->is_emitting();
    EXPECT_GT(smoking, 0);
    ASSERT_EQ(car->_wheelSlipAsphalt.size(), car->allWheelColliders.size());

    car->canControl = false;
    step();
    EXPECT_EQ(car->skidSound->volume, 0.0f);
    car->canControl = true;
    // The bus is pushed sideways again so that the silence checked next comes from the stopped
    // time and not from a slide that has died away.
    body->set_velocity(body->velocity() + car->transform()->right() * 7.0f);
    step();
    TimeManager::set_scale(0);
    step();
    EXPECT_EQ(car->skidSound->volume, 0.0f);
    // Time has to run again here, or the bus could never brake to the standstill the last part
    // waits for.
    TimeManager::set_scale(1);

    hold_axis("Vertical", -1);
    run_until([this] { return car->speed < 1.0f; }, 10.0);
    step();
    // At a standstill the source itself must have stopped; without control or with time stopped
    // only its volume was required to be 0.
    EXPECT_FALSE(car->skidSound->is_playing());
    for (const auto& smoke : car->_wheelSlipAsphalt) EXPECT_FALSE(smoke->is_emitting());
}

TEST_F(EffectsTest, GroundSurfacePicksTheSkidClipAndTheSandSmoke) {
    make_ground("Sand");
    spawn();
    // engineStarting stays set for a while after engineRunning comes on, so both are tested.
    // Waiting for engineRunning alone would end in the middle of the start.
    run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0);
    ASSERT_TRUE(drive_to(25.0f));
    hold_axis("Vertical", 1);
    run_for(0.2);
    EXPECT_EQ(car->_groundMaterial, VantorCarControllerV2::GroundMaterial::Sand);
    EXPECT_EQ(car->skidSound->clip, car->sandSkidClip);
    // On sand every wheel smokes from plain driving, with no sideways push as in the asphalt test.
    // The asphalt emitters must stay off at the same time, so a wheel never shows both kinds.
    for (const auto& smoke : car->_wheelSlipSand) EXPECT_TRUE(smoke->is_emitting());
    for (const auto& smoke : car->_wheelSlipAsphalt) EXPECT_FALSE(smoke->is_emitting());
}

// A flat terrain of 100 units square from (-50, 0, -50) with a 4 x 4 layer
// map of three layers (asphalt, grass, gravel), all of it the given weights.
engine::TerrainData* make_terrain(engine::Engine& eng, const std::vector<float>& weights) {
    auto data = std::make_shared<engine::TerrainData>("Field");
    data->set_heightmap_resolution(2);
    data->set_size({100, 1, 100});
    // The layers and the map's resolution are set before the weights, because set_alphamap refuses
    // a list whose length differs from the layer count and a texel outside the map. Its result is
    // not looked at in the loop below, so a wrong order would go unnoticed there.
    data->terrainLayers.resize(3);
    data->set_alphamap_resolution(4);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) data->set_alphamap(x, z, weights);
    auto* go = engine::GameObject::create("Field");
    // A terrain extends from its corner, so this places the middle of the 100 unit field at the
    // world's origin. Each of the 4 texels a side is 25 units wide.
    go->transform()->set_position({-50, 0, -50});
    go->add_component<engine::Terrain>()->set_terrain_data(data);
    auto* collider = go->add_component<engine::TerrainCollider>();
    collider->set_terrain_data(data);
    collider->set_shared_material(eng.resources().load<engine::PhysicMaterial>("PhysicMaterials/Terrain"));
    // The returned pointer owns nothing. Once the local shared pointer is gone, the data lives on
    // through the terrain and collider it was given to, so the pointer is good only as long as
    // they are.
    return data.get();
}

TEST_F(EffectsTest, TheTerrainsLayerMapIsReadUnderAWorldPosition) {
    EXPECT_TRUE(TerrainSurface::GetTextureMix({0, 0, 0}).empty());  // no terrain
    engine::TerrainData* data = make_terrain(engine(), {1, 0, 0});
    EXPECT_FALSE(data->set_alphamap(0, 0, {1, 0}));  // a weight per layer, no fewer
    EXPECT_FALSE(data->set_alphamap(4, 0, {0, 1, 0}));
    // The one texel that differs is off the diagonal on purpose of the check: with x and z
    // swapped, the lookup would read (2, 1), find {1, 0, 0} and fail.
    ASSERT_TRUE(data->set_alphamap(1, 2, {0, 0.25f, 0.75f}));
    // The texel is (position + 50) / 25, rounded down: x = -25 gives 1 and z = 0.1 gives 2.004, so
    // 2; 49.9 gives 3.996, so the last one, 3. The height of 3 in the second case plays no part.
    // Positions outside the field give an empty mix and are not clamped to the edge texel.
    const struct {
        Vector3 at;
        std::vector<float> mix;
    } cases[] = {
        {{-49.9f, 0, -49.9f}, {1, 0, 0}},        // the first texel at the origin
        {{-25.0f, 3, 0.1f}, {0, 0.25f, 0.75f}},  // texel (1, 2): x from -25, z from 0
        {{0.1f, 0, 0.1f}, {1, 0, 0}},            // texel (2, 2), its neighbour on x
        {{49.9f, 0, 49.9f}, {1, 0, 0}},          // the last texel
        {{50.1f, 0, 0}, {}},                     // beyond the far edge
        {{-50.1f, 0, 0}, {}},                    // before the origin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z);
        EXPECT_EQ(TerrainSurface::GetTextureMix(c.at), c.mix);
    }
}

// On terrain the bus reads its ground from the layer map under its rear-left
// wheel: a layer above one half decides, asphalt first; none: asphalt.
TEST_F(EffectsTest, OnTerrainTheLayerUnderTheWheelDecidesTheGround) {
    using G = VantorCarControllerV2::GroundMaterial;
    // The layer order is fixed: index 0 is asphalt, 1 grass, and 2, the gravel, counts as Sand. In
    // the last case the largest weight is 0.4, which is not above one half, so it falls back to
    // asphalt.
    const struct {
        std::vector<float> mix;
        G ground;
    } cases[] = {
        {{0, 1, 0}, G::Grass}, {{0, 0.2f, 0.8f}, G::Sand}, {{0.6f, 0.4f, 0}, G::Asphalt}, {{0.4f, 0.3f, 0.3f}, G::Asphalt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.mix));
        make_terrain(engine(), c.mix);
        spawn();
        car->_groundMaterial = c.ground == G::Grass ? G::Sand : G::Grass;  // not the answer beforehand
        run_for(1);
        EXPECT_EQ(car->_groundMaterial, c.ground);
        EXPECT_EQ(car->skidSound->clip, c.ground == G::Grass  ? car->grassSkidClip
                                        : c.ground == G::Sand ? car->sandSkidClip
                                                              : car->asphaltSkidClip);
        // The field and the bus of this case go before the next ones are made. Otherwise two
        // terrains would lie in the same place and the lookup could read the weights of the
        // earlier case.
        for (engine::Terrain* t : engine().find_objects_of_type<engine::Terrain>()) engine::destroy_immediate(t->game_object());
        engine::destroy_immediate(car->game_object());
        step();
    }
}

// The speeds used, 31 and below 5, only bracket the limit at which the exhaust stops; they do not
// pin it down. The engine is switched off last, while the pipe is puffing at low speed, so that
// the stop can only come from the engine.
TEST_F(EffectsTest, ExhaustPuffsHarderWithGasAndStopsAtSpeedOrWithTheEngineOff) {
    ready_bus();
    step();
    engine::ParticleSystem* pipe = car->exhaustGas.front().get();
    EXPECT_TRUE(pipe->is_emitting());
    EXPECT_EQ(pipe->rate_over_time, 5.0f);
    EXPECT_EQ(pipe->start_size, 3.0f);
    hold_axis("Vertical", 1);
    run_for(0.5);
    EXPECT_EQ(pipe->rate_over_time, 25.0f);
    EXPECT_EQ(pipe->start_speed, 5.0f);
    EXPECT_EQ(pipe->start_size, 5.0f);
    ASSERT_TRUE(drive_to(31.0f));
    step();
    EXPECT_FALSE(pipe->is_emitting());
    hold_axis("Vertical", -1);
    run_until([this] { return car->speed < 5.0f; }, 10.0);
    EXPECT_TRUE(pipe->is_emitting());
    car->KillOrStartEngine();
    step();
    EXPECT_FALSE(pipe->is_emitting());
}

TEST_F(EffectsTest, LampsFollowTheBrakeTheHeadLightKeyAndReverse) {
    ready_bus();
    auto brake_lamp = [this] { return car->brakeLights.front()->intensity; };
    auto reverse_lamp = [this] { return car->reverseLights.front()->intensity; };
    EXPECT_EQ(brake_lamp(), 0.0f);
    EXPECT_FALSE(car->headLights.front()->enabled());

    engine().input().press_key(engine::KeyCode::L);
    run_for(0.2);
    EXPECT_TRUE(car->headLightsOn);
    EXPECT_TRUE(car->headLights.back()->enabled());
    // The brake lamps double as tail lamps: 0 with the head lights off, 0.3 with them on, and 1
    // under braking.
    EXPECT_NEAR(brake_lamp(), 0.3f, 1e-4f);

    // Half a pedal already has to give the full brightness of 1; the lamp does not scale with the
    // pedal.
    hold_axis("Vertical", -0.5f);
    run_for(0.2);
    EXPECT_NEAR(brake_lamp(), 1.0f, 1e-4f);
    ASSERT_TRUE(run_until([this] { return car->reverseGear; }, 2.0));
    run_for(0.2);
    EXPECT_NEAR(reverse_lamp(), 1.0f, 1e-4f);  // the brake pedal drives backwards now
    // The axis is still held at -0.5, but in reverse the brake pedal acts as the gas, so the lamp
    // drops back to its tail level.
    EXPECT_NEAR(brake_lamp(), 0.3f, 1e-4f);
    engine().input().press_key(engine::KeyCode::L);
    step();
    // With the head lights off again nothing is left to light the lamp, although the pedal is
    // still held: the bus is in reverse and not braking.
    EXPECT_EQ(brake_lamp(), 0.0f);
    EXPECT_FALSE(car->headLights.front()->enabled());

    hold_axis("Vertical", 1);
    ASSERT_TRUE(run_until([this] { return !car->reverseGear; }, 2.0));
    run_for(0.2);
    EXPECT_LT(reverse_lamp(), 1e-3f);
}

// A wall ahead of the bus, across the road. The controller's own crash
// handling: the bus's shake spark, which would take it over, is told to leave collisions alone.
class CrashTest : public BusTest {
protected:
    // The default argument lets TEST_F build this fixture without arguments, while a derived
    // fixture can pass false. GoogleTest's ASSERT macros cannot be used in a constructor, so the
    // result of the wait below is not checked here.
    explicit CrashTest(bool own_handling = true) {
        make_ground();
        spawn();
        // This has to come before the first frame, since that is when the controller starts. With
        // useDamage left on, the controller ends up with no sparks of its own, as
        // BusShakeSparkTest checks.
        if (own_handling) car->get_component<CarShakeSpark>()->useDamage = false;
        run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0);
        wall = engine::GameObject::create("Wall");
        // Centred at height 2 and 4 high, the wall stands on the ground, and its near face is at z
        // = 39.5.
        wall->transform()->set_position({0, 2, 40});
        wall->add_component<engine::BoxCollider>()->set_size({30, 4, 1});
    }
    // Returns a copy, so a list taken before a crash keeps the undented shape to compare with.
    std::vector<engine::Vector3> body_vertices() {
        return car->chassis->get_component<engine::MeshFilter>()->mesh()->vertices();
    }
    // Pairs vertices by index, so rest must come from the same mesh and hold at least as many
    // vertices as it does now. The result is the longest move of any one vertex.
    float largest_dent(const std::vector<engine::Vector3>& rest) {
        auto now = body_vertices();
        float most = 0;
        for (std::size_t i = 0; i < now.size(); ++i) most = std::max(most, math::distance(now[i], rest[i]));
        return most;
    }
    void crash() {
        hold_axis("Vertical", 1);
        // Being slow alone would already be true before the bus sets off, so it must also have
        // passed z = 20. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(run_until([this] { return car->transform()->position().z > 20.0f && forward_speed() < 1.0f; }, 20.0));
        hold_axis("Vertical", 0);
    }
    engine::GameObject* wall = nullptr;
};

TEST_F(CrashTest, AHardHitSoundsSparksAndDentsTheBodyWithinTheLimit) {
    const auto rest = body_vertices();
    // The body dents (and the cab's parts with it); the wheels never do.
    bool has_body = false;
    for (const auto& filter : car->deformableMeshFilters) {
        has_body = has_body || filter->game_object() == car->chassis.get();
        for (const auto* wheel : {car->FrontLeftWheelTransform.get(), car->FrontRightWheelTransform.get(),
                                  car->RearLeftWheelTransform.get(), car->RearRightWheelTransform.get()})
            EXPECT_NE(filter->transform(), wheel) << filter->game_object()->name();
    }
    ASSERT_TRUE(has_body);
    ASSERT_EQ(car->contactSparkeList.size(), 5u);
    car->damageMultiplier = 40.0f;  // a dent deeper than the limit
    crash();
    engine::Transform* sounds = car->allAudioSources->transform();
    EXPECT_GE(count_children(sounds, "Crash Sound AudioSource"), 1);
    for (const auto& spark : car->contactSparkeList) EXPECT_GE(spark->play_count(), 1);
    // sleep is true while there are no dents to take out; a counted hit clears it, and it is set
    // again after the repair.
    EXPECT_FALSE(car->sleep);
    float dent = largest_dent(rest);
    EXPECT_GT(dent, 0.1f);
    EXPECT_LE(dent, car->maximumDamage + 1e-4f);
    // The front panel moved, the rear did not.
    auto now = body_vertices();
    // The comparison is exact: vertices behind the middle must not be touched at all, not merely
    // moved by little.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (rest[i].z < 0) ASSERT_EQ(now[i], rest[i]);

    // Dents stay until someone asks for a repair; then they are taken out in a few seconds.
    run_for(1.0);
    EXPECT_FLOAT_EQ(largest_dent(rest), dent);
    // The flag is both request and progress: the test sets it, and the controller clears it when
    // the repair is done.
    car->repairNow = true;
    ASSERT_TRUE(run_until([this] { return !car->repairNow; }, 10.0));
    EXPECT_TRUE(car->sleep);
    // The repair need not restore the exact shape. It may leave each vertex off by less than this
    // minimum.
    EXPECT_LT(largest_dent(rest), car->minimumVertDistanceForDamagedMesh);
}

// The bus as the game builds it: its shake spark has the crashes to itself,
// so one hit plays one impact group, fires one pool of sparks and dents once.
class BusShakeSparkTest : public CrashTest {
protected:
    BusShakeSparkTest() : CrashTest(false) {}
};

TEST_F(BusShakeSparkTest, TheBusCrashesThroughItsShakeSparkAlone) {
    auto* spark = car->get_component<CarShakeSpark>();
    ASSERT_NE(spark, nullptr);
    ASSERT_EQ(spark->contactSparkeList.size(), 5u);
    EXPECT_TRUE(car->contactSparkeList.empty());  // no second pool
    ASSERT_FALSE(spark->deformableMeshFilters.empty());
    for (const auto& filter : spark->deformableMeshFilters)
        EXPECT_FALSE(filter->game_object()->name().ends_with("Mesh")) << "a wheel dents";
    const auto rest = body_vertices();
    // Forgets the sounds played so far, so that the count below holds only what the crash played.
    engine::AudioManager::clear_played();
    crash();
    int impacts = 0;
    // rfind from position 0 matches only at the start of the name, so every impact group with this
    // prefix counts, whatever follows it.
    for (const auto& record : engine::AudioManager::played()) impacts += record.group.rfind("DefaultCarImpact", 0) == 0;
    EXPECT_GE(impacts, 1);
    EXPECT_EQ(count_children(car->allAudioSources->transform(), "Crash Sound AudioSource"), 0);
    for (const auto& emitter : spark->contactSparkeList) EXPECT_GE(emitter->play_count(), 1);
    EXPECT_FALSE(spark->sleep);
    // The controller's own sleep is untouched while the spark's is cleared. If both had handled
    // the hit, the same mesh would have been dented twice.
    EXPECT_TRUE(car->sleep);  // the controller counted nothing
    const float dent = largest_dent(rest);
    EXPECT_GT(dent, 0.01f);
    EXPECT_LE(dent, spark->maximumDamage + 1e-4f);
}

// Collisions are built by hand and passed straight to the handler, with no physics between them,
// so that speed and direction are exactly known.
TEST_F(CrashTest, SoftTouchesAreIgnoredAndTwoQuickHitsMakeTwoCrashSounds) {
    engine::Collision touch;
    touch.relative_velocity = {0, 0, -4.9f};
    touch.contacts.push_back({car->transform()->position() + engine::Vector3(0, 1.5f, 6), {0, 0, -1}});
    const auto rest = body_vertices();
    car->on_collision_enter(touch);
    engine::Transform* sounds = car->allAudioSources->transform();
    EXPECT_EQ(count_children(sounds, "Crash Sound AudioSource"), 0);
    EXPECT_TRUE(car->sleep);

    // Copies the contact and changes only the speed, so speed alone separates the two results: 4.9
    // is ignored and 6 counts.
    engine::Collision hit = touch;
    hit.relative_velocity = {0, 0, -6};
    car->on_collision_enter(hit);
    // No frame passes between the two hits, so the first sound cannot have ended. A count of 2
    // shows that each hit gets its own source.
    car->on_collision_enter(hit);
    EXPECT_EQ(count_children(sounds, "Crash Sound AudioSource"), 2);
    EXPECT_GT(largest_dent(rest), 0.0f);

    // From above, an impact counts for little: no dent.
    car->repairNow = true;
    // The dents of the two hits are taken out first, so that no vertex near its damage limit can
    // hide a further dent.
    run_until([this] { return !car->repairNow; }, 10.0);
    engine::Collision landing;
    // At 8 this is faster than the 6 that left dents above, so only its vertical direction can
    // explain why the body keeps its shape.
    landing.relative_velocity = {0, -8, 0};
    landing.contacts.push_back({car->transform()->position() + engine::Vector3(0, 3, 0), {0, 1, 0}});
    auto before = body_vertices();
    car->on_collision_enter(landing);
    EXPECT_EQ(body_vertices(), before);
}

TEST_F(EffectsTest, ABusOnItsSideIsSetUprightThreeMetresHigherAfterThreeSeconds) {
    make_ground();
    spawn("car1", {0, 1.5f, 0});
    car->transform()->set_rotation(math::euler(0, 30, 90));
    run_for(2.0);
    const float lying = car->transform()->position().y;
    float z = car->transform()->euler_angles().z;
    // Angles run from 0 to 360, so 300 stands for -60: the bus has to lean more than 60 degrees to
    // either side.
    ASSERT_TRUE(z > 60 && z < 300);
    ASSERT_LT(car->speed, 5.0f);
    // resetTime is also 0 before any tipping has been counted, so the upright angle is tested with
    // it to tell a finished reset from one not begun.
    ASSERT_TRUE(run_until([this] { return car->resetTime == 0.0f && car->transform()->euler_angles().z < 1; }, 3.0));
    // Compared with the identity rotation: the reset also drops the heading of 30 degrees the bus
    // was given, not just the roll.
    EXPECT_LT(math::angle(car->transform()->rotation(), math::kIdentity), 1.0f);
    EXPECT_NEAR(car->transform()->position().y, lying + 3.0f, 0.2f);
    run_for(3.0);
    EXPECT_TRUE(car->RearLeftWheelCollider->is_grounded());  // back on its wheels

    // Tipped forward counts the same; time tipped adds up over separate tip-overs.
    car->speed = 0;
    // Starts 0.5 s short of the 3 s limit, as if left over from an earlier tip-over. The 40 direct
    // calls below stand for about 0.67 s at 60 frames a second, enough to reach it, and no physics
    // runs between them to move the bus.
    car->resetTime = 2.5f;
    car->transform()->set_rotation(math::euler(80, 0, 0));
    for (int i = 0; i < 40 && car->resetTime != 0.0f; ++i) car->ResetCar();
    EXPECT_EQ(car->resetTime, 0.0f);
    EXPECT_LT(math::angle(car->transform()->rotation(), math::kIdentity), 1e-3f);
}

TEST_F(EffectsTest, DashboardShowsTheDriveAndTurnsItsNeedles) {
    engine::GameObject* panel = engine::GameObject::create("Dashboard");
    auto* inputs = panel->add_component<VantorDashboardInputs>();
    // The loop goes over the addresses of the two fields, so the assignment at its end fills in
    // the fields themselves.
    for (auto* needle : {&inputs->RPMNeedle, &inputs->KMHNeedle}) {
        engine::GameObject* go = engine::GameObject::create("Needle", panel->transform());
        go->add_component<engine::RectTransform>();
        *needle = go;
    }
    make_ground();
    spawn();
    car->dashBoard = true;
    run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0);
    ASSERT_TRUE(car->UIInputs);
    ASSERT_TRUE(drive_to(40.0f));
    hold_axis("Vertical", 1);
    step();
    EXPECT_EQ(inputs->KMH, car->speed);
    EXPECT_EQ(inputs->RPM, car->engineRPM);
    EXPECT_EQ(inputs->Gear, static_cast<float>(car->currentGear));
    // The needle turns 1.25 degrees per km/h, in the negative direction: 40 km/h gives -50, which
    // the Euler angle reports as 310. delta_angle brings that back to -50 for the comparison.
    EXPECT_NEAR(math::delta_angle(0, car->KMHNeedle->euler_angles().z), -car->speed * 1.25f, 0.01f);
    EXPECT_LT(math::delta_angle(0, car->RPMNeedle->euler_angles().z), -5.0f);

    hold_axis("Vertical", -1);
    hold_axis("Jump", 1);
    step();
    EXPECT_TRUE(inputs->Park);
    // The hand brake is let go before the wait, so that the bus can roll backwards and Park can go
    // off.
    hold_axis("Jump", 0);
    ASSERT_TRUE(run_until([this] { return car->reverseGear && forward_speed() < -1.0f; }, 10.0));
    // The panel shows -1 in reverse, while the controller's currentGear is 0 both there and in
    // first gear.
    EXPECT_EQ(inputs->Gear, -1.0f);  // rolling backwards
    EXPECT_FALSE(inputs->Park);

    // Without the dashboard's holder in the scene the dashboard switches itself off.
    engine::GameObject* other = engine().resources().instantiate("Bus/car2");
    other->transform()->set_position({30, 0.1f, 0});
    auto* second = other->get_component<VantorCarControllerV2>();
    // The panel goes before the second bus has had its first frame, so that bus starts without one
    // to find. The first bus still has its dashboard on and runs through the same frames without
    // its panel.
    engine::destroy_immediate(panel);
    second->dashBoard = true;
    step();
    step();
    EXPECT_FALSE(second->dashBoard);
    EXPECT_TRUE(log().has(engine::LogLevel::Error,
                          "The scene has no VantorDashboardInputs for the dashboard of car2(Clone); the dashboard is "
                          "switched off"));
}

} // namespace

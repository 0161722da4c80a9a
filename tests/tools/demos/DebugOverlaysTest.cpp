// The debug overlays and demo scripts: the frame-rate readout on the engine's
// real-time clock, the snow switcher's buttons, the road follower going from
// control point to control point and over a lane link, the self-destroying
// object, the component search by type name and the weather buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/os/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "tools/debug/DelayDistroy.h"
#include "tools/debug/DemoScript1.h"
#include "tools/debug/ShowTestInfo.h"
#include "tools/debug/SimpleMoveDemo.h"
#include "tools/debug/Snow.h"
#include "content/scenes/SnowFlakes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "tools/authoring/SplineRoadMaker.h"
#include "world/daytime/WeatherCtrl.h"
#include "world/route/TrafficCrossPointInfo.h"

namespace {

using engine::GameObject;
using engine::SplineControlPoint;
using engine::Vector3;

// Builds small object graphs by hand, advances the fixture's engine by frames or seconds, and
// reads the components' public fields to see what those frames did. The first seven tests need no
// content; the last three register it and load the TestDebugOverlays scene, so they check how the
// scene wires the scripts together. There the screen size and the registration come before
// load_scene, and some frames run before anything is read. The road and link helpers give the two
// follower tests a path whose coordinates are known in advance.
class DebugOverlaysTest : public testing_support::EngineTest {
protected:
    // A straight road of points along x at `z`, starting at x0, 4 units apart.
    engine::Spline* road(const char* name, float x0, float z, int points) {
        // The spline lives on a new object of its own, and the returned pointer is only borrowed
        // from it. road("First", 0, 0, 3) puts points at x = 0, 4 and 8 on z = 0; road("Second",
        // 8, 4, 2) puts them at x = 8 and 12 on z = 4.
        auto* spline = GameObject::create(name)->add_component<engine::Spline>();
        for (int i = 0; i < points; ++i) spline->add_control_point({x0 + 4.0f * i, 0, z});
        return spline;
    }
    // The link is recorded on the side of `from` alone: `to` becomes one of its next segments, and
    // no call is made the other way round.
    static void link(SplineControlPoint* from, SplineControlPoint* to) {
        TrafficCrossPointInfo::GetTrafficCrossPointInfo(from, false)
            ->AddNextSegments(TrafficCrossPointInfo::GetTrafficCrossPointInfo(to, false));
    }
};

TEST_F(DebugOverlaysTest, TheFrameRateReadoutCountsHalfSecondsOfRealTime) {
    struct Case { double fps; const char* shown; };
    for (const Case c : {Case{60, "60 FPS"}, Case{30, "30 FPS"}, Case{20, "20 FPS"}}) {
        GameObject* object = GameObject::create("Fps");
        auto* text = object->add_component<engine::Text>();
        object->add_component<ShowTestInfo>()->info = text;
        // 0.4 seconds stays inside the first half-second period at each rate: 24 frames at 60, 12
        // at 30 and 8 at 20. The text must still be empty then, not hold a rate worked out too
        // early.
        run_frames(static_cast<int>(c.fps * 0.4), 1.0 / c.fps);
        EXPECT_EQ(text->text(), "") << "nothing before the first half second is over";
        // Two more seconds complete several periods, so the text compared below comes from a later
        // period and not from the first.
        run_for(2.0, 1.0 / c.fps);
        EXPECT_EQ(text->text(), c.shown) << c.fps;
        // The readout goes before the next case creates its own, so only one of them runs at a
        // time.
        engine::destroy_immediate(object);
    }
}

TEST_F(DebugOverlaysTest, TheFrameRateReadoutRefreshesTwiceASecond) {
    GameObject* object = GameObject::create("Fps");
    auto* text = object->add_component<engine::Text>();
    object->add_component<ShowTestInfo>()->info = text;
    run_for(1.1);  // the second period (the first one also counts the frame it started in)
    EXPECT_EQ(text->text(), "60 FPS");
    // The period running at the change mixes both rates and ends at about 1.5 seconds. The next
    // one holds only frames of 1/30 second and ends at about 2.0, before this run stops at 2.1.
    run_for(1.0, 1.0 / 30);  // the frame rate drops: a period wholly at the new rate shows it
    EXPECT_EQ(text->text(), "30 FPS");
}

TEST_F(DebugOverlaysTest, TheSnowSwitcherLeavesOnlyTheChosenEffectOn) {
    GameObject* holder = GameObject::create("Snow");
    auto* snow = holder->add_component<Snow>();
    GameObject* effects[3] = {GameObject::create("Blizzard"), GameObject::create("FastSnow"),
                              GameObject::create("FluffySnow")};
    // A child under FastSnow, because active_self tells an object's own flag and not its parent's.
    // It turns false only if the switcher writes to the children as well as to the effect.
    GameObject* flakes = GameObject::create("Flakes", effects[1]->transform());
    snow->Blizzard = effects[0];
    snow->FastSnow = effects[1];
    snow->FluffySnow = effects[2];
    // The effects are assigned before the first frame, since a single step is all the switcher
    // gets to turn them off.
    step();
    for (GameObject* e : effects) EXPECT_FALSE(e->active_self()) << e->object_name() << " off at start";
    EXPECT_FALSE(flakes->active_self()) << "with its hierarchy";

    // The two frames after a press let the switcher's button code see it; the flags are read only
    // after that.
    auto press = [&](const char* label) {
        engine::gui().press_button(label);
        run_frames(2);
    };
    press("Blizzard");
    EXPECT_TRUE(effects[0]->active_self());
    // FastSnow is pressed with Blizzard still on and no Close between them, so this one press has
    // to switch the old effect off and the new one on, its child included.
    press("FastSnow");
    EXPECT_FALSE(effects[0]->active_self());
    EXPECT_TRUE(effects[1]->active_self());
    EXPECT_TRUE(flakes->active_self());
    EXPECT_FALSE(effects[2]->active_self());
    press("Close");
    for (GameObject* e : effects) EXPECT_FALSE(e->active_self()) << e->object_name();
}

TEST_F(DebugOverlaysTest, TheFollowerReachesEachControlPointInTurnAndCrossesALaneLink) {
    engine::Spline* first = road("First", 0, 0, 3);
    engine::Spline* second = road("Second", 8, 4, 2);
    // Joins (8, 0, 0) to (8, 0, 4). The two splines share no point, so the follower can get from
    // one to the other only through this link.
    link(first->last_control_point(), second->first_control_point());
    GameObject* mover = GameObject::create("Mover");
    auto* move = mover->add_component<SimpleMoveDemo>();
    move->SetTargetPoint(first->first_control_point());

    // Starts with the target just set, so the list also holds the point that was never switched
    // to.
    std::vector<SplineControlPoint*> visited{move->targetPoint.get()};
    // Starts far above the limit checked at the end, so that check fails if the last point never
    // becomes the target.
    float closest = 1e9f;
    // At most 1200 steps for a path of 16 units from the first point to the last: 4 along each of
    // the four stretches, the lane link included.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        step();
        SplineControlPoint* now = move->targetPoint.get();
        // Adds a point only when the target changes, so one that stays the target for many frames
        // is listed once. Two switches within one step would lose the point between them, and the
        // comparison with the expected order would fail.
        if (now != visited.back()) {
            visited.push_back(now);
        } else if (now == second->last_control_point()) {
            // Distances count only while the last point is the target, from the frame after the
            // switch to it.
            closest = std::min(closest, engine::math::distance(mover->transform()->position(), now->world_position()));
        }
    }
    const std::vector<SplineControlPoint*> expected{first->control_point(0), first->control_point(1),
                                                    first->control_point(2), second->control_point(0),
                                                    second->control_point(1)};
    EXPECT_EQ(visited, expected);
    // The second road's end has no link: the follower stays on its last point.
    EXPECT_EQ(move->targetPoint.get(), second->last_control_point());
    // This is the smallest distance seen, so the follower must have come within half a unit in
    // some frame; it need not rest there.
    EXPECT_LT(closest, 0.5f);
}

TEST_F(DebugOverlaysTest, TheFollowerSwitchesInTheFrameItComesClose) {
    engine::Spline* spline = road("Road", 0, 0, 3);
    GameObject* mover = GameObject::create("Mover");
    auto* move = mover->add_component<SimpleMoveDemo>();
    // Point 1 is at x = 4 and point 2, the last one, at x = 8.
    move->SetTargetPoint(spline->control_point(1));
    // 3.6 units short of the point: one step of 3.2 leaves it 0.4 away, already past the threshold.
    mover->transform()->set_position({0.4f, 0, 0});
    move->MoveStep(3.2f);
    EXPECT_EQ(move->targetPoint.get(), spline->control_point(2));
    // 0.4 + 3.2 = 3.6: switching the target neither snaps the mover onto point 1 nor moves it
    // further towards point 2 in the same step.
    EXPECT_NEAR(mover->transform()->position().x, 3.6f, 1e-4);

    move->FixPosition();  // jumps onto the last point; no link there, so it stays
    EXPECT_NEAR(mover->transform()->position().x, 8.0f, 1e-4);
    EXPECT_EQ(move->targetPoint.get(), spline->control_point(2));
    // Without a target both calls must come back without using a point, and neither may pick a new
    // one.
    move->SetTargetPoint(nullptr);
    move->SetNextPoint();
    move->FixPosition();
    EXPECT_EQ(move->targetPoint.get(), nullptr);
}

TEST_F(DebugOverlaysTest, TheSelfDestroyingObjectGoesAfterItsDelay) {
    GameObject* object = GameObject::create("ShortLived");
    object->add_component<DelayDistroy>()->dalaySecond = 2;
    // The reference turns false once the object is destroyed, which the raw pointer could not
    // show: it would be left dangling.
    engine::Ref<GameObject> ref(object);
    // 1.9 seconds stops just short of the delay of 2, and the 0.2 that follow take the total to
    // 2.1, just past it.
    run_for(1.9);
    EXPECT_TRUE(ref);
    run_for(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(DebugOverlaysTest, TheSearchByTypeNameFindsTheFirstAndAllComponents) {
    GameObject* root = GameObject::create("Root");
    GameObject* a = GameObject::create("A", root->transform());
    GameObject* b = GameObject::create("B", a->transform());
    GameObject* hidden = GameObject::create("Hidden", root->transform());
    auto* ta = a->add_component<engine::Text>();
    auto* tb = b->add_component<engine::Text>();
    auto* th = hidden->add_component<engine::Text>();
    // The text stays on the deactivated object, so only a search that includes inactive objects
    // may return it.
    hidden->set_active(false);

    struct Case { const char* type; bool inactive; std::vector<engine::Component*> found; };
    // The results are compared in order, a parent's component before its child's, with the hidden
    // sibling last. The last two rows are a type with no instance under the root and a name that
    // matches no type; both must give an empty list and not an error.
    const std::vector<Case> cases{{"Text", false, {ta, tb}},
                                  {"Text", true, {ta, tb, th}},
                                  {"ShowTestInfo", true, {}},
                                  {"NoSuchType", true, {}}};
    for (const auto& c : cases) {
        // Each case gets a fresh script, because the search runs in the step after the type name
        // and the flag are set. It is removed at the end of the round, so its settings don't reach
        // the next case.
        auto* demo = root->add_component<DemoScript1>();
        demo->targetTypeName = c.type;
        demo->includeInactive = c.inactive;
        step();
        std::vector<engine::Component*> got;
        for (auto& r : demo->list) got.push_back(r.get());
        EXPECT_EQ(got, c.found) << c.type << " " << c.inactive;
        // `current` is the first entry of the list, or null when nothing was found.
        EXPECT_EQ(demo->current.get(), c.found.empty() ? nullptr : c.found.front()) << c.type;
        engine::destroy_immediate(demo);
    }
}

TEST_F(DebugOverlaysTest, TheOverlayTestSceneDrivesTheCityRoads) {
    engine().screen().set_size(1280, 720);
    content::register_content(engine());
    ASSERT_TRUE(engine().scenes().load_scene("TestDebugOverlays"));
    // Long enough for two half-second periods of the readout and for the follower to leave its
    // first target.
    run_for(1.2);
    auto* move = engine().find_object_of_type<SimpleMoveDemo>();
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(move->targetPoint);
    EXPECT_GT(move->targetPoint->index(), 0) << "it has passed the road's first point";
    auto* fps = engine().find_object_of_type<ShowTestInfo>();
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->info->text(), "60 FPS");
    // The mover is seen: a mesh, and the camera that follows it.
    GameObject* mover = move->game_object();
    ASSERT_NE(mover->get_component<engine::MeshFilter>(), nullptr);
    EXPECT_NE(mover->get_component<engine::MeshFilter>()->shared_mesh(), nullptr);
    ASSERT_NE(mover->get_component_in_children<engine::Camera>(), nullptr);
    // Every lane of the streets has its strip of road.
    int strips = 0;
    // A maker counts only when it has a target filter and that filter holds a mesh, so one that
    // built nothing doesn't add to the total.
    for (auto* m : engine().find_objects_of_type<SplineRoadMaker>())
        if (m->targetMeshFilter && m->targetMeshFilter->shared_mesh()) ++strips;
    EXPECT_GT(strips, 10);
}

TEST_F(DebugOverlaysTest, TheOverlaySceneSnowFallsWhenItsSwitcherTurnsItOn) {
    engine().screen().set_size(1280, 720);
    content::register_content(engine());
    ASSERT_TRUE(engine().scenes().load_scene("TestDebugOverlays"));
    run_frames(2);
    GameObject* effects = GameObject::find("SnowEffects");
    ASSERT_NE(effects, nullptr);
    // The effect is reached through its parent's transform, which returns it although it is
    // switched off by now.
    ASSERT_NE(effects->transform()->find("Blizzard"), nullptr);
    GameObject* blizzard = effects->transform()->find("Blizzard")->game_object();
    EXPECT_FALSE(blizzard->active_self());
    EXPECT_TRUE(engine::gui().has_button("Blizzard"));
    engine::gui().press_button("Blizzard");
    run_frames(2);
    ASSERT_TRUE(blizzard->active_self());
    EXPECT_FALSE(effects->transform()->find("FastSnow")->game_object()->active_self());
    auto* flakes = blizzard->get_component<SnowFlakes>();
    ASSERT_NE(flakes, nullptr);
    // The effect holds one child object for each flake, so the number of children must equal the
    // count set on the component.
    ASSERT_EQ(blizzard->transform()->child_count(), flakes->count);
    auto* flake = blizzard->transform()->get_child(0)->game_object()->get_component<engine::RectTransform>();
    const engine::Vector2 before = flake->anchored_position();
    // One frame is enough: the position was copied before it, and both coordinates must have
    // changed by the time it ends.
    step();
    EXPECT_LT(flake->anchored_position().y, before.y);  // falling
    EXPECT_GT(flake->anchored_position().x, before.x);  // blown sideways
    EXPECT_TRUE(blizzard->get_component<engine::ParticleSystem>()->is_playing());
}

TEST_F(DebugOverlaysTest, TheWeatherButtonsSetTheSkysExposureAndShowTheirSnow) {
    engine().screen().set_size(1280, 720);
    content::register_content(engine());
    ASSERT_TRUE(engine().scenes().load_scene("TestDebugOverlays"));
    run_frames(2);
    auto* weather = engine().find_object_of_type<WeatherCtrl>();
    ASSERT_NE(weather, nullptr);
    const std::shared_ptr<engine::Material> sky = engine::RenderSettings::current().skybox;
    ASSERT_NE(sky, nullptr);
    // Compares pointers, not values: the buttons must write to the very material that the render
    // settings hold, as a copy with equal values would leave the visible sky unchanged.
    EXPECT_EQ(weather->sky, sky) << "the buttons change the sky the scene shows";
    auto* camera = GameObject::find("MainCamera")->get_component<engine::Camera>();
    EXPECT_EQ(camera->clear_flags, engine::CameraClearFlags::Skybox);
    EXPECT_FLOAT_EQ(sky->get_float("_Exposure"), 1.73f);
    GameObject* small = weather->snow1.get();
    GameObject* big = weather->snow2.get();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    // Both snows are off before the first press, so the true values in the table below can come
    // only from the buttons.
    EXPECT_FALSE(small->active_in_hierarchy());
    EXPECT_FALSE(big->active_in_hierarchy());

    // Pressed as a player would, one after the other: each sets its exposure;
    // snow once shown stays, normal weather included.
    struct Case { const char* button; float exposure; bool small, big; };
    // The rows depend on their order, as nothing is reset between them. Normal expects both snows
    // on only because SmallSnow and BigSnow were pressed before it, while the exposure goes from
    // 1.15 to 0.83 and back to the starting 1.73.
    for (const Case c : {Case{"Canvas/SmallSnow", 1.15f, true, false}, Case{"Canvas/BigSnow", 0.83f, true, true},
                         Case{"Canvas/Normal", 1.73f, true, true}}) {
        // No frame runs between the click and the checks, so the button's handler must do its work
        // within the click itself.
        ASSERT_TRUE(engine::UiTestDriver::click(c.button)) << c.button;
        EXPECT_FLOAT_EQ(sky->get_float("_Exposure"), c.exposure) << c.button;
        EXPECT_EQ(small->active_in_hierarchy(), c.small) << c.button;
        EXPECT_EQ(big->active_in_hierarchy(), c.big) << c.button;
    }
    // The snow shows: its flakes stand on screen and fall.
    auto* flakes = big->get_component<SnowFlakes>();
    ASSERT_NE(flakes, nullptr);
    ASSERT_EQ(big->transform()->child_count(), flakes->count);
    auto* flake = big->transform()->get_child(0)->game_object()->get_component<engine::RectTransform>();
    const engine::Vector2 before = flake->anchored_position();
    step();
    EXPECT_LT(flake->anchored_position().y, before.y);
    EXPECT_TRUE(engine::gui().has_button("Blizzard")) << "the snow switcher stays beside them";

    // Leaving the scene gives the next one back the sky it had.
    ASSERT_TRUE(engine().scenes().load_scene("Cover"));
    run_frames(2);
    EXPECT_EQ(engine::RenderSettings::current().skybox, nullptr);
}

} // namespace

#include <algorithm>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/FadeEffect.h"
#include "frame/scenes/LoadingPos.h"
#include "frame/time/TimeManager.h"
#include "tests/frame/scenes/SceneFlowTest.h"

namespace scene_flow {
namespace {

// The screen fader's picture as the last GUI pass drew it (opacity -1 when not drawn).
float drawn_fader_alpha() {
    for (const auto& call : engine::gui().calls())
        if (call.kind == engine::GuiCall::Kind::Texture) return call.color.a;
    return -1;
}

class LoadingChangeTest : public SceneFlowTest, public ::testing::WithParamInterface<float> {};

// The whole change from a press in SceneA to SceneB, with the game paused
// (time scale 0) or running when the button is pressed.
TEST_P(LoadingChangeTest, PressGoesThroughTheLoadingSceneIntoTheTarget) {
    open("SceneA");
    TimeManager::set_scale(GetParam());
    ASSERT_FLOAT_EQ(engine().time().time_scale(), GetParam());
    // A tween of a kept object, running on real time: the fader kills it at full black.
    engine::GameObject* hud = engine::GameObject::create("Hud");
    engine::dont_destroy_on_load(hud);
    float hud_value = 0;
    engine::tween::to<float>([&] { return hud_value; }, [&](float v) { hud_value = v; }, 1.0f, 10.0f)
        .set_update(true)
        .set_ease(engine::tween::Ease::Linear)
        .set_target(hud);

    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Go"));
    const double pressed = now();
    ASSERT_TRUE(engine::GameObject::find("changer"));
    EXPECT_EQ(Loading::loadName, "SceneB");

    // Darkening over 0.5 s of real time, drawn over the whole screen at depth 0.
    step();
    float early = drawn_fader_alpha();
    EXPECT_NEAR(early, 2 * kFrame, 1e-4);
    const auto& call = engine::gui().calls().front();
    EXPECT_EQ(call.rect, (engine::GuiRect{0, 0, 1280, 720}));
    EXPECT_EQ(call.depth, 0);
    EXPECT_EQ(engine::gui().color(), engine::Color::white());

    double loading_at = time_when([&] { return active() == "Loading"; });
    EXPECT_NEAR(loading_at - pressed, 0.5, kFrame * 1.01);
    EXPECT_FLOAT_EQ(drawn_fader_alpha(), 1.0f);
    float hud_at_black = hud_value;
    EXPECT_GT(hud_at_black, 0.0f);

    // The loading scene runs the game clock again; the fader clears over it and goes.
    double cleared_at = time_when([&] { return !engine::GameObject::find("changer"); });
    EXPECT_NEAR(cleared_at - loading_at, 0.5, kFrame * 1.01);
    EXPECT_FLOAT_EQ(engine().time().time_scale(), 1.0f);
    EXPECT_EQ(hud_value, hud_at_black);

    auto* loading = engine::find_object_of_type<Loading>();
    ASSERT_TRUE(loading);
    auto* pos = engine::find_object_of_type<LoadingPos>();
    ASSERT_TRUE(pos && pos->rectpos);
    const float marker_start = pos->rectpos->anchored_position().x;
    EXPECT_FLOAT_EQ(marker_start, pos->MinPos);

    // One second of game time after the loading scene started, the target loads with its progress shown.
    double started_at = time_when([&] { return loading->isStart; });
    EXPECT_NEAR(started_at - loading_at, 1.0 + kFrame, kFrame * 1.01);
    std::vector<float> shown;
    double arrived_at = time_when([&] {
        if (active() == "Loading") shown.push_back(loading->LoadingImage->fill_amount());
        return active() == "SceneB";
    });
    ASSERT_GT(arrived_at, 0);
    EXPECT_TRUE(engine::GameObject::find("In B"));
    EXPECT_FALSE(engine::GameObject::find("changer"));
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The bar rises over the frames of the load (the engine's loads take four frames).
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](float v) { return v > 0; }), 2);
    EXPECT_GT(shown.back(), 0.4f);
    EXPECT_LE(shown.back(), 0.9f);
    EXPECT_EQ(drawn_fader_alpha(), -1.0f);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, LoadingChangeTest, ::testing::Values(0.0f, 1.0f));

TEST_F(SceneFlowTest, SecondRequestChangesTheTargetButNotTheFader) {
    open("SceneA");
    Loading::LoadScene("SceneB", "Loading");
    Loading::LoadScene("SceneC", "Loading");
    EXPECT_EQ(engine::find_objects_of_type<ChangeScene>().size(), 1u);
    run_for(0.25);
    // Half-way to black: a third request changes the target again, the fade goes on unchanged.
    float alpha = engine::find_object_of_type<ChangeScene>()->nowalpha;
    Loading::LoadScene("SceneB", "Loading");
    step();
    EXPECT_EQ(engine::find_objects_of_type<ChangeScene>().size(), 1u);
    EXPECT_NEAR(engine::find_object_of_type<ChangeScene>()->nowalpha, alpha + 2 * kFrame, 1e-4);
    Loading::LoadScene("SceneC", "Loading");
    ASSERT_GT(time_when([&] { return active() == "SceneC"; }), 0);
    EXPECT_FALSE(engine::GameObject::find("In B"));
}

// A target the game does not have (a screen not built yet) must not leave the
// player on the loading screen: the title opens instead, with an error logged once.
TEST_F(SceneFlowTest, ATargetThatIsNotInTheGameLeadsBackToTheTitle) {
    for (float keep : {-1.0f, 0.3f}) {
        timed_keep_time = keep;
        open("SceneA");
        engine().log().clear();
        Loading::LoadScene("NoSuchScene", keep < 0 ? "Loading" : "TimedLoading");
        ASSERT_GT(time_when([&] { return active() == "Cover"; }), 0) << keep;
        int errors = 0;
        for (const auto& entry : engine().log().entries())
            if (entry.text.find("no scene \"NoSuchScene\"; back to the title") != std::string::npos) ++errors;
        EXPECT_EQ(errors, 1) << keep;
    }
}

TEST_F(SceneFlowTest, DirectChangeFadesOnlyOnceAndRunsItsFinishEvent) {
    open("SceneA");
    const double asked = now();
    ChangeScene::StartChange("SceneC", 2);
    ChangeScene* fader = engine::find_object_of_type<ChangeScene>();
    int triggered = 0, finished = 0;
    fader->blackTriggerEvent.add_listener([&] { ++triggered; });
    fader->blackFinishEvent.add_listener([&] { ++finished; });
    ChangeScene::StartChange("SceneB", 2);  // dropped: a change runs
    double black = time_when([&] { return active() == "SceneC"; });
    EXPECT_NEAR(black - asked, 0.5, kFrame * 1.01);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(finished, 0);
    double clear = time_when([&] { return !engine::GameObject::find("changer"); });
    EXPECT_NEAR(clear - black, 0.5, kFrame * 1.01);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(active(), "SceneC");
}

struct TimedCase {
    float keep_time;
    double fade_starts_after;  // seconds of the loading scene before the fade to the target starts
};

class TimedLoadingTest : public SceneFlowTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedLoadingTest, CountsDownThenFadesIntoTheTarget) {
    timed_keep_time = GetParam().keep_time;
    open("SceneA");
    Loading::LoadScene("SceneB", "TimedLoading");
    double loading_at = time_when([&] { return active() == "TimedLoading"; });
    Loading* loading = engine::find_object_of_type<Loading>();
    std::vector<std::pair<double, float>> values;
    double fade_at = time_when([&] {
        if (loading) values.emplace_back(now() - loading_at, loading->value);
        return static_cast<bool>(FadeEffect::single);
    });
    EXPECT_NEAR(fade_at - loading_at, GetParam().fade_starts_after + kFrame, kFrame * 1.01);
    for (auto [t, v] : values) EXPECT_NEAR(v, GetParam().keep_time > 0 ? t / GetParam().keep_time : 0, 0.01) << t;
    EXPECT_EQ(FadeEffect::LastSceneName, "TimedLoading");

    // Black after 0.5 s: the target loads; 0.2 s black, 0.5 s clearing, then the canvas goes.
    double arrived = time_when([&] { return active() == "SceneB"; });
    EXPECT_NEAR(arrived - fade_at, 0.5, kFrame * 1.01);
    FadeEffect* fade = FadeEffect::single.get();
    ASSERT_TRUE(fade);
    run_for(0.2 - kFrame);
    EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
    double gone = time_when([&] { return !FadeEffect::single; });
    EXPECT_NEAR(gone - arrived, 0.7, kFrame * 1.01);
}

INSTANTIATE_TEST_SUITE_P(KeepTime, TimedLoadingTest,
                         ::testing::Values(TimedCase{0.0f, 0.0}, TimedCase{3.0f, 3.0}));

TEST_F(SceneFlowTest, LoadingPosPlacesTheMarkerAndFillsTheBar) {
    open("Loading");
    auto* pos = engine::find_object_of_type<LoadingPos>();
    ASSERT_TRUE(pos);
    const float y = pos->rectpos->anchored_position().y;
    for (float v : {0.0f, 0.25f, 1.0f}) {
        pos->SetPos(v);
        EXPECT_FLOAT_EQ(pos->rectpos->anchored_position().x, pos->MinPos + (pos->MaxPos - pos->MinPos) * v);
        EXPECT_FLOAT_EQ(pos->rectpos->anchored_position().y, y);
        EXPECT_FLOAT_EQ(pos->schledule->fill_amount(), v);
    }
    pos->rectpos = nullptr;
    pos->SetPos(0.5f);  // without a marker only the bar follows
    EXPECT_FLOAT_EQ(pos->schledule->fill_amount(), 0.5f);
}

} // namespace
} // namespace scene_flow

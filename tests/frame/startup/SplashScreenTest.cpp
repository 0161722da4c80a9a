/*
 * Runs a splash screen inside a stepped engine and checks which scene follows it, at what time,
 * and what is written or logged on the way. Each test fills a SplashSetup, which build() turns
 * into a registered splash scene plus empty target scenes. play() then loads that scene, steps
 * frame by frame and returns a Run holding the first moment of each event. Tests that loop over
 * cases restart the engine and clear the store before each one, because a run leaves
 * hasStartUpBefore behind and that key decides whether the next run counts as a first start.
 */
#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/sdk/SDKManager.h"
#include "frame/startup/SplashScreen.h"
#include "frame/time/TimeManager.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "support/EngineTest.h"
#include "support/UnreachablePromotionService.h"

namespace {

// With these defaults the logos take 2.5 s: the first fades in, holds and hides (3 x 0.5 s), while
// the last one has no hide step (2 x 0.5 s). The time windows in the tests rest on that sum.
struct SplashSetup {
    bool list = true;
    bool ad = true;
    std::string first_scene;
    std::string preload;
    int logos = 2;
    float hide = 0.5f;
    bool scale = false;
};

class SplashScreenTest : public testing_support::EngineTest {
protected:
    // What a run showed, frame by frame.
    struct Run {
        std::string scene;                 // the scene that replaced the splash
        // The value -1 means "not seen yet". play() tests for it before storing, so later
        // occurrences never overwrite the first one.
        std::int64_t activation_frame = -1;
        double activation_time = -1;
        std::int64_t logos_done_frame = -1;
        double pref_written_time = -1;
        std::vector<std::string> preloaded;
    };

    // The registration belongs to the current engine, so a test that calls restart_engine() has to
    // repeat it before it plays.
    SplashScreenTest() { content::register_service_templates(engine()); }

    void build(const SplashSetup& s) {
        auto& scenes = engine().scenes();
        // The splash must be registered first, because the tests start it with load_scene(0). The
        // builder captures the setup by value, since it runs only when the scene loads, after
        // build() has returned.
        scenes.add_to_build_list("Splash", [s](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::create("Canvas");
            canvas->add_component<engine::RectTransform>();
            canvas->add_component<engine::Canvas>();
            engine::GameObject* logo = engine::GameObject::create("SplashImage", canvas->transform());
            logo->add_component<engine::RectTransform>();
            auto* image = logo->add_component<engine::Image>();
            logo->transform()->set_local_position(engine::Vector3(0, 20, 0));
            // This object is only the pattern for the logos. The splash shows active clones of it,
            // which logo_copies() finds by their "(Clone)" suffix, and the y of 20 lets a test
            // check that the clones keep its position.
            logo->set_active(false);
            auto* splash = engine::GameObject::create("SplashScreen")->add_component<SplashScreen>();
            splash->splashImage = image;
            splash->showPromotMoreGameList = s.list;
            splash->showSplashLoadingAd = s.ad;
            splash->firstStartUpScene = s.first_scene;
            splash->preloadScene = s.preload;
            // Only the hide time and the scale flag are set, so fade and hold keep the component's
            // own durations.
            for (int i = 0; i < s.logos; ++i) {
                SplashScreen::SplashImage entry;
                entry.hideDuration = s.hide;
                entry.useScale = s.scale;
                splash->splashAnims.push_back(entry);
            }
        });
        // The possible targets need no content, as only their names are compared. They must be
        // listed all the same: a name outside the build list makes the load fail, which the
        // "Missing" test relies on.
        scenes.add_to_build_list("Cover", nullptr);
        scenes.add_to_build_list("FirstRun", nullptr);
        scenes.add_to_build_list("Preload", nullptr);
    }

    // Steps 60 frames per simulated second. The default of 12 s (720 frames) outlasts the 10 s
    // time-out of the promotion list; tests that don't wait for the list pass less.
    Run play(const SplashSetup& s, double seconds = 12.0) {
        build(s);
        Run run;
        auto& scenes = engine().scenes();
        scenes.scene_loaded.add_listener([&run](engine::Scene* scene, engine::LoadSceneMode mode) {
            // An additive load is the preload and leaves the splash in place, so it must not count
            // as the scene change. Loading the splash itself is a single load too and is filtered
            // out by name.
            if (mode == engine::LoadSceneMode::Additive) {
                run.preloaded.push_back(scene->name());
            } else if (scene->name() != "Splash" && run.activation_frame < 0) {
                run.scene = scene->name();
                run.activation_frame = engine::Time::frame_count();
                run.activation_time = engine::Time::realtime_since_startup();
            }
        });
        scenes.load_scene(0);
        int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            step();
            // The splash is gone once the next scene has replaced it, hence the null check.
            // Sampling happens after each step, so the frame stored is the one in which the flag
            // was first visible.
            if (auto* splash = engine::find_object_of_type<SplashScreen>())
                if (splash->hasFinishLogo && run.logos_done_frame < 0) run.logos_done_frame = engine::Time::frame_count();
            if (run.pref_written_time < 0 && engine::prefs().has_key("hasStartUpBefore"))
                run.pref_written_time = engine::Time::realtime_since_startup();
        }
        return run;
    }

    // The splash's own check lines (the promotion client logs its failed requests beside them).
    std::vector<std::string> error_lines() {
        std::vector<std::string> out;
        for (const auto& line : log().lines(engine::LogLevel::Error))
            if (line.find("ShowCheck") != std::string::npos) out.push_back(line);
        return out;
    }
    bool interstitial_asked() { return log().contains("ShowInterstitialAds : "); }
    // The name filter leaves out the inactive pattern image, so the result holds just the logos
    // the splash made.
    std::vector<engine::Image*> logo_copies() {
        std::vector<engine::Image*> out;
        for (auto* image : engine::find_objects_of_type<engine::Image>())
            if (image->game_object()->name() == "SplashImage(Clone)") out.push_back(image);
        return out;
    }
};

// On a first start the list is switched off, and a given first-start scene replaces Cover and
// suppresses the ad. On later starts that scene is ignored, and a wanted list holds the title back
// only if a service is configured. So {later, list, first scene} opens Cover, asks for the ad and
// waits for the list.
TEST_F(SplashScreenTest, StartKindsListAndFirstStartSceneDecideWhatOpensAndWhen) {
    struct Case {
        bool later;
        bool list;
        bool first_scene;
        const char* scene;
        bool asked;
        bool waits_for_list;
        bool service = true;  // a promotion service is configured (it never answers)
    } cases[] = {
        {false, true, false, "Cover", true, false},    {false, true, true, "FirstRun", false, false},
        {false, false, false, "Cover", true, false},   {false, false, true, "FirstRun", false, false},
        {true, true, false, "Cover", true, true},      {true, true, true, "Cover", true, true},
        {true, false, false, "Cover", true, false},    {true, false, true, "Cover", true, false},
        // Without a service no list can come: the title opens with the logos' end.
        {true, true, false, "Cover", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.later ? "later" : "first") + (c.list ? " list" : " no list") +
                     (c.first_scene ? " first-start scene" : "") + (c.service ? "" : " no service"));
        restart_engine();
        // Must come before the preference is set below, or the key that marks a later start would
        // be wiped again.
        store().clear();
        content::register_service_templates(engine());
        if (c.service) testing_support::configure_unreachable_promotion_service();
        if (c.later) engine::prefs().set_int("hasStartUpBefore", 1);
        SplashSetup s;
        s.list = c.list;
        s.first_scene = c.first_scene ? "FirstRun" : "";
        Run run = play(s);

        EXPECT_EQ(run.scene, c.scene);
        EXPECT_EQ(engine::prefs().get_int("hasStartUpBefore"), 1);
        // On later starts the key exists before the run, so its time would say nothing about when
        // the load began.
        if (!c.later) {
            // Written once the load has started (0.1 s after the start with two logos), long before the scene opens.
            EXPECT_GT(run.pref_written_time, 0.1);
            EXPECT_LT(run.pref_written_time, 0.2);
        }
        EXPECT_EQ(interstitial_asked(), c.asked);
        EXPECT_EQ(log().has(engine::LogLevel::Info, "diable showSplashLoadingAd while directly enter FirstRun"),
                  !c.later && c.first_scene);
        // The flag in the log is the effective one: a first start prints False even where the
        // setup asked for the list.
        bool shown = c.later && c.list;
        std::string flag = shown ? "True" : "False";
        EXPECT_EQ(error_lines(), (std::vector<std::string>{"Before ShowCheck, showPromotMoreGameList " + flag,
                                                           "End ShowCheck, showPromotMoreGameList " + flag}));
        if (c.waits_for_list) {
            // The list never becomes ready: the scene opens in the frame its 10 s time-out ends.
            auto* list = Quenvo::PromotMoreGamesList::Instance();
            double end = list->startCheckTime + 10.0;
            EXPECT_GT(run.activation_time, end);
            // Time moves in steps of 1/60 s, so the scene may open up to one frame past the
            // time-out; 1e-6 absorbs rounding.
            EXPECT_LE(run.activation_time, end + 1.0 / 60 + 1e-6);
        } else {
            // One frame after the logos end (allowed at the end of that frame).
            EXPECT_EQ(run.activation_frame, run.logos_done_frame + 1);
            // Logo time with the default setup: 1.5 s for the first logo plus 1.0 s for the last.
            EXPECT_GT(run.activation_time, 2.5);
            EXPECT_LT(run.activation_time, 2.6);
        }
        EXPECT_NE(SDKManager::instance.get(), nullptr);
        EXPECT_FLOAT_EQ(engine().time().time_scale(), 1.0f);
    }
}

// With fewer than two logos the load starts after 1 s, otherwise after 0.1 s. The key is written
// when the load starts, so its time stands in for the delay. Three logos end at 1.5 + 1.5 + 1.0 =
// 4.0 s, just under the 4.1 s limit.
TEST_F(SplashScreenTest, LogoCountSetsTheLoadDelayAndNoLogosStillEnd) {
    struct Case {
        int logos;
        double load_at;
        double opens_before;
    } cases[] = {{0, 1.0, 1.2}, {1, 1.0, 1.2}, {2, 0.1, 2.6}, {3, 0.1, 4.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logos);
        restart_engine();
        store().clear();
        content::register_service_templates(engine());
        SplashSetup s;
        s.logos = c.logos;
        s.ad = false;
        Run run = play(s, 5.0);
        EXPECT_GT(run.pref_written_time, c.load_at);
        EXPECT_LT(run.pref_written_time, c.load_at + 0.1);
        EXPECT_EQ(run.scene, "Cover");
        EXPECT_LT(run.activation_time, c.opens_before);
        EXPECT_FALSE(interstitial_asked());
    }
}

TEST_F(SplashScreenTest, LastLogoKeepsItsShowColourAndScaledLogosGrow) {
    SplashSetup s;
    s.logos = 3;
    s.scale = true;
    s.first_scene = "Missing";  // not in the build list: the splash stays, so its logos can be looked at
    play(s, 5.0);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "SplashScreen could not start loading the next scene"));
    // The key is written only after a load has started, so a failed one leaves the next run a
    // first start.
    EXPECT_FALSE(engine::prefs().has_key("hasStartUpBefore"));
    auto copies = logo_copies();
    ASSERT_EQ(copies.size(), 3u);
    // All but the last logo have gone through their hide step and end fully transparent. The last
    // has none and stays white.
    EXPECT_EQ(copies[0]->color(), engine::Color::clear());
    EXPECT_EQ(copies[1]->color(), engine::Color::clear());
    EXPECT_EQ(copies[2]->color(), engine::Color::white());
    for (auto* copy : copies) {
        EXPECT_NEAR(copy->transform()->local_scale().x, 1.1f, 1e-5f);
        EXPECT_NEAR(copy->transform()->local_position().y, 20.0f, 1e-5f);
        EXPECT_TRUE(copy->game_object()->active_self());
    }
    // The logos run to their end even though no scene could be loaded.
    EXPECT_TRUE(engine::find_object_of_type<SplashScreen>()->hasFinishLogo);
}

TEST_F(SplashScreenTest, LogoWithoutHideTimeHasNoHideStep) {
    SplashSetup s;
    s.hide = 0.0f;
    s.ad = false;
    Run run = play(s, 3.0);
    // Two logos of 0.5 s fade and 0.5 s hold: the logos end after 2 s.
    EXPECT_EQ(run.scene, "Cover");
    EXPECT_GT(run.activation_time, 2.0);
    EXPECT_LT(run.activation_time, 2.1);
}

// The load waits for the preload, yet the logos still decide when the scene opens: the key appears
// at about 2.1 s, before the logos end at 2.5 s.
TEST_F(SplashScreenTest, SlowPreloadDelaysTheLoadOfTheNextScene) {
    SplashSetup s;
    s.preload = "Preload";
    s.ad = false;
    Run run = play(s, 4.0);
    EXPECT_EQ(run.preloaded, std::vector<std::string>{"Preload"});
    // Polled every second until it reached 0.8, then one more second.
    EXPECT_GT(run.pref_written_time, 2.1);
    EXPECT_LT(run.pref_written_time, 2.2);
    EXPECT_EQ(run.scene, "Cover");
    EXPECT_GT(run.activation_time, 2.5);
}

// Uses build() directly because play() offers no point at which to step in. At 0.5 s the load is
// already under way (it starts at 0.1 s) while the logos would last until 2.5 s, so Cover being
// active at 0.7 s shows that the call cut the wait short.
TEST_F(SplashScreenTest, ChangeSceneEndsTheWaitForTheLogos) {
    SplashSetup s;
    s.ad = false;
    build(s);
    engine().scenes().load_scene(0);
    run_for(0.5);
    engine::find_object_of_type<SplashScreen>()->ChangeScene();
    run_for(0.2);
    EXPECT_EQ(engine().scenes().active_scene()->name(), "Cover");
}

} // namespace

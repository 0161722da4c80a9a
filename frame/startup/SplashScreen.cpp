/*
 * Plays the opening logos while the next scene loads, and opens that scene when both are done.
 * start launches the logo sequences and schedules Load_Scene, whose routine then runs beside them.
 * The two sides meet in hasFinishLogo: the end of the logo sequence sets it and LoadScene polls
 * it. The held load sits in async, which LoadScene fills and CheckShowAd can release. The stored
 * first-start key has to be read before LoadScene writes 1 to it, because it picks the scene.
 */
#include "frame/startup/SplashScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeManager.h"
#include "services/promotion/PromotMoreGamesList.h"

// The name passed to invoke in start matches the string "Load_Scene" registered here, so the two
// have to change together.
ENGINE_CLASS(SplashScreen, engine::Behaviour, "SplashScreen") {
    c.field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList);
    c.field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd);
    c.field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay);
    c.field("preloadScene", &SplashScreen::preloadScene);
    c.field("firstStartUpScene", &SplashScreen::firstStartUpScene);
    c.field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore);
    c.field("hasFinishLogo", &SplashScreen::hasFinishLogo);
    c.method("Load_Scene", &SplashScreen::Load_Scene);
    c.method("CheckShowAd", &SplashScreen::CheckShowAd);
    c.method("ChangeScene", &SplashScreen::ChangeScene);
}

namespace tween = engine::tween;

namespace {
// A missing key reads as 0, so a fresh save counts as never started; a stored value other than 1
// counts the same way.
bool started_before(const std::string& key) { return engine::prefs().get_int(key, 0) == 1; }
} // namespace

bool SplashScreen::hasStartUpBefore() const { return started_before(prefsKey_hasStartUpBefore); }
void SplashScreen::set_hasStartUpBefore(bool value) { engine::prefs().set_int(prefsKey_hasStartUpBefore, value ? 1 : 0); }

void SplashScreen::start() {
    // Read before Load_Scene is scheduled, because LoadScene later stores 1 under this key and the
    // first start could no longer be told apart.
    bool later_start = started_before(prefsKey_hasStartUpBefore);
    if (later_start && showPromotMoreGameList) {
        if (auto* list = Quenvo::PromotMoreGamesList::Instance()) list->InitWithCheckTimeout();
    } else if (!later_start && showPromotMoreGameList) {
        // LoadScene tests the same flag again at its end, so clearing it here also sends the first
        // start past the list and straight to the scene.
        showPromotMoreGameList = false;  // never on the very first start
    }
    SDKManager::Instance();
    TimeManager::set_scale(1.0f);
    engine::Ref<SplashScreen> self(this);
    // The sequence may end after this component has gone, so the callback holds a Ref and tests it
    // before setting the flag.
    ShowLogo([self] {
        if (self) self->hasFinishLogo = true;
    });
    // With no logo or one logo the load begins after 1 second, with two or more after 0.1 second,
    // while the logos are still playing.
    invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// The copy is switched on explicitly, so the template image itself may stay inactive in the scene.
engine::GameObject* SplashScreen::CopyObj(engine::GameObject* obj, engine::Transform* parent) {
    engine::GameObject* copy = engine::instantiate(*obj, parent, false);
    copy->set_active(true);
    copy->transform()->set_local_scale(obj->transform()->local_scale());
    copy->transform()->set_local_position(obj->transform()->local_position());
    return copy;
}

// Builds two sequences that run side by side: main chains the colour steps of the logos, scales
// chains the growth of those with useScale. Only main reports completion. With two logos at the
// default times, the first takes 0.5 + 0.5 + 0.5 seconds and the last 0.5 + 0.5, so main ends
// after 2.5 seconds.
void SplashScreen::ShowLogo(std::function<void()> onComplete) {
    hasFinishLogo = false;
    tween::Sequence main = tween::sequence();
    tween::Sequence scales = tween::sequence();
    main.set_target(this);
    scales.set_target(this);
    engine::Image* original = splashImage.get();
    for (std::size_t i = 0; i < splashAnims.size(); ++i) {
        const SplashImage& logo = splashAnims[i];
        if (!original) {
            engine::log_error("SplashScreen has no splash image to show its logos with", this);
            break;
        }
        tween::Sequence sub = tween::sequence();
        // The copies are made before anything plays, so each waits in its initColor, fully
        // transparent by default, until its turn in main.
        engine::GameObject* copy = CopyObj(original->game_object(), original->transform()->parent());
        engine::Image* image = copy->get_component<engine::Image>();
        image->set_sprite(logo.splashSprite);
        image->set_color(logo.initColor);
        tween::Tween show = tween::color(image, logo.showColor, logo.showDuration);
        tween::Tween grow;
        if (logo.useScale)
            grow = tween::scale(copy->transform(), copy->transform()->local_scale() * 1.1f,
                                logo.showDuration + logo.keepDuration + logo.hideDuration);
        sub.append(show).append_interval(logo.keepDuration);
        // The last logo keeps its show colour until the scene changes.
        if (logo.hideDuration > 0 && i + 1 < splashAnims.size())
            sub.append(tween::color(image, logo.hideColor, logo.hideDuration));
        if (logo.useScale) scales.append(grow);
        main.append(sub);
    }
    main.on_complete([onComplete] {
        if (onComplete) onComplete();
    });
    main.play_forward();
    scales.play_forward();
}

void SplashScreen::Load_Scene() { start_routine(LoadScene()); }

engine::Routine SplashScreen::LoadScene() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    // The optional preload is added to the current scene and polled once a second until it reaches
    // 0.8, then given the extra delay. If it cannot start, the routine goes on without it.
    if (!preloadScene.empty()) {
        auto preload = scenes.load_scene_async(preloadScene, engine::LoadSceneMode::Additive);
        if (preload) {
            while (preload->progress() < 0.8f) co_await engine::WaitForSeconds{1.0f};
            co_await engine::WaitForSeconds{additionPreloadSceneDelay};
        }
    }
    // A first-start scene is used only when one is named and the key is not yet 1; otherwise build
    // index 1 is loaded.
    if (firstStartUpScene.empty() || started_before(prefsKey_hasStartUpBefore)) {
        async = scenes.load_scene_async(1);
    } else {
        async = scenes.load_scene_async(firstStartUpScene);
        if (showSplashLoadingAd) {
            showSplashLoadingAd = false;
            engine::log_info("diable showSplashLoadingAd while directly enter " + firstStartUpScene, this);
        }
    }
    if (!async) {
        engine::log_error("SplashScreen could not start loading the next scene", this);
        co_return;
    }
    // The first start is used up as soon as the next scene's load has started.
    engine::prefs().set_int(prefsKey_hasStartUpBefore, 1);
    // Activation is held so that a fast load cannot cut the logos short. The first loop below
    // takes a progress of 0.9 as loaded, since the scene is not yet allowed to open.
    async->set_allow_scene_activation(false);
    while (async->progress() < 0.9f) co_await engine::WaitForEndOfFrame{};
    while (!hasFinishLogo) co_await engine::WaitForEndOfFrame{};
    engine::log_error("Before ShowCheck, showPromotMoreGameList " + engine::text::to_text(showPromotMoreGameList), this);
    if (showPromotMoreGameList) {
        engine::Ref<SplashScreen> self(this);
        // The callback keeps its own share of the operation, so it can still open the scene if
        // this component has gone by then.
        std::shared_ptr<engine::AsyncOperation> op = async;
        auto fail = [self] {
            if (self) self->CheckShowAd();
        };
        if (auto* list = Quenvo::PromotMoreGamesList::Instance())
            list->ShowAndCheckAfterTimeout([op] { op->set_allow_scene_activation(true); }, fail);
        else
            fail();
        engine::log_error("End ShowCheck, showPromotMoreGameList True", this);
        // Leaves here because the list's callbacks now decide when the scene opens; going on would
        // open it at once.
        co_return;
    }
    async->set_allow_scene_activation(true);
    co_await engine::WaitForEndOfFrame{};
    CheckShowAd();
    engine::log_error("End ShowCheck, showPromotMoreGameList False", this);
}

// Also serves as the list's failure path, so it releases the scene before looking at the advert
// flag. On the path without the list the scene is already released and the repeated call sets the
// same value.
void SplashScreen::CheckShowAd() {
    if (async) async->set_allow_scene_activation(true);
    if (!showSplashLoadingAd) return;
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

// Frees only the logo wait in LoadScene; the load must still reach 0.9 before the scene opens.
void SplashScreen::ChangeScene() { hasFinishLogo = true; }

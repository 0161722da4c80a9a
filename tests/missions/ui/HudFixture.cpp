/*
 * Sets up the HUD under a bare canvas for the tests that derive from HudTest and gives them
 * helpers to reach labels, money, adverts and the log. The constructor does the wiring in a fixed
 * order: content first, then canvas, rule, recorder and HUD, and one frame at the end.
 * HudMessageRecorder hears the HUD in two ways, by method name on the rule's object and as an
 * observer of FreashCtrl.
 */
#include "tests/missions/ui/HudFixture.h"

#include "content/Content.h"
#include "content/scenes/IngameHud.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/ui/CarParkUICtrl.h"

namespace hud_tests {

// Calls arrive by these strings, so a method left out here would not be reached by a button's
// message.
ENGINE_CLASS(HudMessageRecorder, engine::Behaviour, "HudMessageRecorder") {
    c.method("ShowPause", &HudMessageRecorder::ShowPause);
    c.method("HidePause", &HudMessageRecorder::HidePause);
    c.method("CameraNextChange", &HudMessageRecorder::CameraNextChange);
    c.method("SkipWalk", &HudMessageRecorder::SkipWalk);
    c.method("ChangeCameraByName", &HudMessageRecorder::ChangeCameraByName);
    c.method("OnReset", &HudMessageRecorder::OnReset);
    c.method("OnMenu", &HudMessageRecorder::OnMenu);
    c.method("OnGarage", &HudMessageRecorder::OnGarage);
    c.method("OnNextLevel", &HudMessageRecorder::OnNextLevel);
    c.method("OnLevelSelect", &HudMessageRecorder::OnLevelSelect);
    c.method("SuccessGetAdditionRewoard", &HudMessageRecorder::SuccessGetAdditionRewoard);
    c.method("FreashCtrl", &HudMessageRecorder::FreashCtrl);
}

HudTest::HudTest() {
    content::register_content(engine());
    Main::Sington()->GetUserData();

    canvas = engine::GameObject::create("Canvas");
    canvas->add_component<engine::RectTransform>();
    canvas->add_component<engine::Canvas>();
    canvas->add_component<engine::GraphicRaycaster>();

    // The rule wakes (it reads the user row) but never starts: no level is built.
    engine::GameObject* ruleObject = engine::GameObject::create("CarParkGameRule");
    // Inactive while it is put together, so that the rule wakes only at set_active(true) below,
    // when it is already disabled, its recorder is listening and the HUD exists.
    ruleObject->set_active(false);
    rule = ruleObject->add_component<CarParkGameRule>();
    rule->set_enabled(false);
    rule->time = 1.0f;
    recorder = ruleObject->add_component<HudMessageRecorder>();
    engine::notifications().add_observer(recorder, "FreashCtrl");
    hud = content::build_ingame_hud(*canvas, *rule);
    ruleObject->set_active(true);
    step();
    // Errors from the set-up itself fall before the mark and are not counted.
    log_mark_ = log().entries().size();
}

int HudTest::Money() const { return Main::Sington()->GetUserData()->money(); }

void HudTest::SetAdvertReady(bool ready) {
    engine::Engine::current().service<engine::AdMediationSdk>().set_rewarded_video_available(ready);
}

void HudTest::WatchVideo() {
    auto& sdk = engine::Engine::current().service<engine::AdMediationSdk>();
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(sdk.showing_rewarded_video()) << "no video was asked for";
    run_for(sdk.reward_time + 0.1);
    EXPECT_FALSE(sdk.showing_rewarded_video());
}

int HudTest::NewErrors() const {
    int n = 0;
    const auto& entries = engine::Engine::current().log().entries();
    for (std::size_t i = log_mark_; i < entries.size(); ++i)
        if (entries[i].level >= engine::LogLevel::Error) ++n;
    return n;
}

engine::GameObject* HudTest::At(const std::string& path) const {
    engine::Transform* t = canvas->transform()->find(path);
    return t ? t->game_object() : nullptr;
}

std::string HudTest::TextAt(const std::string& path) const {
    engine::GameObject* go = At(path);
    // The path goes into the result, so that a failed comparison names what was not found.
    if (!go) return "<no " + path + ">";
    auto* label = go->get_component<engine::Text>();
    return label ? label->text() : "<no label at " + path + ">";
}

} // namespace hud_tests

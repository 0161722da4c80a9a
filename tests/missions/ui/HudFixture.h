#pragma once
// The level's HUD built by the content under a bare canvas, next to a level
// rule that is awake but never started (no level, no vehicle). A recorder on
// the rule's object notes every message the HUD's buttons send to the rule.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/Notification.h"
#include "support/EngineTest.h"

class CarParkGameRule;
class CarParkUICtrl;

namespace hud_tests {

class HudMessageRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(HudMessageRecorder)
public:
    struct Message {
        std::string method;
        const engine::GameObject* argument = nullptr;
    };
    std::vector<Message> messages;
    int freashCtrl = 0;

    void ShowPause() { note("ShowPause"); }
    void HidePause() { note("HidePause"); }
    void CameraNextChange() { note("CameraNextChange"); }
    void SkipWalk() { note("SkipWalk"); }
    void ChangeCameraByName(engine::GameObject* button) { note("ChangeCameraByName", button); }
    void OnReset() { note("OnReset"); }
    void OnMenu() { note("OnMenu"); }
    void OnGarage() { note("OnGarage"); }
    void OnNextLevel() { note("OnNextLevel"); }
    void OnLevelSelect() { note("OnLevelSelect"); }
    void SuccessGetAdditionRewoard(engine::GameObject* button) { note("SuccessGetAdditionRewoard", button); }
    void FreashCtrl(const engine::Notification&) { ++freashCtrl; }

private:
    void note(const char* method, const engine::GameObject* argument = nullptr) {
        messages.push_back({method, argument});
    }
};

class HudTest : public testing_support::EngineTest {
protected:
    HudTest();

    // The money of the user row.
    int Money() const;
    // Makes the rewarded advert ready or not, as the advert SDK would.
    void SetAdvertReady(bool ready);
    // Plays the rewarded video a button asked for to its end, until the SDK has paid it out.
    void WatchVideo();
    // Errors logged since the fixture was set up.
    int NewErrors() const;
    // The text of the label at a path under the canvas ("Win/Reward/Compare/Base/Total").
    std::string TextAt(const std::string& path) const;
    engine::GameObject* At(const std::string& path) const;

    engine::GameObject* canvas = nullptr;
    CarParkGameRule* rule = nullptr;
    CarParkUICtrl* hud = nullptr;
    HudMessageRecorder* recorder = nullptr;

private:
    std::size_t log_mark_ = 0;
};

} // namespace hud_tests

#pragma once
// The screen fader of the object template "changer": a picture drawn over the
// whole screen in the immediate-mode GUI pass, darkening at `addtime` opacity
// per second of real time, then (at full black) killing every running tween,
// loading `loadName` and clearing again over the new scene. The "changer"
// object survives that one load and destroys itself once clear. Time scale and
// pauses do not touch it: with `addtime` 2 each half takes 0.5 s.
//
// While an object named "changer" exists a new StartChange does nothing: the
// first request wins. At full black blackTriggerEvent runs once, right after
// the load is asked for (the switch itself happens at the end of that frame);
// blackFinishEvent runs when the picture has cleared.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Texture2D;
}

class ChangeScene : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeScene)
public:
    ChangeScene() = default;

    std::shared_ptr<engine::Texture2D> image;
    float nowalpha = 0;
    float addtime = 5;
    bool isOut = true;
    std::string loadName;
    double lastTime = 0;
    engine::Event<> blackTriggerEvent;
    engine::Event<> blackFinishEvent;
    bool hasPlayBalckTriggerEvent = false;

    // A fading change into the scene (nothing while a change runs). Without
    // the template "changer" nothing starts (logged).
    static void StartChange(const std::string& scenename, float caddtime = 2);

    void awake() override;
    void update() override;
    void on_gui() override;
};

#pragma once
// The black fade of the object template "FadeCanvas": its full-screen black
// image `fader` fades in over `ftime`, linearly on real time (the time scale
// and pauses do not touch it), and then
//  - DoFade: holds `keeptime`, fades out, sends `mfun` to `mobj` when that
//    object still exists and destroys the canvas; given no object at all, the
//    canvas stays black until its scene goes;
//  - DoChangeScene: loads `SceneName` at full black (the canvas is kept across
//    that load), holds `keeptime`, fades out and destroys the canvas.
// `single` is the running fade; while it lives every new fade is ignored.
//
// The fade is timed by the canvas itself, not by the tween library, so that
// the screen fader's kill of every tween at full black cannot leave a kept
// canvas black for good.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class FadeEffect : public engine::Behaviour {
    ENGINE_COMPONENT(FadeEffect)
public:
    FadeEffect() = default;

    engine::Ref<engine::Image> fader;
    engine::Ref<engine::GameObject> mobj;
    std::string mfun;
    float ftime = 0;
    float keeptime = 0;
    std::string SceneName;
    static engine::Ref<FadeEffect> single;
    static std::string LastSceneName;

    static void DoFade(float ftime, engine::GameObject* messobj = nullptr, const std::string& messfun = "",
                       float keeptime = 0);
    static void DoChangeScene(const std::string& sceneName = "", float ftime = 0.5f, float keeptime = 0.2f);
    // DoChangeScene towards LastSceneName: two calls in a row go back and forth.
    static void BackLastScene(float ftime = 0.5f, float keeptime = 0.2f);

    // The fader's opacity now.
    float alpha() const;
    void update() override;

private:
    enum class Stage { FadingIn, Black, FadingOut, StayBlack, Done };
    // A new canvas from the template with the fade begun, or none (logged).
    static FadeEffect* Begin(float ftime, float keeptime);
    void SetAlpha(float a);
    void AtFullBlack();
    void AtEnd();

    bool changesScene = false;
    bool hasTarget = false;  // DoFade was given an object (it may be gone by the end)
    double startTime = 0;
    Stage stage = Stage::FadingIn;
};

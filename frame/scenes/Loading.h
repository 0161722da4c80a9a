#pragma once
// The loading scene's component. Loading::LoadScene(target, "Loading") is how
// the game changes scenes: it remembers the target (the last call before the
// loading scene reads it wins) and fades into the loading scene through the
// screen fader (one fader at a time). There the component sets the game's
// time scale to 1 and then either
//  - asynchronous mode (isAsync): one second of scaled time later it starts
//    loading the target and shows the load's progress each frame, the engine
//    opening the target once loaded; or
//  - timed mode: it counts keepTime down on scaled time with value rising
//    from 0 to 1, then fades into the target with FadeEffect::DoChangeScene.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AsyncOperation;
class Image;
} // namespace engine

class Loading : public engine::Behaviour {
    ENGINE_COMPONENT(Loading)
public:
    Loading() = default;

    static std::string loadName;
    std::shared_ptr<engine::AsyncOperation> async;
    float value = 0;
    float keepTime = 0;
    bool isAsync = true;
    float totleTime = 0;
    bool isStart = false;
    engine::Ref<engine::Image> LoadingImage;

    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);
    // Starts the asynchronous load of loadName (called by name one second after the start).
    void StartLoadScene();

    void start() override;
    void update() override;
};

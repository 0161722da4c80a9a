#pragma once
// The entry point of the game, on the first scene the engine opens. On every
// start it tells the very first start from later ones, prepares the house
// more-games list on later starts, starts the SDK hub, sets the time scale to
// 1, plays the logos, loads the next scene with its activation held, and lets
// that scene open once the load is ready and the logos have ended: through the
// more-games list when it is enabled, else at once, possibly followed by an
// interstitial. The next scene is build index 1, or on the very first start
// only, a configurable first-start scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"

class SplashScreen : public engine::Behaviour {
    ENGINE_COMPONENT(SplashScreen)
public:
    // One logo: shown by its own copy of the template image.
    struct SplashImage {
        std::shared_ptr<engine::Sprite> splashSprite;
        engine::Color initColor{0, 0, 0, 0};
        engine::Color showColor{1, 1, 1, 1};
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;  // 0 or less: no hide step
        engine::Color hideColor{0, 0, 0, 0};
        bool useScale = false;
    };

    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1.0f;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    engine::Ref<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    std::shared_ptr<engine::AsyncOperation> async;
    bool hasFinishLogo = false;

    bool hasStartUpBefore() const;
    void set_hasStartUpBefore(bool value);
    // Plays the logos in order and calls the action when they have ended.
    void ShowLogo(std::function<void()> onComplete);
    // A copy of the object under the parent, active, with the original's local scale and position.
    static engine::GameObject* CopyObj(engine::GameObject* obj, engine::Transform* parent);
    void Load_Scene();
    engine::Routine LoadScene();
    void CheckShowAd();
    // Ends the wait for the logos early.
    void ChangeScene();

    void start() override;
};

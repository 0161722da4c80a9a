#pragma once
// A scene loader for development and test scenes: drop-down lists of scene
// names (choosing one loads it), loads by name or build index, synchronous or
// asynchronous with a progress bar and a percentage text, reload and quit.
// Every element is optional. Loads are asynchronous exactly when the progress
// root is set; an asynchronous load activates one second of real time after
// it starts. The static functions (above all GetCurrentSceneName) serve the
// whole game.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AsyncOperation;
class Component;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class DropDownItem;
class SceneLoadingList;

class SceneLoading : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoading)
public:
    SceneLoading() = default;

    engine::Ref<engine::Transform> loadingProcessInfoRoot;
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Image> loadingSprite;
    std::shared_ptr<engine::AsyncOperation> loadingAsync;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Ref<DropDownItem>> changeButton;

    // The active scene's name ("" when none).
    static std::string GetCurrentSceneName();
    // Synchronous single-mode loads.
    static void LoadLevel(int index);
    static void LoadLevel(const std::string& name);
    // Asynchronous single-mode loads with activation allowed (none when the scene is unknown).
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int index);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(const std::string& name);
    static void SetFillAmount(engine::Image* image, float value);
    static void FillInfo(engine::Text* text, const std::string& info);

    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }
    // The scene chosen in the drop-down.
    void LoadScene(DropDownItem* item);
    // An empty name loads build index 0.
    void LoadScene(const std::string& sceneName = "");
    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void Reload();
    void QuitGame();
    // Sets the object's own active state only when it exists and differs.
    void SetActive(engine::GameObject* target, bool flag);
    void SetActive(engine::Component* target, bool flag);

    void start() override;
    void update() override;

private:
    void HoldThenAllow(std::shared_ptr<engine::AsyncOperation> op);
};

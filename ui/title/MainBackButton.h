#pragma once
// The on-screen back button. A click steps back after actionDelayTime seconds
// of real time: cached widgets come back, else the top widget pops, else the
// scene goes back to backSceneName through the loading scene. Two steps less
// than clickMinInterval seconds of real time apart: the later is dropped.
// With checkifNeedItem the button hides (scale 0) while no step is possible,
// and conflitItems show exactly while it is hidden.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Component;
class GameObject;
} // namespace engine

class MainBackButton : public engine::Behaviour {
    ENGINE_COMPONENT(MainBackButton)
public:
    MainBackButton() = default;

    engine::Ref<engine::Button> backButton;
    float actionDelayTime = 0.3f;
    std::string backSceneName;
    float clickMinInterval = 1;
    float lastClickTime = -1;
    bool checkifNeedItem = false;
    std::vector<engine::Ref<engine::GameObject>> conflitItems;

    void OnBackClickWithDelay();
    void OnBackClick();
    static bool OnBackAction(engine::Component* aSender, const std::string& backSceneName = "");
    static bool NeedBackButton(const std::string& backSceneName);

    void start() override;
    void update() override;
    void on_destroy() override;

private:
    engine::Event<>::Id click_id_ = 0;
    bool listening_ = false;
};

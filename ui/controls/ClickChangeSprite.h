#pragma once
// Swaps a button's image between an active and an inactive sprite, each shown
// at its native size.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

class ClickChangeSprite : public engine::Behaviour {
    ENGINE_COMPONENT(ClickChangeSprite)
public:
    // Both taken from the own object when the component is created.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> _iamge;
    bool isActivate = false;
    std::shared_ptr<engine::Sprite> ActivateSprite;
    std::shared_ptr<engine::Sprite> NoActivateSprite;
    // Kept with the button; nothing reads it.
    std::string ButtonName;

    void ChangeState(bool bol);
    // Show a sprite without changing isActivate.
    void ActivateState();
    void NoActivateState();

    void awake() override;

private:
    void show(const std::shared_ptr<engine::Sprite>& sprite);
};

#pragma once
// The look of a tab or widget button in three states: chosen (selectedObj
// shown), not chosen (unSelectedObj shown) and not chosen with its red point
// lit. The red point's object being active is its light; its image is hidden
// while the button is chosen.

#include <initializer_list>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
} // namespace engine

class ThreeStateButton : public engine::Behaviour {
    ENGINE_COMPONENT(ThreeStateButton)
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> redPoint;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> unSelectedObj;
    bool choosed = false;

    void SetChoosed(bool setChoosed = true);
    // Sets the red point's object active or inactive.
    void SetResPoint(bool setEnable);
    // Lights the red point (its object active), touching it only when it differs.
    void SetLight(bool isLight = true);

    // The same for every present button of a list or of the arguments, in order.
    static void SetChoosed(const std::vector<engine::Ref<ThreeStateButton>>& list, bool setChoosed = true);
    static void SetChoosed(bool flag, std::initializer_list<ThreeStateButton*> array);
    static void SetResPoint(const std::vector<engine::Ref<ThreeStateButton>>& list, bool setEnable);
    static void SetLight(const std::vector<engine::Ref<ThreeStateButton>>& list, bool isLight = true);
    static void SetLight(bool flag, std::initializer_list<ThreeStateButton*> array);
};

#pragma once
// One vehicle of the older vehicle strip: its picture, its lock, and a mark
// while chosen. A tap shows the vehicle in the garage (a locked one shakes).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}
class CarData;
class Garage;

class CarPreviewButton : public engine::Behaviour {
    ENGINE_COMPONENT(CarPreviewButton)
public:
    engine::Ref<engine::Image> carView;
    engine::Ref<engine::GameObject> lockObj;
    std::shared_ptr<CarData> data;
    engine::Ref<engine::Button> clickButton;
    engine::Ref<Garage> garage;
    int number = 0;
    engine::Ref<engine::Image> choosedImage;

    void start() override;
    void on_destroy() override;
    void LoadData(const std::shared_ptr<CarData>& row);
    void OnClick();
    void SetUnChoosed();
};

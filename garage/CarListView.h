#pragma once
// The older vehicle strip: one preview button per vehicle of `cars` on a
// paged drag strip; the page the strip ends on becomes the garage's vehicle.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

namespace engine {
class GameObject;
}
class CarButtonDrag;
class CarData;
class Garage;
class LevelListMaker;

class CarListView : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(CarListView)
public:
    CarListView() = default;
    CarListView(const CarListView&) = default;

    std::vector<std::shared_ptr<CarData>> cars;
    engine::Ref<LevelListMaker> carButtonsMaker;
    engine::Ref<CarButtonDrag> carButtonDrag;
    std::vector<engine::Ref<engine::GameObject>> ButtonList;
    engine::Ref<Garage> garage;

    // Replaces the widget base's start-up: builds the buttons.
    void awake() override {}
    void start() override;
    void on_destroy() override;
    void FreshButtonState();
    void DragEnd(int number);
};

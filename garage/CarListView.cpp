/*
 * Fills the strip with preview buttons and passes the page a drag ends on to the garage. Buttons
 * and vehicles are paired by index, both in start and in each later "FreshButtonState" reload, so
 * `cars` has to be filled before start and keep its order afterwards.
 */
#include "garage/CarListView.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "frame/data/CarData.h"
#include "garage/CarButtonDrag.h"
#include "garage/CarPreviewButton.h"
#include "garage/Garage.h"
#include "missions/selection/LevelListMaker.h"
#include "ui/animation/UnlockAnimate.h"

ENGINE_CLASS(CarListView, Orvane::Widget::Widget, "CarListView") {
    c.method("FreshButtonState", &CarListView::FreshButtonState);
    c.method("DragEnd", &CarListView::DragEnd);
}

void CarListView::start() {
    if (carButtonsMaker) ButtonList = carButtonsMaker->MakeList(static_cast<int>(cars.size()));
    // Both sizes bound the loop because ButtonList may be shorter or longer than `cars`; null
    // entries and objects without a CarPreviewButton are passed over.
    for (std::size_t i = 0; i < ButtonList.size() && i < cars.size(); ++i)
        if (ButtonList[i])
            if (auto* button = ButtonList[i]->get_component<CarPreviewButton>()) {
                button->number = static_cast<int>(i);
                button->LoadData(cars[i]);
            }
    garage = engine::find_object_of_type<Garage>();
    if (carButtonDrag) carButtonDrag->maxPage = static_cast<int>(cars.size());
    engine::notifications().add_observer(this, "FreshButtonState");
}

void CarListView::on_destroy() {
    engine::notifications().remove_observer(this);
    DestroyWidget();
}

void CarListView::FreshButtonState() {
    for (std::size_t i = 0; i < ButtonList.size() && i < cars.size(); ++i)
        if (ButtonList[i])
            if (auto* button = ButtonList[i]->get_component<CarPreviewButton>()) button->LoadData(cars[i]);
}

void CarListView::DragEnd(int number) {
    engine::AudioManager::play_sound("Menu_Click01");
    if (garage) garage->nowCar = number;
    // With 5 vehicles, pages 0 to 4 pass and page 5 stops at the range test before `cars` is
    // indexed. Only a locked vehicle sets off the shake.
    if (number >= 0 && number < static_cast<int>(cars.size()) && cars[number] && !cars[number]->isunlock())
        if (auto* shake = engine::find_object_of_type<UnlockAnimate>()) shake->shake();
}

/*
 * Looks at the vehicle numbered nowCarNumber in every update and, once it is owned, switches its
 * buy button off. Because it polls, a purchase made anywhere takes effect here without a
 * notification.
 */
#include "garage/CheckCarBuyWithCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "frame/data/CarData.h"
#include "garage/Garage.h"

ENGINE_CLASS(CheckCarBuyWithCoin, engine::Behaviour, "CheckCarBuyWithCoin") {
    c.field("nowCarNumber", &CheckCarBuyWithCoin::nowCarNumber);
}

void CheckCarBuyWithCoin::start() { button = game_object(); }

void CheckCarBuyWithCoin::update() {
    Garage* garage = Garage::_instance.get();
    // With no garage yet, or a number outside its list, the test is simply made again next frame.
    if (!garage || !button || nowCarNumber < 0 || nowCarNumber >= static_cast<int>(garage->cars.size())) return;
    const auto& car = garage->cars[static_cast<std::size_t>(nowCarNumber)];
    if (!car || !car->isunlock()) return;
    if (auto* b = button->get_component<engine::Button>()) b->set_enabled(false);
    if (engine::Transform* child = button->transform()->find("BuyButton")) child->game_object()->set_active(false);
}

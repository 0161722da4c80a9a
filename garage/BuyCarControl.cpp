/*
 * Feeds the looping list from the garage's own vehicle rows; without a garage the list is simply
 * empty.
 */
#include "garage/BuyCarControl.h"

#include "garage/Garage.h"

ENGINE_CLASS(BuyCarControl, engine::Behaviour, "BuyCarControl") {
    c.method("FreshView", &BuyCarControl::FreshView);
    c.method("JumpTo", &BuyCarControl::JumpTo);
}

std::vector<std::shared_ptr<CarData>> BuyCarControl::targetList() const {
    return garage ? garage->cars : std::vector<std::shared_ptr<CarData>>{};
}

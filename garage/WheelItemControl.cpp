/*
 * Supplies the common item control with the shown car's wheel list, or an empty list without a
 * car.
 */
#include "garage/WheelItemControl.h"

#include "frame/data/CarData.h"
#include "garage/Garage.h"

ENGINE_CLASS(WheelItemControl, CarItemsControlBase, "WheelItemControl") {}

std::vector<std::shared_ptr<ItemData>> WheelItemControl::targetList() const {
    auto car = garage ? garage->GetNowCar() : nullptr;
    return car ? car->wheel_list() : std::vector<std::shared_ptr<ItemData>>{};
}

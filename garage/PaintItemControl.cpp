/*
 * Gives the base item control the current vehicle's paints, or an empty list without a garage or
 * car.
 */
#include "garage/PaintItemControl.h"

#include "frame/data/CarData.h"
#include "garage/Garage.h"

ENGINE_CLASS(PaintItemControl, CarItemsControlBase, "PaintItemControl") {}

std::vector<std::shared_ptr<ItemData>> PaintItemControl::targetList() const {
    auto car = garage ? garage->GetNowCar() : nullptr;
    return car ? car->paint_list() : std::vector<std::shared_ptr<ItemData>>{};
}

#pragma once
// The wheels of the vehicle the garage shows.

#include "garage/CarItemsControlBase.h"

class WheelItemControl : public CarItemsControlBase {
    ENGINE_COMPONENT(WheelItemControl)
public:
    std::vector<std::shared_ptr<ItemData>> targetList() const override;
};

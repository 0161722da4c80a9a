#pragma once
// The paints of the vehicle the garage shows.

#include "garage/CarItemsControlBase.h"

class PaintItemControl : public CarItemsControlBase {
    ENGINE_COMPONENT(PaintItemControl)
public:
    std::vector<std::shared_ptr<ItemData>> targetList() const override;
};

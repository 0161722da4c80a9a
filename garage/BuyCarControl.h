#pragma once
// The garage's looping list of every vehicle; its drag end shows the vehicle
// at the centre (Garage::BuyCarDragEnd).

#include "frame/data/CarData.h"
#include "garage/BuyCarItemView.h"
#include "garage/ScrollerControlBase.h"

class BuyCarControl : public ScrollerControlBase<CarData, BuyCarItemView> {
    ENGINE_COMPONENT(BuyCarControl)
public:
    std::vector<std::shared_ptr<CarData>> targetList() const override;
};

#pragma once
// A cell of the garage's vehicle list: the vehicle's icon and a lock mark
// while it is not owned. A tap slides it to the centre, which shows it.

#include "frame/data/CarData.h"
#include "garage/ScrollerElementViewBase.h"

class BuyCarItemView : public ScrollerElementViewBase<CarData> {
    ENGINE_COMPONENT(BuyCarItemView)
public:
    void OnClick() override { OnClick_Jump(); }
};

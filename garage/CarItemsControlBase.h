#pragma once
// The looping list of one kind of item (paints or wheels) of the vehicle the
// garage shows; the items come from the subclass.

#include "frame/data/ItemData.h"
#include "garage/CarItemsView.h"
#include "garage/ScrollerControlBase.h"

class CarItemsControlBase : public ScrollerControlBase<ItemData, CarItemsView> {
    ENGINE_COMPONENT(CarItemsControlBase)
};

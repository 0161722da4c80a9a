/*
 * Registers the list's refresh, jump and load methods so that they can be reached by name.
 */
#include "garage/CarItemsControlBase.h"

#include "garage/Garage.h"

ENGINE_CLASS(CarItemsControlBase, engine::Behaviour, "CarItemsControlBase") {
    c.method("FreshView", &CarItemsControlBase::FreshView);
    c.method("JumpTo", &CarItemsControlBase::JumpTo);
    c.method("LoadData", &CarItemsControlBase::LoadData);
}

/*
 * Adds one registered value to those of the boarding stop, after the inherited ones, and exposes
 * it as a field.
 */
#include "vehicle/passengers/GetOnAndOffBusNode.h"

#include "engine/core/ClassInfo.h"

ENGINE_CLASS(GetOnAndOffBusNode, GetOnBusNode, "GetOnAndOffBusNode") {
    c.field("getOffPeopleNumber", &GetOnAndOffBusNode::getOffPeopleNumber);
}

void GetOnAndOffBusNode::GetExData() {
    GetOnBusNode::GetExData();
    RegisterValue(getOffPeopleNumber, "getOffPeopleNumber");
}

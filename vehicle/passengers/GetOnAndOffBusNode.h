#pragma once
// A boarding stop at which getOffPeopleNumber passengers alight before the
// waiting ones board, in one walk.

#include <cstdint>
#include <vector>

#include "vehicle/passengers/GetOnBusNode.h"

class GetOnAndOffBusNode : public GetOnBusNode {
    ENGINE_COMPONENT(GetOnAndOffBusNode)
public:
    GetOnAndOffBusNode() = default;

    std::int32_t getOffPeopleNumber = 1;
    std::vector<engine::Ref<DancePeople>> getOutList;

    // The boarding entries, then getOffPeopleNumber.
    void GetExData() override;
};

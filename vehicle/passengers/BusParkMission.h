#pragma once
// The older stop: a group of passengers of which 3 or 4 are taken away when
// it starts; once none of the rest is active any more (while detect is on)
// the stop removes itself, hides the door panel ("OpenBusDoor2") and posts
// "BusPeopleGoInOver".

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BusRoadInfo;
class DancePeople;

class BusParkMission : public engine::Behaviour {
    ENGINE_COMPONENT(BusParkMission)
public:
    BusParkMission() = default;

    std::vector<engine::Ref<DancePeople>> list;
    engine::Ref<BusRoadInfo> info;
    std::int32_t nowindex = 0;
    bool detect = false;

    void start() override;
    void update() override;
    void ParkOK() {}
    void NextPeople() {}
};

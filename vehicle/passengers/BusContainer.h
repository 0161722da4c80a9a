#pragma once
// The level scene's holder of the passenger template loader that the
// boarding stops use. One per scene.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class DancePeople;
class PeopleTemplateLoader;

class BusContainer : public engine::Behaviour {
    ENGINE_COMPONENT(BusContainer)
public:
    BusContainer() = default;

    engine::Ref<PeopleTemplateLoader> peopleTemplateLoader;
    static engine::Ref<BusContainer> sington;
    std::vector<engine::Ref<DancePeople>> inbusPersons;

    void awake() override;
    // The live one; else a new "BusContainerSington" (without a loader).
    static BusContainer* GetSington();
    // Removes and returns a random entry; none for an empty list.
    DancePeople* GetRandomInBusPerson();
};

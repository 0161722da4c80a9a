#pragma once
// A demo of the component search by class name: on start it looks up, under
// its own object, the first component and all components of a named type.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class DemoScript1 : public engine::Behaviour {
    ENGINE_COMPONENT(DemoScript1)
public:
    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<engine::Ref<engine::Component>> list;
    engine::Ref<engine::Component> current;

    void GetComponentList();
    void start() override { GetComponentList(); }
};

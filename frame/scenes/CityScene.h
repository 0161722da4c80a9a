#pragma once
// The city: the scene "CityScene", loaded additively on top of the open scene
// at most once per run. Its CityScene component keeps the listed objects
// across later scene loads (each listed object's whole root hierarchy is
// kept: the engine keeps roots). `hasLoad` is never cleared, so the city does
// not come back in the same run even after its kept objects are gone.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CityScene : public engine::Behaviour {
    ENGINE_COMPONENT(CityScene)
public:
    CityScene() = default;

    std::vector<engine::Ref<engine::GameObject>> citySceneObjectList;
    static bool hasLoad;

    // Loads the city additively unless it has been loaded (or is loading) in this run.
    static void CityCheck();

    void start() override;
};

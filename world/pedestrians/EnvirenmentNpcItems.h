#pragma once
// A group of scenery objects and pedestrians shown and hidden together by the
// scene's EnvirenmentNpcManager, by the horizontal distance of its pivot to
// the camera. A hidden pedestrian keeps its state: shown again, it goes on in
// the pose (and the place) it was hidden in.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnvirenmentNpcItems : public engine::Behaviour {
    ENGINE_COMPONENT(EnvirenmentNpcItems)
public:
    EnvirenmentNpcItems() = default;

    // The point whose distance decides; the own transform when empty.
    engine::Ref<engine::Transform> pivot;
    std::vector<engine::Ref<engine::GameObject>> items;
    bool isAddToMangaer = true;

    void start() override;
    // Registers with the scene's manager when there is one.
    void AddToItemsManager();
    // Authoring reset: the own transform as pivot, the own object in items.
    void Reset();
};

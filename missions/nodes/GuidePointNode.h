#pragma once
// A waypoint step: while it runs its marker `view` shows and the node stands
// in the level's target list (the secondary one when isOther); it completes
// when the vehicle's contact box ("ParkCube") drives into its trigger volume,
// paying a GuideNodeReward on the same object first, if there is one. A
// secondary waypoint of its template shows a red marker, in the world and on
// the minimap, from creation (the level's own isOther, applied later, only
// changes the list it joins).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "missions/nodes/MissionNode.h"

namespace engine {
class Collider;
}

class GuidePointNode : public MissionNode {
    ENGINE_COMPONENT(GuidePointNode)
public:
    GuidePointNode() = default;

    // The visible waypoint marker.
    engine::Ref<engine::GameObject> view;
    bool isOther = false;

    void awake() override;
    // The base entries, then isOther.
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void on_trigger_enter(engine::Collider* other) override;
};

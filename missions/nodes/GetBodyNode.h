#pragma once
// A trailer pick-up step: while it runs its bay shows and the node stands in
// the level's target list (the secondary one when isOther); it completes once
// the vehicle has parked in the bay, whose "ParkOK" receiver couples the body
// to the vehicle. With autoConnect the body is coupled as the step starts,
// without a visit to the bay. Completing plays "BodyConnect" and moves the
// rear view further back, for the longer vehicle.

#include "engine/core/Ref.h"
#include "missions/nodes/MissionNode.h"

class ParkArea;

class GetBodyNode : public MissionNode {
    ENGINE_COMPONENT(GetBodyNode)
public:
    GetBodyNode() = default;

    engine::Ref<ParkArea> parkAre;
    bool autoConnect = false;
    bool isOther = false;

    // A secondary bay of its template shows red on the minimap.
    void awake() override;
    // The base entries, then autoConnect, isOther.
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void update() override;
};

#pragma once
// A trailer drop-off step: while it runs its bay shows and the node stands in
// the level's target list (the secondary one when isOther); once the vehicle
// has parked in the bay the step completes and the body the vehicle pulls
// (its Quildo's nowConnetBody) is let go where it stands: its joint loses the
// vehicle and its rigid body turns kinematic. Completing plays "BodyConnect"
// and brings the cameras back to the near rear view.

#include "engine/core/Ref.h"
#include "missions/nodes/MissionNode.h"

class ParkArea;

class UnlockBodyNode : public MissionNode {
    ENGINE_COMPONENT(UnlockBodyNode)
public:
    UnlockBodyNode() = default;

    engine::Ref<ParkArea> parckAre;
    bool isOther = false;

    // A secondary bay of its template shows red on the minimap.
    void awake() override;
    // The base entries, then isOther.
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void update() override;

private:
    // Uncouples the body of the vehicle standing in the bay; false when none is coupled.
    bool ReleaseBody();
};

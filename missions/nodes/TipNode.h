#pragma once
// Shows a tip delayTime seconds of game time after it starts and completes on
// the first tap (or press of the back key) made at least one second of real time after the tip appeared.
// The tip is lifted out of the node to the top of the scene while it shows and
// put back under the node when the node completes; the game time stands
// still (time scale 0) from the tip showing until then, and runs at 1 after. delayTime and tip come from
// the node's template, not from the level's extra data.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "missions/nodes/MissionNode.h"

class TipNode : public MissionNode {
    ENGINE_COMPONENT(TipNode)
public:
    TipNode() = default;

    bool readOver = false;
    float delayTime = 1.0f;
    engine::Ref<engine::GameObject> tip;

    void update() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    // Delayed step: shows the tip.
    void ShowTip();
    // Taps complete the node from now on.
    void ReadOver();

private:
    engine::Routine UnlockTaps();
};

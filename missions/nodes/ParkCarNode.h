#pragma once
// A parking step: switches its bay on when it starts (the bay becomes a main
// target of the mission arrow, or another, red target when isOther), and
// completes as soon as the bay has succeeded. The bar flags choose the
// progress bar the bay shows ("LoadBar/EatInfo" ... "LoadBar/HospitalInfo",
// the last flag set wins; none keeps the bay's own), and keepTime becomes the
// bay's hold time.

#include <string>

#include "engine/core/Ref.h"
#include "missions/nodes/MissionNode.h"

class ParkArea;

class ParkCarNode : public MissionNode {
    ENGINE_COMPONENT(ParkCarNode)
public:
    ParkCarNode() = default;

    engine::Ref<ParkArea> parckAre;
    std::string parkInfoBar;
    bool eat = false;
    bool package = false;
    bool gas = false;
    bool rest = false;
    bool police = false;
    bool hosiptal = false;
    float keepTime = 1.0f;
    bool isOther = false;

    // A secondary bay of its template shows red on the minimap.
    void awake() override;
    void update() override;

    // The base entries, then parkInfoBar, eat, package, gas, rest, police, hosiptal, keepTime.
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};

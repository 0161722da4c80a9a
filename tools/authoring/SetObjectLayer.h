#pragma once
// Puts its object (and, by default, all its descendants) on a named layer
// when the object is created, or when it first starts.

#include <string>

#include "engine/core/Behaviour.h"

class SetObjectLayer : public engine::Behaviour {
    ENGINE_COMPONENT(SetObjectLayer)
public:
    SetObjectLayer() = default;

    std::string targetlayerName = "Ground";
    bool includeChildren = true;
    bool initInAwake = true;

    void awake() override { if (initInAwake) SetToTargetLayer(); }
    void start() override { if (!initInAwake) SetToTargetLayer(); }
    // An unknown layer name is logged and changes nothing.
    void SetToTargetLayer();
};

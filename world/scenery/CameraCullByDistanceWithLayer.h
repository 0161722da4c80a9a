#pragma once
// Per-layer view distances of a camera (small props vanish sooner than
// buildings); an entry of 0 means the camera's far clip distance.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

class CameraCullByDistanceWithLayer : public engine::Behaviour {
    ENGINE_COMPONENT(CameraCullByDistanceWithLayer)
public:
    CameraCullByDistanceWithLayer() = default;

    std::array<std::string, 32> layerName{};
    std::array<float, 32> cullDistance{};

    void start() override { SetLayerDistance(); }
    void SetLayerDistance();
    void DefaultData();
    void FreashData();
};

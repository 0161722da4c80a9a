#pragma once
// A skybox of the day and the hours it shows: from start to end, both
// included, with the key hour it was recorded at.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

class SkyBoxData {
public:
    SkyBoxData() = default;
    SkyBoxData(std::shared_ptr<engine::Material> material, float t);

    std::string name;
    std::shared_ptr<engine::Material> skyBoxMaterial;
    engine::Vector3 timeRange{0, 12, 24};  // start hour, key hour, end hour

    bool InTimeRange(float t) const { return timeRange.x <= t && t <= timeRange.z; }
};

/*
 * Builds a skybox entry that spans the whole day.
 */
#include "world/daytime/SkyBoxData.h"

// The name is read before the material is moved away because it is declared first.
SkyBoxData::SkyBoxData(std::shared_ptr<engine::Material> material, float t)
    : name(material ? material->name() : std::string()), skyBoxMaterial(std::move(material)), timeRange(0, t, 24) {}

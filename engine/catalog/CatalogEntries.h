#pragma once
// The small records of the project catalogues (game code names scenes,
// layers, sorting layers and input axes through typed constants built from
// them): plain immutable values.

#include <string>

namespace engine::catalog {

struct SceneEntry {
    std::string name;
    int index = 0;  // the scene's place in the build list
};

struct LayerEntry {
    std::string name;
    int index = 0;
    int mask() const { return static_cast<int>(1u << (static_cast<unsigned>(index) % 32u)); }
};

struct SortingLayerEntry {
    std::string name;
    int id = 0;
};

struct InputAxisEntry {
    std::string name;
};

} // namespace engine::catalog

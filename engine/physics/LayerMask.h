#pragma once
// The 32 object layers: names by index (a per-engine table the content fills),
// and masks of layers. Indices 0 "Default", 1 "TransparentFX", 2 "Ignore
// Raycast", 4 "Water" and 5 "UI" are named from the start; the others are
// empty until the content names them.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// A set of layers, one bit per layer index.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    // The layer's index, or -1 for a name no layer has.
    static int name_to_layer(std::string_view name);
    // The layer's name ("" for an unnamed layer or an index out of range).
    static std::string layer_to_name(int layer);
    // The mask of the named layers (unknown names add nothing).
    static int get_mask(std::initializer_list<std::string_view> names);
    // Names a layer (content set-up); an index outside 0..31 is logged and ignored.
    static void set_layer_name(int layer, std::string name);
};

// The per-engine table behind LayerMask.
class LayerTable : public Service {
public:
    explicit LayerTable(Engine& engine);
    const std::string& name(int layer) const;
    int index(std::string_view name) const;
    void set_name(int layer, std::string name);

private:
    std::array<std::string, 32> names_;
};

} // namespace engine

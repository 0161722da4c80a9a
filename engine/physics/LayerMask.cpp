/*
 * Maps layer names to indices 0 to 31 and builds bit masks from them. The static LayerMask calls
 * look up the current engine's table each time, so names belong to one engine.
 */
#include "engine/physics/LayerMask.h"

namespace engine {

LayerTable::LayerTable(Engine&) {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

const std::string& LayerTable::name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : none;
}

int LayerTable::index(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    // When two layers share a name, the loop above has returned the lower index.
    return -1;
}

void LayerTable::set_name(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        log_error("A layer must be between 0 and 31: " + std::to_string(layer));
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::name_to_layer(std::string_view name) { return Engine::current().service<LayerTable>().index(name); }

std::string LayerMask::layer_to_name(int layer) { return Engine::current().service<LayerTable>().name(layer); }

int LayerMask::get_mask(std::initializer_list<std::string_view> names) {
    auto& table = Engine::current().service<LayerTable>();
    int mask = 0;
    for (auto n : names) {
        int i = table.index(n);
        // "Water" is index 4 and adds 16; with "UI" (32) the mask is 48.
        if (i >= 0) mask |= 1 << i;
    }
    return mask;
}

void LayerMask::set_layer_name(int layer, std::string name) {
    Engine::current().service<LayerTable>().set_name(layer, std::move(name));
}

} // namespace engine

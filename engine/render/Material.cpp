/*
 * Keeps a material's properties in one map per value type, keyed by property name. Every getter
 * and setter goes through the same two helpers, so they differ only in the map they use and in the
 * fallback for a name never set. Reading never adds an entry.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Table, class T>
T lookup(const Table& table, std::string_view key, T fallback) {
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
}
// A string is built for the key only when the name is new.
template <class Table, class T>
void store(Table& table, std::string_view key, T value) {
    auto it = table.find(key);
    if (it == table.end()) table.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}
} // namespace

Material::Material(std::string name, std::string shader) : Asset(std::move(name)), shader_(std::move(shader)) {
    // Without this entry the main colour would read as the clear fallback, and has_color would
    // deny it.
    colors_.emplace(kMainColor, Color::white());
}

Color Material::get_color(std::string_view p) const { return lookup(colors_, p, Color::clear()); }
void Material::set_color(std::string_view p, const Color& c) { store(colors_, p, c); }

float Material::get_float(std::string_view p) const { return lookup(floats_, p, 0.0f); }
void Material::set_float(std::string_view p, float v) { store(floats_, p, v); }

std::shared_ptr<Texture2D> Material::get_texture(std::string_view p) const {
    return lookup(textures_, p, std::shared_ptr<Texture2D>());
}
// A null pointer is stored like any other and reads the same as a texture never set.
void Material::set_texture(std::string_view p, std::shared_ptr<Texture2D> t) { store(textures_, p, std::move(t)); }

std::shared_ptr<Cubemap> Material::get_cubemap(std::string_view p) const {
    return lookup(cubemaps_, p, std::shared_ptr<Cubemap>());
}
void Material::set_cubemap(std::string_view p, std::shared_ptr<Cubemap> c) { store(cubemaps_, p, std::move(c)); }

Vector2 Material::get_texture_offset(std::string_view p) const { return lookup(offsets_, p, Vector2(0, 0)); }
void Material::set_texture_offset(std::string_view p, Vector2 v) { store(offsets_, p, v); }
Vector2 Material::get_texture_scale(std::string_view p) const { return lookup(scales_, p, Vector2(1, 1)); }
void Material::set_texture_scale(std::string_view p, Vector2 v) { store(scales_, p, v); }

} // namespace engine

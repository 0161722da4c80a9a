#pragma once
// A material: a name, a shader name and property values by name (colours,
// floats, textures with their offset and scale). Headless nothing is drawn;
// every value set can be read back. The main colour is "_Color" (white when
// the material is made), the main texture "_MainTex". A property never set
// reads as clear black (colours), 0 (floats), none (textures), offset (0, 0)
// and scale (1, 1).
//
// Materials are shared by pointer; a renderer's material() makes a copy of
// its own (see Renderer).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Asset.h"

namespace engine {

class Material : public Asset {
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string name, std::string shader = "Standard");
    // A copy of every value (textures shared), under the same name.
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& shader() const { return shader_; }
    void set_shader(std::string shader) { shader_ = std::move(shader); }

    Color color() const { return get_color(kMainColor); }
    void set_color(const Color& c) { set_color(kMainColor, c); }
    Color get_color(std::string_view property) const;
    void set_color(std::string_view property, const Color& c);
    bool has_color(std::string_view property) const { return colors_.count(std::string(property)) > 0; }

    float get_float(std::string_view property) const;
    void set_float(std::string_view property, float v);
    bool has_float(std::string_view property) const { return floats_.count(std::string(property)) > 0; }

    std::shared_ptr<Texture2D> main_texture() const { return get_texture(kMainTexture); }
    void set_main_texture(std::shared_ptr<Texture2D> t) { set_texture(kMainTexture, std::move(t)); }
    std::shared_ptr<Texture2D> get_texture(std::string_view property) const;
    void set_texture(std::string_view property, std::shared_ptr<Texture2D> t);

    // Cube textures (reflections) by property name; none when never set.
    std::shared_ptr<Cubemap> get_cubemap(std::string_view property) const;
    void set_cubemap(std::string_view property, std::shared_ptr<Cubemap> c);

    Vector2 main_texture_offset() const { return get_texture_offset(kMainTexture); }
    void set_main_texture_offset(Vector2 v) { set_texture_offset(kMainTexture, v); }
    Vector2 main_texture_scale() const { return get_texture_scale(kMainTexture); }
    void set_main_texture_scale(Vector2 v) { set_texture_scale(kMainTexture, v); }
    Vector2 get_texture_offset(std::string_view property) const;
    void set_texture_offset(std::string_view property, Vector2 v);
    Vector2 get_texture_scale(std::string_view property) const;
    void set_texture_scale(std::string_view property, Vector2 v);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    std::string shader_;
    Table<Color> colors_;
    Table<float> floats_;
    Table<std::shared_ptr<Texture2D>> textures_;
    Table<std::shared_ptr<Cubemap>> cubemaps_;
    Table<Vector2> offsets_;
    Table<Vector2> scales_;
};

} // namespace engine

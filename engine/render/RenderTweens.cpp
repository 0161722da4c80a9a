/*
 * Builds each tween from a lambda that reads a render value and one that writes it, once check()
 * has turned away a null subject. Component tweens are tied to their component as target, material
 * tweens to the material's address as id.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/Log.h"

namespace engine::tween {

namespace {
// Needs only a conversion to bool, so raw and shared pointers both work.
template <class T>
bool check(const T& subject, const char* message) {
    if (subject) return true;
    log_error(message);
    return false;
}
} // namespace

Tween color(Light* light, Color end, float duration) {
    if (!check(light, "A light colour tween needs a light")) return {};
    // The lambdas hold a raw pointer, so set_target() is what keeps them from running after the
    // light is destroyed.
    return to<Color>([light] { return light->color; }, [light](Color c) { light->color = c; }, end, duration)
        .set_target(light);
}

Tween intensity(Light* light, float end, float duration) {
    if (!check(light, "A light intensity tween needs a light")) return {};
    return to<float>([light] { return light->intensity; }, [light](float v) { light->intensity = v; }, end, duration)
        .set_target(light);
}

Tween color(const std::shared_ptr<Material>& material, Color end, float duration) {
    return color(material, Material::kMainColor, end, duration);
}

Tween color(const std::shared_ptr<Material>& material, const std::string& property, Color end, float duration) {
    if (!check(material, "A material colour tween needs a material")) return {};
    // The lambdas own a share of the material and a copy of the name, so the caller may drop both.
    // The id ignores the property: killing by it stops colour tweens on every property of this
    // material.
    return to<Color>([material, property] { return material->get_color(property); },
                     [material, property](Color c) { material->set_color(property, c); }, end, duration)
        .set_id(TweenId(material.get()));
}

Tween color(SpriteRenderer* renderer, Color end, float duration) {
    if (!check(renderer, "A sprite colour tween needs a sprite renderer")) return {};
    return to<Color>([renderer] { return renderer->color; }, [renderer](Color c) { renderer->color = c; }, end,
                     duration)
        .set_target(renderer);
}

} // namespace engine::tween

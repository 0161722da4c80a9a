#pragma once
// Tweens of render-side values: a light's colour and intensity, a material's
// colour (the main one or one by property name) and a sprite renderer's
// colour. Light and sprite tweens have the component as their target: they
// stop silently when it is destroyed, and tween::kill(component) stops them.
// A material is no scene object: its tweens keep the material alive and carry
// it as their id, so tween::kill_by_id(material.get()) stops them. A null
// light, renderer or material logs an error and gives an inactive handle.

#include <memory>
#include <string>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween color(Light* light, Color end, float duration);
Tween intensity(Light* light, float end, float duration);
Tween color(const std::shared_ptr<Material>& material, Color end, float duration);
Tween color(const std::shared_ptr<Material>& material, const std::string& property, Color end, float duration);
Tween color(SpriteRenderer* renderer, Color end, float duration);

} // namespace engine::tween

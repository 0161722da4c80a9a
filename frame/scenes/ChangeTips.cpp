/*
 * Rotates an image through a list of sprites. start draws a random index and Change advances it,
 * books its own next run and restarts the fade from transparent.
 */
#include "frame/scenes/ChangeTips.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

ENGINE_CLASS(ChangeTips, engine::Behaviour, "ChangeTips") {
    c.field("nowIndex", &ChangeTips::nowIndex);
    c.field("changetime", &ChangeTips::changetime);
    c.method("Change", &ChangeTips::Change);
}

void ChangeTips::start() {
    if (tipsSprite.empty()) return;
    nowIndex = engine::Engine::current().random().range(0, static_cast<int>(tipsSprite.size()));
    Change();
}

void ChangeTips::Change() {
    // Also protects the modulo below from dividing by zero, as Change can be called without start.
    if (tipsSprite.empty()) return;
    nowIndex = (nowIndex + 1) % static_cast<std::int32_t>(tipsSprite.size());
    invoke("Change", changetime);
    // A missing image skips only the drawing; the next run is already booked.
    if (!tipsImage) return;
    tipsImage->set_sprite(tipsSprite[static_cast<std::size_t>(nowIndex)]);
    engine::Color c = tipsImage->color();
    c.a = 0;
    tipsImage->set_color(c);
    engine::tween::fade(tipsImage.get(), 1.0f, 0.5f);
}

/*
 * Rotates a text through a list of strings. start picks a random place and calls Change, which
 * shows the next string and schedules itself again, so one call keeps the cycle going.
 */
#include "frame/scenes/ChangeText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

ENGINE_CLASS(ChangeText, engine::Behaviour, "ChangeText") {
    c.field("nowIndex", &ChangeText::nowIndex);
    c.field("changetime", &ChangeText::changetime);
    c.method("Change", &ChangeText::Change);
}

void ChangeText::start() {
    if (strs.empty()) return;
    // Change steps on before showing: with 3 strings, a draw of 2 shows index 0 first.
    nowIndex = engine::Engine::current().random().range(0, static_cast<int>(strs.size()));
    Change();
}

void ChangeText::Change() {
    if (strs.empty()) return;
    nowIndex = (nowIndex + 1) % static_cast<std::int32_t>(strs.size());
    // Scheduled before the component check, so the cycle goes on even while there is no Text.
    invoke("Change", changetime);
    auto* text = get_component<engine::Text>();
    if (!text) return;
    text->set_text(strs[static_cast<std::size_t>(nowIndex)]);
    engine::Color c = text->color();
    c.a = 0;
    text->set_color(c);
    engine::tween::fade(text, 1.0f, 0.5f);
}

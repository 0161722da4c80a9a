/*
 * Keeps an index that wraps over the button list and derives the light's shadow mode from it;
 * SetState alone changes only the buttons.
 */
#include "world/daytime/LightShadowState.h"

ENGINE_CLASS(LightShadowState, engine::Behaviour, "LightShadowState") {
    c.field("currentIndex", &LightShadowState::currentIndex);
    c.method("NextState", &LightShadowState::NextState);
}

void LightShadowState::SetState(int index) {
    if (shadowbuttons.empty()) return;
    const int n = static_cast<int>(shadowbuttons.size());
    // Wraps negative values too: with 3 buttons, index -1 gives (-1 + 3) % 3 = 2.
    currentIndex = ((index % n) + n) % n;
    for (int i = 0; i < n; ++i)
        if (engine::GameObject* b = shadowbuttons[static_cast<std::size_t>(i)].get()) b->set_active(i == currentIndex);
}

void LightShadowState::NextState() {
    SetState(currentIndex + 1);
    if (engine::Light* light = targetLight.get()) light->shadows = static_cast<engine::LightShadows>(currentIndex % 3);
}

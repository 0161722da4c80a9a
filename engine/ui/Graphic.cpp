/*
 * Works out how a graphic looks and whether a pointer gets through to it, in both cases with a say
 * for the objects above it. The tint is kept apart from the colour, so a cross-fade leaves the
 * colour that was set untouched.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCast.h"

namespace engine {

ENGINE_CLASS(Graphic, Behaviour, "Graphic") {}

RectTransform* Graphic::rect_transform() const { return RectTransform::ensure(*game_object()); }

Canvas* Graphic::canvas() const {
    for (const GameObject* go = game_object(); go; go = go->parent_object())
        if (Canvas* c = first_enabled_component<Canvas>(*go)) return c;
    return nullptr;
}

void Graphic::cross_fade_color(const Color& target, bool use_alpha) {
    float a = tint_.a;
    tint_ = target;
    if (!use_alpha) tint_.a = a;
}

Color Graphic::drawn_color() const {
    // The alphas multiply: colour 0.5, tint 0.5 and a group alpha of 0.5 draw at 0.125.
    Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    c.a *= CanvasGroup::effective_alpha(*game_object());
    return c;
}

bool Graphic::raycast(Vector2 screen_point) const {
    bool ignore_parent_groups = false;
    for (const GameObject* go = game_object(); go; go = go->parent_object()) {
        // An overriding canvas ends the climb only after its own object is done, so filters beside
        // it still count.
        bool continue_up = true;
        for (const auto& component : go->components()) {
            Component* c = component.get();
            if (auto* canvas = ui_cast<Canvas>(c); canvas && canvas->enabled() && canvas->override_sorting())
                continue_up = false;
            auto* filter = ui_cast<ICanvasRaycastFilter>(c);
            if (!filter) continue;
            if (auto* group = ui_cast<CanvasGroup>(c)) {
                if (!group->enabled() || ignore_parent_groups) continue;
                // Set before this group's own test below, so the group still has its say; only
                // groups met after it are skipped, while other filters are still asked.
                if (group->ignore_parent_groups()) ignore_parent_groups = true;
            }
            if (!filter->is_raycast_location_valid(screen_point)) return false;
        }
        if (!continue_up) break;
    }
    return true;
}

void Graphic::awake() { RectTransform::ensure(*game_object()); }

} // namespace engine

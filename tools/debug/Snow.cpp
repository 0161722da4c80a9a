/*
 * Draws the effect buttons and routes each press through Show, which sets the state of all three
 * effects in one pass, so switching never leaves two on.
 */
#include "tools/debug/Snow.h"

#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"

ENGINE_CLASS(Snow, engine::Behaviour, "Snow") {}

void Snow::SetActiveRecursively(engine::GameObject* object, bool active) {
    // Lets an effect slot stay unassigned.
    if (!object) return;
    object->set_active(active);
    engine::Transform* t = object->transform();
    for (int i = 0; i < t->child_count(); ++i) SetActiveRecursively(t->get_child(i)->game_object(), active);
}

void Snow::Show(engine::GameObject* effect) {
    // A null effect equals no entry, so everything goes off.
    for (engine::GameObject* e : {Blizzard.get(), FastSnow.get(), FluffySnow.get()})
        SetActiveRecursively(e, e && e == effect);
}

void Snow::on_gui() {
    engine::Gui& gui = engine::gui();
    if (gui.button({10, 10, 150, 40}, "Blizzard")) Show(Blizzard.get());
    if (gui.button({10, 60, 150, 40}, "FastSnow")) Show(FastSnow.get());
    if (gui.button({10, 110, 150, 40}, "FluffySnow")) Show(FluffySnow.get());
    if (gui.button({10, 160, 150, 40}, "Close")) Show(nullptr);
}

/*
 * Marks its object to survive scene loads and, on request, destroys the objects a name search
 * finds.
 */
#include "frame/screen/Dontde.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

ENGINE_CLASS(Dontde, engine::Behaviour, "Dontde") { c.method("sas", &Dontde::sas); }

void Dontde::start() { engine::dont_destroy_on_load(game_object()); }

void Dontde::sas() {
    engine::GameObject* last = nullptr;
    // Immediate destruction lets the next search return another object.
    while (engine::GameObject* tree = engine::GameObject::find("Tree")) {
        if (tree == last) break;  // could not be removed
        engine::destroy_immediate(tree);
        last = tree;
    }
}

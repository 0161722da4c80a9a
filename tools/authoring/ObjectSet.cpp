/*
 * Gives scene events simple actions on the object that carries this component.
 */
#include "tools/authoring/ObjectSet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/time/TimeManager.h"

ENGINE_CLASS(ObjectSet, engine::Behaviour, "ObjectSet") {
    c.method("ToggleActive", &ObjectSet::ToggleActive);
    // Destroy is overloaded, so the cast picks the version without a delay.
    c.method("Destroy", static_cast<void (ObjectSet::*)()>(&ObjectSet::Destroy));
    c.method("DestroyRecovyTime", &ObjectSet::DestroyRecovyTime);
}

void ObjectSet::start() {
    // Calling an empty std::function would throw.
    if (startEvents) startEvents();
}

void ObjectSet::ToggleActive() { game_object()->set_active(!game_object()->active_self()); }

// The text must match the method name registered above.
void ObjectSet::Destroy(float delaytime) { invoke("Destroy", delaytime); }

void ObjectSet::Destroy() { engine::destroy(game_object()); }

void ObjectSet::DestroyRecovyTime() {
    TimeManager::set_scale(1.0f);
    engine::destroy(game_object());
}

#pragma once
// A small scene component for buttons and animation events: runs its start
// events, toggles its object, destroys it (at once, later, or while giving
// the game its time back).

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class ObjectSet : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSet)
public:
    std::function<void()> startEvents;

    void ToggleActive();
    void Destroy(float delaytime);
    void Destroy();
    void DestroyRecovyTime();
    void start() override;
};

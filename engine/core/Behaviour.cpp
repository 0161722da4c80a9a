/*
 * Forwards routines and delayed calls to the current engine, passing this component as their owner
 * so that they can later be stopped or cancelled for it alone. No state is kept here. The
 * forwarding calls need a running engine, since Engine::current aborts without one.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

const ClassInfo& Behaviour::static_class() {
    static const ClassInfo info("Behaviour", &Component::static_class());
    return info;
}

RoutineHandle Behaviour::start_routine(Routine routine) {
    // A component without an owner is refused like one on an inactive object. The component's own
    // enabled flag is not looked at, so a disabled component can still start a routine.
    if (!game_object() || !game_object()->active_in_hierarchy()) {
        log_error("A routine cannot start on the inactive object '" + name() + "'", this);
        return {};
    }
    return Engine::current().routines().start(this, std::move(routine));
}

void Behaviour::stop_routine(const RoutineHandle& handle) { Engine::current().routines().stop(handle); }
void Behaviour::stop_all_routines() { Engine::current().routines().stop_all(this); }

void Behaviour::invoke(std::string method, float delay) { Engine::current().invoke(this, std::move(method), delay); }
void Behaviour::invoke_repeating(std::string method, float delay, float repeat_rate) {
    Engine::current().invoke(this, std::move(method), delay, repeat_rate);
}
void Behaviour::cancel_invoke() { Engine::current().cancel_invoke(this); }
void Behaviour::cancel_invoke(std::string_view method) { Engine::current().cancel_invoke(this, method); }
bool Behaviour::is_invoking() const { return Engine::current().is_invoking(this); }
bool Behaviour::is_invoking(std::string_view method) const { return Engine::current().is_invoking(this, method); }

} // namespace engine

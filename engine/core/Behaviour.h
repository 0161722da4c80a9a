#pragma once
// A scripted component: a Component that can run routines and delayed calls by
// method name. The game's components derive from it.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
    ENGINE_ABSTRACT_COMPONENT(Behaviour)
public:
    // Runs the routine's first step now. An inactive object cannot start one
    // (an error is logged and the handle is empty).
    RoutineHandle start_routine(Routine routine);
    void stop_routine(const RoutineHandle& handle);
    void stop_all_routines();

    // Calls the method of that name on this component after `delay` seconds of
    // scaled time (and then every `repeat_rate` seconds). Cancelled when the
    // object is destroyed; it keeps running while the component is disabled.
    void invoke(std::string method, float delay);
    void invoke_repeating(std::string method, float delay, float repeat_rate);
    void cancel_invoke();
    void cancel_invoke(std::string_view method);
    bool is_invoking() const;
    bool is_invoking(std::string_view method) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

} // namespace engine

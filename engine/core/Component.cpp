/*
 * Answers questions about the owning object on behalf of a component and keeps its enabled state
 * in step with the engine. Without an owner the queries give null, an empty string or false.
 * Changing the enabled flag first updates the cached step flag and then lets the engine send the
 * matching hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

const ClassInfo& Component::static_class() {
    static const ClassInfo info("Component", nullptr);
    return info;
}

Component::Component() = default;

// A copy keeps the configuration (enabled flag and the subclass's fields),
// never the owner or the lifecycle state.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::object_name() const {
    // Static, so the returned reference stays valid after the call even without an owner.
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return owner_ ? owner_->tag() : none;
}

bool Component::compare_tag(std::string_view tag) const { return owner_ && owner_->compare_tag(tag); }

void Component::set_enabled(bool value) {
    // Setting the same value again ends here, so no hook is sent twice.
    if (enabled_ == value) return;
    enabled_ = value;
    refresh_runs_steps();
    // The step flag is already current when on_enable or on_disable runs. With no engine, just the
    // flags change.
    if (Engine* e = Engine::current_or_null()) e->refresh_enabled(this);
}

void Component::refresh_runs_steps() {
    // Unlike is_active_and_enabled, this also needs started_, so no frame hook runs before start.
    runs_steps_ = started_ && enabled_ && !destroying_ && owner_ && owner_->active_in_hierarchy();
}

bool Component::is_active_and_enabled() const {
    return enabled_ && owner_ && owner_->active_in_hierarchy() && !destroying_;
}

} // namespace engine

/*
 * Keeps a flat list of observer and name pairs and delivers a posted name through the method table
 * of each matching observer's class. post() first drops the entries of destroyed observers, then
 * works on its own list of targets, so handlers may add or remove observers while it runs.
 */
#include "engine/notify/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void NotificationCenter::add_observer(Component* observer, std::string name) {
    if (!observer || name.empty()) return;
    for (const auto& e : entries_)
        if (e.observer.refers_to(observer) && e.name == name) return;
    entries_.push_back({Ref<Component>(observer), std::move(name)});
}

void NotificationCenter::remove_observer(Component* observer, std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer.refers_to(observer) && e.name == name; });
}

void NotificationCenter::remove_observer(Component* observer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer.refers_to(observer); });
}

int NotificationCenter::post(std::string_view name, Object* sender, NotificationData data) {
    if (name.empty()) return 0;
    std::erase_if(entries_, [](const Entry& e) { return !e.observer; });
    // An observer added by a handler waits for the next post; one removed by a handler is still
    // called in this one.
    std::vector<Ref<Component>> targets;
    for (const auto& e : entries_)
        if (e.name == name) targets.push_back(e.observer);
    Notification n{std::string(name), Ref<Object>(sender), std::move(data)};
    std::any arg = n;
    int called = 0;
    for (auto& t : targets) {
        Component* c = t.get();
        // Checked just before each call, because an earlier handler may have destroyed this
        // observer or deactivated its object.
        if (!c || !c->game_object() || !c->game_object()->active_in_hierarchy()) continue;
        const MethodInfo* m = c->class_info().find_method(name);
        // A missing method is logged and left out of the returned count; the other observers are
        // still served.
        if (!m) {
            log_error("Observer " + c->class_info().name() + " has no method " + std::string(name), c);
            continue;
        }
        if (!m->call(*c, &arg))
            log_error("Observer " + c->class_info().name() + "." + std::string(name) + " does not take a notification", c);
        ++called;
    }
    return called;
}

// Observers on inactive objects count here although post() passes them over.
int NotificationCenter::observer_count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.observer && e.name == name; }));
}

NotificationCenter& notifications() { return Engine::current().notifications(); }

} // namespace engine

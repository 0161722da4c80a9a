#pragma once
// The notification hub: components observe names; posting a name calls, on
// every live observer of it, the observer's method of the same name (from its
// class's method table) with the Notification, in the order of observing.
// Destroyed observers are skipped and dropped; observers on inactive objects
// receive nothing, as with messages. Observing the same name twice from one
// component registers it once. Posting an empty name does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/notify/Notification.h"

namespace engine {

class Component;

class NotificationCenter {
public:
    void add_observer(Component* observer, std::string name);
    void remove_observer(Component* observer, std::string_view name);
    void remove_observer(Component* observer);
    // Returns the number of observers called.
    int post(std::string_view name, Object* sender = nullptr, NotificationData data = {});
    int observer_count(std::string_view name) const;

private:
    struct Entry {
        Ref<Component> observer;
        std::string name;
    };
    std::vector<Entry> entries_;
};

// The current engine's hub.
NotificationCenter& notifications();

} // namespace engine

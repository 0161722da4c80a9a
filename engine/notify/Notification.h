#pragma once
// A posted notification: its name, the object that posted it and an optional
// table of values.

#include <any>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

using NotificationData = std::map<std::string, std::any>;

struct Notification {
    std::string name;
    Ref<Object> sender;
    NotificationData data;

    // The sender as a concrete class, or none.
    template <class T>
    T* sender_as() const {
        return dynamic_cast<T*>(sender.get());
    }
    // A value of the table as a type, or none.
    template <class T>
    const T* value(const std::string& key) const {
        auto it = data.find(key);
        return it == data.end() ? nullptr : std::any_cast<T>(&it->second);
    }
};

} // namespace engine

#pragma once
// ui_cast<T>(component): the component as a T (an interface such as
// ILayoutElement or IPointerClickHandler, or a class), or none; the same
// answer as dynamic_cast, remembered per dynamic type. The layout pass, the
// raycaster and the event dispatch ask this of every component they pass, and
// a failed dynamic_cast is costly.

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace detail {
template <class T>
struct UiCastCache {
    struct Entry {
        const std::type_info* type;
        bool ok;
        std::ptrdiff_t offset;  // from the Component base to the T base of that dynamic type
    };
    // Few dynamic types pass through one cast: a short list searched from the last hit.
    std::vector<Entry> entries;
    std::size_t last = 0;
    StaticReset reset{[this] {
        entries.clear();
        last = 0;
    }};
    static UiCastCache& get() {
        static UiCastCache cache;
        return cache;
    }
    const Entry& find(Component* c) {
        const std::type_info* type = &typeid(*c);
        if (last < entries.size() && entries[last].type == type) return entries[last];
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].type == type) {
                last = i;
                return entries[i];
            }
        T* t = dynamic_cast<T*>(c);
        std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0;
        entries.push_back({type, t != nullptr, offset});
        last = entries.size() - 1;
        return entries.back();
    }
};
} // namespace detail

template <class T>
T* ui_cast(Component* c) {
    if (!c) return nullptr;
    const auto& e = detail::UiCastCache<T>::get().find(c);
    return e.ok ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
}

template <class T>
const T* ui_cast(const Component* c) {
    return ui_cast<T>(const_cast<Component*>(c));
}

// The first component of the object that is a T (none when there is none).
template <class T>
T* first_component(const GameObject& object) {
    for (const auto& c : object.components())
        if (T* t = ui_cast<T>(c.get())) return t;
    return nullptr;
}

// The first enabled component of the object that is a T.
template <class T>
T* first_enabled_component(const GameObject& object) {
    for (const auto& c : object.components())
        if (T* t = ui_cast<T>(c.get()); t && c->enabled()) return t;
    return nullptr;
}

} // namespace engine

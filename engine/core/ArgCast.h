#pragma once
// Passing the argument of a message or delayed call (held in a std::any) to a
// method's parameter: the exact type, numbers between numeric types, text from
// a C string, and object pointers from pointers or Refs of a related class.

#include <any>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Component;

namespace detail {
Object* any_object(const std::any& a);  // an Object held as a pointer or Ref, else nullptr
bool any_object_held(const std::any& a);
template <class T>
bool any_number(const std::any& a, T& out) {
    if (auto p = std::any_cast<int>(&a)) { out = static_cast<T>(*p); return true; }
    if (auto p = std::any_cast<float>(&a)) { out = static_cast<T>(*p); return true; }
    if (auto p = std::any_cast<double>(&a)) { out = static_cast<T>(*p); return true; }
    if (auto p = std::any_cast<long>(&a)) { out = static_cast<T>(*p); return true; }
    if (auto p = std::any_cast<long long>(&a)) { out = static_cast<T>(*p); return true; }
    if (auto p = std::any_cast<unsigned>(&a)) { out = static_cast<T>(*p); return true; }
    if (auto p = std::any_cast<bool>(&a)) { out = static_cast<T>(*p); return true; }
    return false;
}
} // namespace detail

template <class T>
bool arg_cast(const std::any* arg, T& out) {
    if (!arg || !arg->has_value()) {
        // No argument: object parameters receive none, others fail.
        if constexpr (std::is_pointer_v<T>) { out = nullptr; return true; }
        return false;
    }
    if (auto p = std::any_cast<T>(arg)) { out = *p; return true; }
    if constexpr (std::is_arithmetic_v<T>) {
        return detail::any_number(*arg, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto p = std::any_cast<const char*>(arg)) { out = *p; return true; }
        return false;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        if (!detail::any_object_held(*arg)) return false;
        Object* o = detail::any_object(*arg);
        if (!o) { out = nullptr; return true; }
        auto* cast = dynamic_cast<T>(o);
        if (!cast) return false;
        out = cast;
        return true;
    } else {
        return false;
    }
}

} // namespace engine

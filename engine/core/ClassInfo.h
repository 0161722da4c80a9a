#pragma once
// The per-class table of a component class: its name, its base class, the
// methods callable by name (messages, delayed calls, notification observers,
// dialog callbacks), the fields readable and writable by name (typed extra
// data) and the components it needs beside it on its object. Each component
// class declares ENGINE_COMPONENT(Class) in its body and describes itself once
// in its .cpp:
//
//   ENGINE_CLASS(TimeManager, engine::Behaviour, "TimeManager") {
//       c.method("Init", &TimeManager::Init);
//       c.field("preTimeScale", &TimeManager::preTimeScale);
//   }
//
// A required component (c.require<CanvasGroup>()) is added to the object,
// before the component itself, whenever a component of this class (or of a
// class derived from it) is added to an object that has none of that kind.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/ArgCast.h"

namespace engine {

class Component;
class ClassInfo;

enum class FieldType { Bool, Int, Float, String, BoolList, IntList, FloatList, Enum };

struct EnumValue {
    int value = 0;
    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

using FieldValue = std::variant<bool, std::int32_t, float, std::string, std::vector<bool>,
                                std::vector<std::int32_t>, std::vector<float>, EnumValue>;

FieldType field_type_of(const FieldValue& v);
const char* field_type_name(FieldType t);

struct FieldInfo {
    std::string name;
    FieldType type;
    std::string enum_type;               // for Enum fields: the enum's name
    std::vector<std::string> enum_names;  // for Enum fields: names by value, when known
    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;  // called with a value of `type` only
};

struct RequiredComponent {
    const ClassInfo& (*info)();                    // the class needed
    std::function<std::unique_ptr<Component>()> make;  // a new one, when it is missing
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    // Calls the method; false when the argument cannot be passed as the parameter's type.
    std::function<bool(Component&, const std::any*)> call;
};

class ClassInfo {
public:
    using Describe = void (*)(ClassInfo&);
    ClassInfo(std::string name, const ClassInfo* base, Describe describe = nullptr);
    ClassInfo(const ClassInfo&) = delete;

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    // This class or one of its bases has that name / is that class.
    bool is_a(std::string_view name) const;
    bool is_a(const ClassInfo& other) const;

    // Searches this class, then its bases.
    const MethodInfo* find_method(std::string_view name) const;
    const FieldInfo* find_field(std::string_view name) const;
    // Every field, base classes' first, each in declaration order.
    std::vector<const FieldInfo*> all_fields() const;
    // The components this class itself requires (its bases' are on the bases).
    const std::vector<RequiredComponent>& requirements() const { return requirements_; }

    // A class registered under that name (once its table has been built).
    static const ClassInfo* find(std::string_view name);

    template <class C, class R>
    ClassInfo& method(std::string name, R (C::*fn)()) {
        add_method({std::move(name), 0, [fn](Component& self, const std::any*) {
                        (static_cast<C&>(self).*fn)();
                        return true;
                    }});
        return *this;
    }
    template <class C, class R, class A>
    ClassInfo& method(std::string name, R (C::*fn)(A)) {
        using D = std::remove_cvref_t<A>;
        add_method({std::move(name), 1, [fn](Component& self, const std::any* arg) {
                        if constexpr (std::is_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>) {
                            static_assert(sizeof(A) == 0, "message parameters are passed by value or const reference");
                        }
                        D value{};
                        if (!arg_cast(arg, value)) return false;
                        (static_cast<C&>(self).*fn)(value);
                        return true;
                    }});
        return *this;
    }

    template <class C, class T>
    ClassInfo& field(std::string name, T C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (std::is_enum_v<T>) {
            f.type = FieldType::Enum;
            f.get = [member](const Component& self) {
                return FieldValue{EnumValue{static_cast<int>(static_cast<const C&>(self).*member)}};
            };
            f.set = [member](Component& self, const FieldValue& v) {
                static_cast<C&>(self).*member = static_cast<T>(std::get<EnumValue>(v).value);
            };
        } else {
            f.type = field_type_for<T>();
            f.get = [member](const Component& self) { return FieldValue{static_cast<const C&>(self).*member}; };
            f.set = [member](Component& self, const FieldValue& v) {
                static_cast<C&>(self).*member = std::get<T>(v);
            };
        }
        add_field(std::move(f));
        return *this;
    }
    // A component of class R must be on the object too (added when missing).
    template <class R>
    ClassInfo& require() {
        requirements_.push_back({&R::static_class, [] { return std::unique_ptr<Component>(new R()); }});
        return *this;
    }

    // An enum field with the names of its values (value i has names[i]).
    template <class C, class T>
    ClassInfo& enum_field(std::string name, T C::*member, std::string enum_type, std::vector<std::string> names = {}) {
        static_assert(std::is_enum_v<T>);
        field(std::move(name), member);
        fields_.back().enum_type = std::move(enum_type);
        fields_.back().enum_names = std::move(names);
        return *this;
    }

private:
    template <class T>
    static constexpr FieldType field_type_for() {
        if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
        else if constexpr (std::is_same_v<T, std::int32_t>) return FieldType::Int;
        else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
        else if constexpr (std::is_same_v<T, std::string>) return FieldType::String;
        else if constexpr (std::is_same_v<T, std::vector<bool>>) return FieldType::BoolList;
        else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return FieldType::IntList;
        else if constexpr (std::is_same_v<T, std::vector<float>>) return FieldType::FloatList;
        else static_assert(sizeof(T) == 0, "unsupported field type");
    }
    void add_method(MethodInfo m);
    void add_field(FieldInfo f);

    std::string name_;
    const ClassInfo* base_;
    std::vector<MethodInfo> methods_;
    std::vector<FieldInfo> fields_;
    std::vector<RequiredComponent> requirements_;
};

} // namespace engine

// In a component class body: the class table accessor and the copy used by instantiate.
#define ENGINE_COMPONENT(Class)                                                        \
public:                                                                                \
    static const ::engine::ClassInfo& static_class();                                  \
    const ::engine::ClassInfo& class_info() const override { return static_class(); }  \
    std::unique_ptr<::engine::Component> clone() const override {                      \
        return std::make_unique<Class>(*this);                                         \
    }

// A class with no methods or fields callable by name, described in place
// (small components, and classes local to a test).
#define ENGINE_INLINE_COMPONENT(Class, Base)                                            \
public:                                                                                \
    static const ::engine::ClassInfo& static_class() {                                 \
        static const ::engine::ClassInfo info(#Class, &Base::static_class());          \
        return info;                                                                   \
    }                                                                                  \
    const ::engine::ClassInfo& class_info() const override { return static_class(); }  \
    std::unique_ptr<::engine::Component> clone() const override {                      \
        return std::make_unique<Class>(*this);                                         \
    }

// For classes that are never instantiated themselves (abstract bases).
#define ENGINE_ABSTRACT_COMPONENT(Class)                                               \
public:                                                                                \
    static const ::engine::ClassInfo& static_class();                                  \
    const ::engine::ClassInfo& class_info() const override { return static_class(); }

#define ENGINE_CLASS_CAT2(a, b) a##b
#define ENGINE_CLASS_CAT(a, b) ENGINE_CLASS_CAT2(a, b)
// In the class's .cpp, followed by a body describing methods and fields through `c`.
#define ENGINE_CLASS(Class, Base, Name)                                                         \
    static void ENGINE_CLASS_CAT(engine_describe_, __LINE__)(::engine::ClassInfo & c);          \
    const ::engine::ClassInfo& Class::static_class() {                                          \
        static const ::engine::ClassInfo info(Name, &Base::static_class(),                      \
                                              &ENGINE_CLASS_CAT(engine_describe_, __LINE__));   \
        return info;                                                                            \
    }                                                                                           \
    static void ENGINE_CLASS_CAT(engine_describe_, __LINE__)([[maybe_unused]] ::engine::ClassInfo & c)

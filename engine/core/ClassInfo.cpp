/*
 * Builds the lookup tables that let methods and fields be reached by name. Each ClassInfo fills
 * itself through its describe function, then enters a shared registry under its name; lookups walk
 * from a class up through its bases. The detail functions at the end serve arg_cast, which uses
 * them to unpack object arguments.
 */
#include "engine/core/ClassInfo.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the map exists before any ClassInfo registers,
// whatever order static objects are initialised in.
std::unordered_map<std::string, const ClassInfo*>& registry() {
    static std::unordered_map<std::string, const ClassInfo*> classes;
    return classes;
}
} // namespace

// Relies on FieldType listing its values in the order of the FieldValue alternatives: a string has
// index 3, which is FieldType::String. A new type must take the same place in both.
FieldType field_type_of(const FieldValue& v) { return static_cast<FieldType>(v.index()); }

const char* field_type_name(FieldType t) {
    switch (t) {
    case FieldType::Bool: return "bool";
    case FieldType::Int: return "int";
    case FieldType::Float: return "float";
    case FieldType::String: return "string";
    case FieldType::BoolList: return "list<bool>";
    case FieldType::IntList: return "list<int>";
    case FieldType::FloatList: return "list<float>";
    case FieldType::Enum: return "enum";
    }
    return "?";
}

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, Describe describe)
    : name_(std::move(name)), base_(base) {
    if (describe) describe(*this);
    // emplace leaves an existing entry alone, so of two classes with one name, find returns the
    // one built first.
    registry().emplace(name_, this);
}

bool ClassInfo::is_a(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->name_ == name) return true;
    return false;
}

bool ClassInfo::is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

// The derived table is searched before its base, so a method registered again under the same name
// hides the inherited one.
const MethodInfo* ClassInfo::find_method(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const auto& m : c->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

const FieldInfo* ClassInfo::find_field(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const auto& f : c->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

// The pointers lead into the classes' own field vectors, so adding a field to one of those classes
// later can invalidate them.
std::vector<const FieldInfo*> ClassInfo::all_fields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->base_) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields_) out.push_back(&f);
    return out;
}

const ClassInfo* ClassInfo::find(std::string_view name) {
    auto it = registry().find(std::string(name));
    return it == registry().end() ? nullptr : it->second;
}

void ClassInfo::add_method(MethodInfo m) { methods_.push_back(std::move(m)); }
void ClassInfo::add_field(FieldInfo f) { fields_.push_back(std::move(f)); }

namespace detail {

// std::any_cast matches the exact held type, so a pointer to a derived class is not recognised
// here. A held nullptr does count, which lets arg_cast pass it on as a null object.
bool any_object_held(const std::any& a) {
    return std::any_cast<Object*>(&a) || std::any_cast<GameObject*>(&a) || std::any_cast<Component*>(&a) ||
           std::any_cast<Ref<GameObject>>(&a) || std::any_cast<Ref<Component>>(&a) ||
           std::any_cast<Ref<Object>>(&a) || std::any_cast<std::nullptr_t>(&a);
}

// Null can mean a null object or no object at all; arg_cast asks any_object_held first to tell
// them apart.
Object* any_object(const std::any& a) {
    if (auto p = std::any_cast<Object*>(&a)) return *p;
    if (auto p = std::any_cast<GameObject*>(&a)) return *p;
    if (auto p = std::any_cast<Component*>(&a)) return *p;
    if (auto p = std::any_cast<Ref<GameObject>>(&a)) return p->get();
    if (auto p = std::any_cast<Ref<Component>>(&a)) return p->get();
    if (auto p = std::any_cast<Ref<Object>>(&a)) return p->get();
    return nullptr;
}

} // namespace detail
} // namespace engine

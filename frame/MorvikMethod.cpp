/*
 * Acts on scene objects and walks their hierarchies recursively, parent before children and
 * children in transform order. The two searches share the same rules through file-local helpers:
 * collect gathers every match, while first stops at the earliest one. The functions keep no state,
 * and a null object is tolerated by each of them.
 */
#include "frame/MorvikMethod.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"

void MorvikMethod::DestroyObject(engine::Object* target) {
    // A destroyed object can still be reached by pointer, so alive() is tested as well as null.
    if (!target || !target->alive()) {
        engine::log_error("Destroy Target Object is NULL");
        return;
    }
    if (engine::application().is_playing) engine::destroy(target);
    else engine::destroy_immediate(target);
}

namespace {
void collect(engine::GameObject* root, const std::string& type_name, bool include_inactive,
             std::vector<engine::Component*>& out) {
    // Returning here also skips the whole subtree, since nothing below an inactive object is
    // active in the hierarchy.
    if (!root->active_in_hierarchy() && !include_inactive) return;
    if (engine::Component* c = root->get_component(type_name)) out.push_back(c);
    for (engine::Transform* child : root->transform()->children())
        collect(child->game_object(), type_name, include_inactive, out);
}

engine::Component* first(engine::GameObject* root, const std::string& type_name, bool include_inactive) {
    if (!include_inactive && !root->active_in_hierarchy()) return nullptr;
    // The object itself is tested before its children, so a match on the root wins over any deeper
    // one.
    if (engine::Component* c = root->get_component(type_name)) return c;
    for (engine::Transform* child : root->transform()->children())
        if (engine::Component* c = first(child->game_object(), type_name, include_inactive)) return c;
    return nullptr;
}
} // namespace

std::vector<engine::Component*> MorvikMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                      const std::string& type_name,
                                                                      bool includeInactive) {
    std::vector<engine::Component*> out;
    if (type_name.empty()) {
        engine::log_error(type_name + "is NUll");
        return out;
    }
    if (root) collect(root, type_name, includeInactive, out);
    return out;
}

engine::Component* MorvikMethod::GetComponentInChildren(engine::GameObject* root, const std::string& type_name,
                                                        bool includeInactive) {
    if (!root) return nullptr;
    // Tested before the name, so an inactive root gives null without logging, even for an empty
    // name.
    if (!includeInactive && !root->active_in_hierarchy()) return nullptr;
    if (type_name.empty()) {
        engine::log_error(type_name + "is NUll");
        return nullptr;
    }
    return first(root, type_name, includeInactive);
}

bool MorvikMethod::IsInLayerMask(const engine::GameObject* object, int mask) {
    if (!object) return false;
    int layer = object->layer();
    // Each layer is one bit: layer 8 tests bit 256, and a mask of -1 holds every layer. The layer
    // has to be 0..31, and the unsigned types keep bit 31 well defined.
    return (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

void MorvikMethod::SetObjectLayer(engine::GameObject* object, int layer, bool includeChild) {
    if (!object) return;
    object->set_layer(layer);
    if (!includeChild) return;
    // The recursion takes in inactive children too.
    for (engine::Transform* child : object->transform()->children())
        SetObjectLayer(child->game_object(), layer, true);
}

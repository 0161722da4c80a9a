#pragma once
// Small helpers over scene objects used across the game: dropping destroyed
// entries from lists, a safe destroy, component searches by type name, and
// layer tests and assignment.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MorvikMethod {
public:
    // Removes every entry that is none or destroyed, keeping the order of the others.
    template <class T>
    static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                list.erase(list.begin() + static_cast<long>(i));
                --i;
            }
        }
    }

    // Destroys at the end of the frame while the game runs, at once in the tools.
    // None or destroyed: logs "Destroy Target Object is NULL".
    static void DestroyObject(engine::Object* target);

    // Components whose class (or a base) has the name, in the hierarchy under and
    // including the root, depth-first (one per object: the first of that type).
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root,
                                                                   const std::string& type_name,
                                                                   bool includeInactive);
    static engine::Component* GetComponentInChildren(engine::GameObject* root, const std::string& type_name,
                                                     bool includeInactive);

    static bool IsInLayerMask(const engine::GameObject* object, int mask);
    static void SetObjectLayer(engine::GameObject* object, int layer, bool includeChild = false);
};

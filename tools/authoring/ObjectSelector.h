#pragma once
// An authoring tool on a scene object: collects every component of one named
// type under a list of roots into `results`, the working set that selector
// conditions cull in place. Also the static helpers of asset-search filters,
// renaming after child counts and small hierarchy queries. Nothing in the game
// calls it; a designer (or a test) runs its operations.

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

class ObjectSelector : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSelector)
public:
    enum class AssetType {
        all, scene, model, prefab, script, audioMixer, audioClip, mesh, material, shader, texture, sprite, font,
        guiSkin, animationClip, animatorController, physicMaterial
    };

    std::string targetTypeName = "Transform";
    std::vector<engine::Ref<engine::Component>> results;
    bool includeInactive = true;
    std::vector<engine::Ref<engine::Transform>> roots;

    // What attaching or resetting the tool does: its own transform becomes a root.
    void Reset();
    void SearchType();

    static const char* AssetTypeName(AssetType type);
    static std::string GetFilterStr(AssetType type);
    // From a type's full name ("Namespace.Type" or a C++ name).
    static std::string GetFilterStr(const std::string& fullTypeName);
    static bool IsSubAssetType(AssetType type);
    static bool IsSubAssetType(const std::string& fullTypeName);
    static engine::Vector3 CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min);
    static engine::Vector3 CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max);
    static engine::Transform* GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild);
    static bool IsParentContain(const std::vector<engine::Transform*>& list, const engine::Transform* target);
    static void RenameWithChildCount(engine::GameObject* obj);
    static int indexOfCountId(const std::string& str);
    static engine::GameObject* FirstOrLastChildren(engine::Transform* root, int index);
    static void SetParent(engine::Transform* current, engine::Transform* targetParent);
};

/*
 * Gathers components below a list of root transforms and offers static helpers for asset filters,
 * hierarchy lookups and names that end in a child count. Reset puts the tool's own transform among
 * the roots, and SearchType rebuilds the results from those roots and the type name. The filter
 * helpers share one table of names whose order follows AssetType, so an enum value and a table
 * index stand for each other. RenameWithChildCount relies on indexOfCountId to find the count it
 * has to replace.
 */
#include "tools/authoring/ObjectSelector.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(ObjectSelector, engine::Behaviour, "ObjectSelector") {
    c.method("SearchType", &ObjectSelector::SearchType);
    c.field("targetTypeName", &ObjectSelector::targetTypeName);
    c.field("includeInactive", &ObjectSelector::includeInactive);
}

namespace {
// Indexed by AssetType, so both lists must keep the same order and length: mesh is value 7 and
// kAssetNames[7] is "mesh". Entry 0, "object", stands for AssetType::all.
const char* const kAssetNames[] = {"object",   "scene",      "model",   "prefab",  "script",  "audioMixer",
                                   "audioClip", "mesh",      "material", "shader", "texture", "sprite",
                                   "font",     "guiSkin",    "animationClip", "animatorController",
                                   "physicMaterial"};
constexpr int kAssetCount = static_cast<int>(sizeof kAssetNames / sizeof kAssetNames[0]);

// The name after the first "." (or "::"), as the asset search knows types.
std::string ShortTypeName(const std::string& full) {
    auto dot = full.find('.');
    if (dot != std::string::npos) return full.substr(dot + 1);
    auto colons = full.find("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

int AssetIndex(const std::string& name) {
    // Starts at 1 because entry 0 stands for every asset and is not a type to be found.
    for (int i = 1; i < kAssetCount; ++i)
        if (name == kAssetNames[i]) return i;
    return -1;
}
} // namespace

// Appends without a check, so a second Reset lists the same transform twice and SearchType then
// searches it twice.
void ObjectSelector::Reset() { roots.emplace_back(transform()); }

void ObjectSelector::SearchType() {
    results.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]) {
            engine::log_error("Null Root Item Elemnt At Index" + std::to_string(i), this);
            // A root that is gone costs only a log entry; the remaining roots are still searched.
            continue;
        }
        for (engine::Component* c :
             MorvikMethod::GetComponentsInChildren(roots[i]->game_object(), targetTypeName, includeInactive))
            results.emplace_back(c);
    }
}

const char* ObjectSelector::AssetTypeName(AssetType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kAssetCount ? kAssetNames[i] : "object";
}

std::string ObjectSelector::GetFilterStr(AssetType type) {
    if (type == AssetType::all) return "t:object";
    return std::string("t:") + AssetTypeName(type);
}

std::string ObjectSelector::GetFilterStr(const std::string& fullTypeName) {
    std::string name = ShortTypeName(fullTypeName);
    if (name == "MonoBehaviour" || name == "MonoScript" || name == "Behaviour") name = AssetTypeName(AssetType::script);
    else if (name == "GameObject") name = AssetTypeName(AssetType::prefab);
    return "t:" + name + " ";
}

bool ObjectSelector::IsSubAssetType(AssetType type) {
    return type == AssetType::mesh || type == AssetType::sprite || type == AssetType::animationClip;
}

bool ObjectSelector::IsSubAssetType(const std::string& fullTypeName) {
    const int i = AssetIndex(ShortTypeName(fullTypeName));
    // The test for -1 comes first, so an unknown name is never cast to an AssetType.
    return i >= 0 && IsSubAssetType(static_cast<AssetType>(i));
}

engine::Vector3 ObjectSelector::CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min) {
    return {std::min(current.x, min.x), std::min(current.y, min.y), std::min(current.z, min.z)};
}

engine::Vector3 ObjectSelector::CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max) {
    return {std::max(current.x, max.x), std::max(current.y, max.y), std::max(current.z, max.z)};
}

engine::Transform* ObjectSelector::GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild) {
    if (!currentRoot || !targetChild) return currentRoot;
    // Climbs from currentRoot itself, so the result is the nearest ancestor that is targetChild or
    // holds it, and null when the two share no ancestor.
    for (engine::Transform* t = currentRoot; t; t = t->parent())
        if (targetChild == t || targetChild->is_child_of(t)) return t;
    return nullptr;
}

bool ObjectSelector::IsParentContain(const std::vector<engine::Transform*>& list, const engine::Transform* target) {
    for (const engine::Transform* t = target; t; t = t->parent())
        if (std::find(list.begin(), list.end(), t) != list.end()) return true;
    return false;
}

int ObjectSelector::indexOfCountId(const std::string& str) {
    int found = -1;
    // Goes from the last colon to the first. At index 0 it stops by hand, since 0 - 1 would wrap
    // round and search from the end again.
    for (std::size_t at = str.rfind(':'); at != std::string::npos; at = at == 0 ? std::string::npos : str.rfind(':', at - 1)) {
        if (at + 1 >= str.size()) continue;
        const char* begin = str.data() + at + 1;
        const char* end = str.data() + str.size();
        if (*begin == '+') ++begin;  // the standard parse takes a leading sign
        int value = 0;
        const auto [stop, ec] = std::from_chars(begin, end, value);
        // The number must fill the whole tail: "Rock:3" gives 4, while "Rock:3b", "Rock:" and a
        // number too large for int give -1.
        if (ec == std::errc() && stop == end && begin != end) found = static_cast<int>(at);
    }
    return found;
}

void ObjectSelector::RenameWithChildCount(engine::GameObject* obj) {
    if (!obj) return;
    std::string name = obj->name();
    const int at = indexOfCountId(name);
    // The old count is cut off first, so repeated renames do not pile up: "Rock:3" with five
    // children becomes "Rock:5".
    if (at >= 0) name = name.substr(0, static_cast<std::size_t>(at));
    obj->set_name(name + ":" + std::to_string(obj->transform()->child_count()));
}

engine::GameObject* ObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
    if (!root || root->child_count() == 0) return nullptr;
    // An even index picks the first child and an odd one the last; testing against 0 makes -1
    // count as odd too.
    return root->get_child(index % 2 != 0 ? root->child_count() - 1 : 0)->game_object();
}

void ObjectSelector::SetParent(engine::Transform* current, engine::Transform* targetParent) {
    if (current) current->set_parent(targetParent, true);
}

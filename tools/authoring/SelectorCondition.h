#pragma once
// The base of the selector conditions: each culls its selector's result list
// in place, so several conditions in a row combine with AND. An entry of
// another component kind than the condition's own is left alone.

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tools/authoring/ObjectSelector.h"

class SelectorCondition : public engine::Behaviour {
    ENGINE_COMPONENT(SelectorCondition)
public:
    engine::Ref<ObjectSelector> targetSelector;

    // What attaching or resetting the condition does: the selector on its own object.
    virtual void Reset();
    void CullResultWithResearch();
    virtual void CullResult() {}

    // Drops absent entries, then every entry that occurs again later: the last
    // occurrence of each survives, in the order of last occurrences.
    template <typename T>
    static void CullDuplicateItems(std::vector<engine::Ref<T>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r; }), list.end());
        for (std::size_t i = 0; i < list.size();) {
            bool later = false;
            for (std::size_t j = i + 1; j < list.size() && !later; ++j) later = list[j].get() == list[i].get();
            if (later) list.erase(list.begin() + static_cast<long>(i));
            else ++i;
        }
    }

protected:
    std::vector<engine::Ref<engine::Component>>& results() { return targetSelector->results; }
    // Absent selector: false. Else drops destroyed entries first.
    bool Prepare();
    // Removes each entry of kind T for which `matches` holds.
    template <typename T, typename Pred>
    void Remove(Pred matches) {
        auto& list = results();
        for (std::size_t i = 0; i < list.size();) {
            T* entry = dynamic_cast<T*>(list[i].get());
            if (entry && matches(entry)) list.erase(list.begin() + static_cast<long>(i));
            else ++i;
        }
    }
    // One pass per value: removes entries that match it.
    template <typename T, typename V, typename Pred>
    void ExceptPass(const std::vector<V>& values, Pred match) {
        for (const V& value : values) Remove<T>([&](T* e) { return match(e, value); });
    }
    // With values: keeps entries that match one of them.
    template <typename T, typename V, typename Pred>
    void ExpectPass(const std::vector<V>& values, Pred match) {
        if (values.empty()) return;
        Remove<T>([&](T* e) {
            return std::none_of(values.begin(), values.end(), [&](const V& v) { return match(e, v); });
        });
    }
    void SetTypeName(const char* name);
};

#pragma once
// Keeps the objects with (or, by default, without) a component of a named type.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"
namespace engine { class Transform; }
class SelectorComponentCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorComponentCondition)
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;
    void Reset() override;
    void CullResult() override;
    // With the flag: the object has a component of that type; without: it has none.
    static bool CheckComponentWithRequire(engine::Transform* target, const std::string& name, bool require);
};

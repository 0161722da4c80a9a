#pragma once
// A step of a level. The steps form a tree along the object hierarchy: a
// node's children are its child objects carrying a MissionNode, its siblings
// are counted by position among all children of its parent object (children
// without a node, such as detectors, take positions too).
//
// A node is idle (object named nodeName), running (nodeName + "--Running...")
// or done (nodeName + "--Done"). Starting a parent starts its first child, or
// all of them when it is parallel; completing a node completes its parent when
// it is asked to, then starts the follower its jump type chooses: the next
// sibling, the one before, or the sibling at JumpTo. Neither start nor
// completion is guarded against repetition. Each change of the object's name
// prints the report line "node <object name> at <t> s".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "missions/nodes/EasyTemplateExData.h"

class MissionNode : public EasyTemplateExData {
    ENGINE_COMPONENT(MissionNode)
public:
    enum class JumpType { NEXT = 0, BACK = 1, JUMP = 2 };

    MissionNode() = default;

    bool isParent = false;
    bool isParallel = false;
    bool isAutoComplete = false;
    bool isCompleteParent = false;
    std::string nodeName;
    bool isActive = false;
    JumpType jumpType = JumpType::NEXT;
    std::int32_t JumpTo = 0;

    void start() override;

    // Registers jumpType, JumpTo, isParent, isParallel, isAutoComplete,
    // isCompleteParent and nodeName (taken from the object's name), in that order.
    void GetExData() override;
    // The base rules, then the jump type from any entry named "jumpType" whose
    // value is exactly "NEXT", "BACK" or "JUMP".
    void SetExData(const std::vector<EasyTemplatesStringData>& list) override;

    virtual void MissionInit();
    virtual void MissionStart();
    virtual void MissionComplete();
    void MissionJump();

protected:
    // Renames the object, with a report line when the name changes.
    void ShowState(std::string name);
};

template <>
struct ExDataEnum<MissionNode::JumpType> {
    static constexpr std::string_view tag = "MissionNode+JumpType";
    static std::span<const std::string_view> names();
};

/*
 * Runs one step and hands control on by direct calls: MissionStart may start children and, for a
 * self-completing step, goes straight into MissionComplete, which may complete the parent and ends
 * in MissionJump, which calls MissionStart on a sibling. All of this happens inside the first
 * caller's call, so one completion can pass through many steps before it returns. MissionStart and
 * MissionComplete are virtual, so derived steps add their work around these bodies. The jump depth
 * is shared by all nodes.
 */
#include "missions/nodes/MissionNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(MissionNode, EasyTemplateExData, "MissionNode") {
    c.field("isParent", &MissionNode::isParent);
    c.field("isParallel", &MissionNode::isParallel);
    c.field("isAutoComplete", &MissionNode::isAutoComplete);
    c.field("isCompleteParent", &MissionNode::isCompleteParent);
    c.field("nodeName", &MissionNode::nodeName);
    c.field("isActive", &MissionNode::isActive);
    c.enum_field("jumpType", &MissionNode::jumpType, "MissionNode+JumpType", {"NEXT", "BACK", "JUMP"});
    c.field("JumpTo", &MissionNode::JumpTo);
    c.method("MissionInit", &MissionNode::MissionInit);
    c.method("MissionStart", &MissionNode::MissionStart);
    c.method("MissionComplete", &MissionNode::MissionComplete);
}

std::span<const std::string_view> ExDataEnum<MissionNode::JumpType>::names() {
    static constexpr std::string_view kNames[] = {"NEXT", "BACK", "JUMP"};
    return kNames;
}

namespace {
// Jumps made inside one another in the current call chain. Nodes that complete
// as soon as they start and jump back and forth would otherwise recurse until
// the stack overflows.
int g_jumpDepth = 0;
constexpr int kMaxJumpDepth = 500;
engine::StaticReset reset_jump_depth([] { g_jumpDepth = 0; });

MissionNode* NodeOf(engine::Transform* t) { return t ? t->game_object()->get_component<MissionNode>() : nullptr; }
} // namespace

void MissionNode::start() { MissionInit(); }

void MissionNode::ShowState(std::string name) {
    engine::GameObject* go = game_object();
    // A repeated state stays silent: MissionInit on an object already named nodeName neither
    // renames nor reports.
    if (go->name() == name) return;
    go->set_name(std::move(name));
    engine::report_event("node " + go->name());
}

void MissionNode::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(jumpType, "jumpType");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(isParent, "isParent");
    RegisterValue(isParallel, "isParallel");
    RegisterValue(isAutoComplete, "isAutoComplete");
    RegisterValue(isCompleteParent, "isCompleteParent");
    // The name is copied as it stands, so call this while the step is idle; later it would carry a
    // suffix such as "--Done".
    nodeName = game_object()->name();
    RegisterValue(nodeName, "nodeName");
}

void MissionNode::SetExData(const std::vector<EasyTemplatesStringData>& list) {
    EasyTemplateExData::SetExData(list);
    // The loop runs on after a match, so the last valid entry wins; an unknown value leaves the
    // jump type as it is.
    for (const EasyTemplatesStringData& entry : list) {
        if (entry.Name != "jumpType") continue;
        if (entry.value == "BACK") jumpType = JumpType::BACK;
        else if (entry.value == "JUMP") jumpType = JumpType::JUMP;
        else if (entry.value == "NEXT") jumpType = JumpType::NEXT;
    }
}

void MissionNode::MissionInit() { ShowState(nodeName); }

void MissionNode::MissionStart() {
    // Set before the children start, because a child that completes at once may complete this node
    // during the calls below, and its false must stand.
    isActive = true;
    ShowState(nodeName + "--Running...");
    if (isParent) {
        engine::Transform* t = transform();
        if (isParallel) {
            for (int i = 0; i < t->child_count(); ++i)
                if (MissionNode* child = NodeOf(t->get_child(i))) child->MissionStart();
        } else if (t->child_count() > 0) {
            // Just position 0 is tried: if that object carries no node, no child starts.
            if (MissionNode* child = NodeOf(t->get_child(0))) child->MissionStart();
        }
    }
    // The children have been started by now but need not be done; this does not wait for them.
    if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
    ShowState(nodeName + "--Done");
    isActive = false;
    // The parent's completion, including the start of the parent's own follower, runs before this
    // node's jump.
    if (isCompleteParent)
        if (MissionNode* parent = NodeOf(transform()->parent())) parent->MissionComplete();
    MissionJump();
}

void MissionNode::MissionJump() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    const int i = transform()->get_sibling_index();
    const int n = parent->child_count();
    int target = -1;
    switch (jumpType) {
    case JumpType::NEXT: target = i + 1; break;
    case JumpType::BACK: target = i - 1; break;
    case JumpType::JUMP: target = JumpTo; break;
    }
    // Among 4 children, NEXT from position 3 gives 4 and BACK from position 0 gives -1; both lie
    // outside 0 to 3, so the chain ends here without an error.
    if (target < 0 || target >= n) return;
    MissionNode* follower = NodeOf(parent->get_child(target));
    if (!follower) return;
    // The counter is raised just around the call into a follower, so it measures nesting and falls
    // back as the calls return. A long chain spread over several frames does not add up.
    if (g_jumpDepth >= kMaxJumpDepth) {
        engine::log_error("Mission node " + game_object()->name() +
                              ": too many jumps in one step, the chain stops here (nodes that complete at once and "
                              "jump back to each other?)",
                          game_object());
        return;
    }
    ++g_jumpDepth;
    follower->MissionStart();
    --g_jumpDepth;
}

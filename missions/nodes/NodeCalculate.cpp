/*
 * Keeps two counters and rewrites the text after each count, while GetInstance looks the component
 * up on demand and remembers it in a static reference.
 */
#include "missions/nodes/NodeCalculate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(NodeCalculate, engine::Behaviour, "NodeCalculate") {
    c.field("sum", &NodeCalculate::sum);
    c.field("currnum", &NodeCalculate::currnum);
    c.method("UpdateShowNode", &NodeCalculate::UpdateShowNode);
    c.method("SumNode", &NodeCalculate::SumNode);
    c.method("NodeChange", &NodeCalculate::NodeChange);
}

engine::Ref<NodeCalculate> NodeCalculate::instance;

namespace {
// Drops the remembered counter, so the next GetInstance searches again.
engine::StaticReset reset_counter([] { NodeCalculate::instance = nullptr; });
}

NodeCalculate* NodeCalculate::GetInstance() {
    if (!instance) instance = engine::Engine::current().find_object_of_type<NodeCalculate>();
    return instance.get();
}

void NodeCalculate::start() { UpdateShowNode(); }

void NodeCalculate::UpdateShowNode() {
    // With currnum 2 and sum 5 the text reads "2/5"; without a text the counters still run.
    if (showtext) showtext->set_text(std::to_string(currnum) + "/" + std::to_string(sum));
}

void NodeCalculate::SumNode() {
    ++sum;
    UpdateShowNode();
}

void NodeCalculate::NodeChange() {
    // There is no upper limit, so currnum can pass sum.
    ++currnum;
    UpdateShowNode();
}

#pragma once
// The node counter display: shows "<currnum>/<sum>" in its text when it starts
// and after each count. The scene's bindings count; the game itself does not.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class NodeCalculate : public engine::Behaviour {
    ENGINE_COMPONENT(NodeCalculate)
public:
    NodeCalculate() = default;

    std::int32_t sum = 0;
    std::int32_t currnum = 0;
    engine::Ref<engine::Text> showtext;

    static engine::Ref<NodeCalculate> instance;
    // The remembered counter, else the first one in the open scenes (then remembered).
    static NodeCalculate* GetInstance();

    void start() override;
    void UpdateShowNode();
    void SumNode();
    void NodeChange();
};

#pragma once
// Places the active ones of a list of items onto placeholder rectangles, in
// order, whenever the number of active items changes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class ApplyLayout : public engine::Behaviour {
    ENGINE_COMPONENT(ApplyLayout)
public:
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<engine::Ref<engine::RectTransform>> layouts;
    // Kept with the component; nothing reads it.
    bool isReset = false;
    int preactiveNum = -1;
    int currentactiveNum = 0;

    // Active items beyond the last placeholder stay where they are.
    void ApplyLayoutItems();
    // Copies the world position, anchors, anchored position and pivot (not the size).
    static void CopyRectValue(engine::RectTransform* copiedValue, engine::RectTransform* targetvalue);
    bool GetIsChanged();

    void update() override;
};

/*
 * Counts the active items on each update and, when the count differs from the one last placed,
 * lays them onto the placeholders in list order. GetIsChanged stores the count that
 * ApplyLayoutItems then records as placed.
 */
#include "ui/images/ApplyLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(ApplyLayout, engine::Behaviour, "ApplyLayout") {
    c.field("preactiveNum", &ApplyLayout::preactiveNum);
    c.field("currentactiveNum", &ApplyLayout::currentactiveNum);
    c.method("ApplyLayoutItems", &ApplyLayout::ApplyLayoutItems);
}

bool ApplyLayout::GetIsChanged() {
    currentactiveNum = 0;
    for (const auto& item : items)
        if (item && item->active_self()) ++currentactiveNum;
    // preactiveNum starts at -1, which no count can equal, so the first update places the items.
    return currentactiveNum != preactiveNum;
}

void ApplyLayout::ApplyLayoutItems() {
    // Called for the fresh count it stores, so that a direct call records the right number too.
    GetIsChanged();
    std::size_t slot = 0;
    for (const auto& item : items) {
        if (!item || !item->active_self()) continue;
        if (slot >= layouts.size()) break;
        auto* rect = item->get_component<engine::RectTransform>();
        if (rect && layouts[slot]) CopyRectValue(rect, layouts[slot].get());
        // A slot is used up even when nothing could be copied, so later items keep their places.
        ++slot;
    }
    // The active count, so that the items are placed again only when it changes.
    preactiveNum = currentactiveNum;
}

void ApplyLayout::CopyRectValue(engine::RectTransform* copiedValue, engine::RectTransform* targetvalue) {
    if (!copiedValue || !targetvalue) return;
    copiedValue->set_position(targetvalue->position());
    copiedValue->set_anchor_min(targetvalue->anchor_min());
    copiedValue->set_anchor_max(targetvalue->anchor_max());
    copiedValue->set_anchored_position(targetvalue->anchored_position());
    copiedValue->set_pivot(targetvalue->pivot());
}

void ApplyLayout::update() {
    if (GetIsChanged()) ApplyLayoutItems();
}

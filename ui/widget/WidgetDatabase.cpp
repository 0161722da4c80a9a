/*
 * Edits and reads the rows of a widget list in place, with bounds checks on index access.
 */
#include "ui/widget/WidgetDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"

void WidgetDatabase::Remove(const WidgetData& npc) {
    // The match compares all four fields, not just the id.
    auto it = std::find(database.begin(), database.end(), npc);
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
    if (index < 0 || index >= COUNT()) {
        engine::log_error("WidgetDatabase has no row at " + std::to_string(index));
        return;
    }
    database.erase(database.begin() + index);
}

const WidgetData* WidgetDatabase::GameUI(int index) const {
    if (index < 0 || index >= COUNT()) return nullptr;
    // The pointer goes stale once rows are added, removed or sorted.
    return &database[static_cast<std::size_t>(index)];
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // Stable, so rows sharing an id keep their order and a first-row lookup still finds the same
    // one.
    std::stable_sort(database.begin(), database.end(), [](const auto& a, const auto& b) {
        return Orvane::Widget::to_text(a.Id) < Orvane::Widget::to_text(b.Id);
    });
}

#include "tools/authoring/GridSetPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"

// Places the active children of targetRoot by their order among the active ones. With
// executeInEditModeFlag set, update compares the settings and the active count with those stored
// by the last SortPosition and lays out again only on a difference; a direct SortPosition call
// always lays out.
ENGINE_CLASS(GridSetPosition, engine::Behaviour, "GridSetPosition") {}

void GridSetPosition::update() {
    if (executeInEditModeFlag && CheckNeedSortPosition()) SortPosition();
}

bool GridSetPosition::CheckNeedSortPosition() const {
    if (!targetRoot) return false;
    return startPosition != oldStartPosition || offset != oldOffset || columnCount != oldcolumnCount ||
           rowCount != oldRowCount || GetActiveCount(targetRoot.get()) != activeCount;
}

int GridSetPosition::GetActiveCount(const engine::Transform* root) {
    if (!root) return 0;
    int n = 0;
    for (const engine::Transform* c : root->children())
        if (c->game_object()->active_self()) ++n;
    return n;
}

void GridSetPosition::SortPosition() {
    if (!targetRoot) return;
    // The raw settings are stored, not the clamped ones below; otherwise a columnCount of 0 would
    // differ from a stored 1 on every update and sort each time.
    oldStartPosition = startPosition;
    oldOffset = offset;
    oldcolumnCount = columnCount;
    oldRowCount = rowCount;
    activeCount = GetActiveCount(targetRoot.get());
    // A grid needs at least one column and one row.
    const int columns = std::max(columnCount, 1);
    const int rows = std::max(rowCount, 1);
    int n = 0;
    for (engine::Transform* child : targetRoot->children()) {
        if (!child->game_object()->active_self()) continue;
        const int column = n % columns;
        // With 5 columns and 5 rows, n = 13 gives column 3, row 2, layer 0, and n = 27 gives
        // column 2, row 0, layer 1.
        const int row = (n % (rows * columns)) / columns;
        const int layer = n / (rows * columns);
        engine::Vector3 p = startPosition + engine::Vector3(offset.x * static_cast<float>(column),
                                                            offset.y * static_cast<float>(layer),
                                                            offset.z * static_cast<float>(row));
        if (ignoreHeight) p.y = child->local_position().y;
        child->set_local_position(p);
        ++n;
    }
}

/*
 * Names the sorting layers; the accessors read the table by position, not by id.
 */
#pragma once
// The project's sorting layers with their ids.

#include <vector>

#include "engine/catalog/CatalogEntries.h"

class SRSortingLayers {
public:
    SRSortingLayers() = delete;
    using Entry = engine::catalog::SortingLayerEntry;

    static const std::vector<Entry>& All();
    static const Entry& Default() { return All()[0]; }
    // Position 1 in the table, although the layer's id is 637762035.
    static const Entry& New_Layer() { return All()[1]; }
};

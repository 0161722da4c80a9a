/*
 * Gives the named layers through fixed accessors over one shared table. All() builds the table on
 * its first call and returns the same one afterwards, so the references handed out stay valid.
 */
#pragma once
// The project's named object layers with their numbers and masks; indices 3,
// 6, 7 and 20 to 31 have no name.

#include <vector>

#include "engine/catalog/CatalogEntries.h"

class SRLayers {
public:
    SRLayers() = delete;
    using Entry = engine::catalog::LayerEntry;

    static const std::vector<Entry>& All();
    static const Entry& Default() { return All()[0]; }
    static const Entry& TransparentFX() { return All()[1]; }
    static const Entry& Ignore_Raycast() { return All()[2]; }
    // The index is the row in All(), not the layer number: layer 3 has no row, so Water, layer 4,
    // sits in row 3.
    static const Entry& Water() { return All()[3]; }
    static const Entry& UI() { return All()[4]; }
    // Layers 6 and 7 have no row either, so Vehicle, layer 8, is row 5.
    static const Entry& Vehicle() { return All()[5]; }
    static const Entry& Wheel() { return All()[6]; }
    static const Entry& Ground() { return All()[7]; }
    static const Entry& Shodow() { return All()[8]; }
    static const Entry& Item() { return All()[9]; }
    static const Entry& TrafficPoint() { return All()[10]; }
    static const Entry& SmallItem() { return All()[11]; }
    static const Entry& Build() { return All()[12]; }
    static const Entry& Goods() { return All()[13]; }
    static const Entry& CarCreatTrigger() { return All()[14]; }
    static const Entry& NpcCar() { return All()[15]; }
    static const Entry& ParkArea() { return All()[16]; }
};

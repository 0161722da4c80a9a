/*
 * Holds the one table of layer names and numbers that the accessors in SRLayers.h index by
 * position.
 */
#include "frame/catalogue/SRLayers.h"

const std::vector<SRLayers::Entry>& SRLayers::All() {
    // Row order matters: a row inserted midway shifts the later accessors.
    static const std::vector<Entry> all{
        {"Default", 0},       {"TransparentFX", 1}, {"Ignore Raycast", 2},   {"Water", 4},   {"UI", 5},
        {"Vehicle", 8},       {"Wheel", 9},         {"Ground", 10},          {"Shodow", 11}, {"Item", 12},
        {"TrafficPoint", 13}, {"SmallItem", 14},    {"Build", 15},           {"Goods", 16},  {"CarCreatTrigger", 17},
        {"NpcCar", 18},       {"ParkArea", 19},
    };
    return all;
}

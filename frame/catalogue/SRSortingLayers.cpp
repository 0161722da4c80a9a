/*
 * Builds the layer table on the first call and keeps it.
 */
#include "frame/catalogue/SRSortingLayers.h"

const std::vector<SRSortingLayers::Entry>& SRSortingLayers::All() {
    static const std::vector<Entry> all{{"Default", 0}, {"New Layer", 637762035}};
    return all;
}

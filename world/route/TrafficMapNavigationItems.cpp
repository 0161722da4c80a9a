/*
 * Gives a new request its own marker set-up: unit, map and templates are taken over, while the
 * lists of made markers start empty.
 */
#include "world/route/TrafficMapNavigationItems.h"

TrafficMapNavigationItems TrafficMapNavigationItems::CopyOf(const TrafficMapNavigationItems& configuration) {
    TrafficMapNavigationItems copy;
    copy.itemUnit = configuration.itemUnit;
    copy.map_ = configuration.map_;
    copy.mapOwner = configuration.mapOwner;
    copy.straightItemTemplate = configuration.straightItemTemplate;
    copy.dotItemTemplate = configuration.dotItemTemplate;
    return copy;
}

/*
 * Fields are copied one by one so that the pools stay behind: the copy holds no reference to the
 * source's markers.
 */
#include "world/route/TrafficWorldNavigationItems.h"

TrafficWorldNavigationItems TrafficWorldNavigationItems::CopyOf(const TrafficWorldNavigationItems& configuration) {
    TrafficWorldNavigationItems copy;
    copy.itemUnit = configuration.itemUnit;
    copy.itemParent = configuration.itemParent;
    copy.straightItemTemplate = configuration.straightItemTemplate;
    copy.dotItemTemplate = configuration.dotItemTemplate;
    return copy;
}

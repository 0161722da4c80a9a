/*
 * Registers the enclosed area, whose box tests come from its base.
 */
#include "world/route/TrafficNavigationSpecialArea.h"

ENGINE_CLASS(TrafficNavigationSpecialArea, TrafficNavigationSpecialAreaRange, "TrafficNavigationSpecialArea") {}

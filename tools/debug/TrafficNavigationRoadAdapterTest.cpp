/*
 * Registers the component with the engine and exposes no methods.
 */
#include "tools/debug/TrafficNavigationRoadAdapterTest.h"

ENGINE_CLASS(TrafficNavigationRoadAdapterTest, engine::Behaviour, "TrafficNavigationRoadAdapterTest") {}


/*
 * Registers the behaviour with the engine, exposing no members by name.
 */
#include "vehicle/controller/VantorMobileButtons.h"

ENGINE_CLASS(VantorMobileButtons, engine::Behaviour, "VantorMobileButtons") {}

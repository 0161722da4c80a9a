/*
 * Registers the marker component by name; it has no behaviour.
 */
#include "vehicle/camera/VantorCockpitCamera.h"

ENGINE_CLASS(VantorCockpitCamera, engine::Behaviour, "VantorCockpitCamera") {}

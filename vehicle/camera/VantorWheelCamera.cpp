/*
 * Registers the marker component by name; it has no behaviour.
 */
#include "vehicle/camera/VantorWheelCamera.h"

ENGINE_CLASS(VantorWheelCamera, engine::Behaviour, "VantorWheelCamera") {}

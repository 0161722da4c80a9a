/*
 * Registers the brake zone and exposes its target speed by name.
 */
#include "vehicle/cockpit/VantorAIBrakeZone.h"

ENGINE_CLASS(VantorAIBrakeZone, engine::Behaviour, "VantorAIBrakeZone") {
    c.field("targetSpeed", &VantorAIBrakeZone::targetSpeed);
}

/*
 * Registers the component, with `show` as its one named field.
 */
#include "missions/nodes/MissionArrowTrigger.h"

ENGINE_CLASS(MissionArrowTrigger, engine::Behaviour, "MissionArrowTrigger") {
    c.field("show", &MissionArrowTrigger::show);
}

/*
 * Logs one fixed line per entry, whichever collider it was.
 */
#include "tools/debug/triggrttrrtrt.h"

#include "engine/core/Log.h"

ENGINE_CLASS(triggrttrrtrt, engine::Behaviour, "triggrttrrtrt") {}

void triggrttrrtrt::on_trigger_enter(engine::Collider*) { engine::log_info("hhhhhh", this); }

/*
 * Makes the component known to the engine by name; it has no methods.
 */
#include "tools/debug/LoadMissionToText.h"

ENGINE_CLASS(LoadMissionToText, engine::Behaviour, "LoadMissionToText") {}


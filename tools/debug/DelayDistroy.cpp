/*
 * Schedules the removal of the whole game object once, in start, with no timer of its own.
 */
#include "tools/debug/DelayDistroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

ENGINE_CLASS(DelayDistroy, engine::Behaviour, "DelayDistroy") {}

void DelayDistroy::start() { engine::destroy(game_object(), dalaySecond); }

/*
 * Registers the calendar cell's class with the engine, binding no fields.
 */
#include "garage/OneDayItem.h"

ENGINE_CLASS(OneDayItem, engine::Behaviour, "OneDayItem") {}

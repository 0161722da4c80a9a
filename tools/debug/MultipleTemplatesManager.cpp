/*
 * Registers the component under its class name, with no methods or fields bound.
 */
#include "tools/debug/MultipleTemplatesManager.h"

ENGINE_CLASS(MultipleTemplatesManager, engine::Behaviour, "MultipleTemplatesManager") {}


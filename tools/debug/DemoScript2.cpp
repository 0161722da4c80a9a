/*
 * Registers the component under its class name and adds no behaviour.
 */
#include "tools/debug/DemoScript2.h"

ENGINE_CLASS(DemoScript2, engine::Behaviour, "DemoScript2") {}


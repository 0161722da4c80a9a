/*
 * Registers the component with the engine and exposes no methods.
 */
#include "tools/debug/TestButton.h"

ENGINE_CLASS(TestButton, engine::Behaviour, "TestButton") {}


/*
 * Registers the component by name; its two references are not used here.
 */
#include "tools/debug/LoadingAnimate.h"

ENGINE_CLASS(LoadingAnimate, engine::Behaviour, "LoadingAnimate") {}


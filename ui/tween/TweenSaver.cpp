/*
 * Registers the component with the engine and adds no behaviour.
 */
#include "ui/tween/TweenSaver.h"

ENGINE_CLASS(TweenSaver, engine::Behaviour, "TweenSaver") {}

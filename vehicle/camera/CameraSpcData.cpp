/*
 * Registers the component with the engine; it holds data only, without behaviour.
 */
#include "vehicle/camera/CameraSpcData.h"

ENGINE_CLASS(CameraSpcData, engine::Behaviour, "CameraSpcData") {}

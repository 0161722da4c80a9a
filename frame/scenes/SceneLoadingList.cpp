/*
 * Registers the scene-name list as a component, with an empty registration body.
 */
#include "frame/scenes/SceneLoadingList.h"

ENGINE_CLASS(SceneLoadingList, engine::Behaviour, "SceneLoadingList") {}

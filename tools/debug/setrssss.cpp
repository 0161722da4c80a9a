/*
 * Registers the component and defines its loading of scene "1".
 */
#include "tools/debug/setrssss.h"

#include "engine/scene/SceneManager.h"
#include "frame/scenes/SceneLoading.h"
ENGINE_CLASS(setrssss, engine::Behaviour, "setrssss") {}
void setrssss::Init() { SceneLoading::LoadLevel("1"); }

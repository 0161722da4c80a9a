/*
 * Looks the asset up by path in the current engine's resources; with no engine, nothing counts as
 * loaded and unloading does nothing.
 */
#include "engine/catalog/ResourceEntry.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace engine::catalog {

bool ResourceEntry::is_loaded() const {
    Engine* e = Engine::current_or_null();
    return e && e->resources().is_loaded(path_);
}

void ResourceEntry::unload() const {
    if (Engine* e = Engine::current_or_null()) e->resources().unload(path_);
}

} // namespace engine::catalog

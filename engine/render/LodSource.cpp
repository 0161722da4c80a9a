/*
 * Registers LodSource as a component; it has no fields to bind.
 */
#include "engine/render/LodSource.h"

namespace engine {

ENGINE_CLASS(LodSource, Component, "LodSource") {}

} // namespace engine

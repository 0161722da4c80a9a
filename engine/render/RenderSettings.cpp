/*
 * Fetches the lighting and fog settings from the current engine's services.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::current() { return Engine::current().service<RenderSettings>(); }

} // namespace engine

#include "engine/render/Projector.h"

namespace engine {

ENGINE_CLASS(Projector, Component, "Projector") {}

} // namespace engine

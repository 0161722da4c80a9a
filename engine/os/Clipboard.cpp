/*
 * Gives callers the clipboard through the current engine's service lookup.
 */
#include "engine/os/Clipboard.h"

namespace engine {

Clipboard& clipboard() { return Engine::current().service<Clipboard>(); }

} // namespace engine

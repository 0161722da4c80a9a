// The level scene "ingame" (build index 4). Empty until the level itself is
// built here; the title's first career start already leads to it.

#include "content/Registry.h"

CONTENT_SCENE(4, "ingame") {}

// The title scene "Cover" (build index 1). The title screen's objects are assembled here.

#include "content/Registry.h"

CONTENT_SCENE(1, "Cover") {}

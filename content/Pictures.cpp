// The picture bank's sprites, registered under their own names so that every
// screen and data row loads them by path ("Icon/Car/car1", "UI/Star", ...).

#include "content/Registry.h"
#include "ui/images/PictureBank.h"

CONTENT_SETUP(pictures) { PictureBank::register_all(engine.resources()); }

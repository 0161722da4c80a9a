/*
 * Passes the progress straight to the image; without an image nothing happens.
 */
#include "missions/nodes/ParkInfo.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/Image.h"

ENGINE_CLASS(ParkInfo, engine::Behaviour, "ParkInfo") { c.method("SetBar", &ParkInfo::SetBar); }

void ParkInfo::SetBar(float t) {
    if (bar) bar->set_fill_amount(t);
}

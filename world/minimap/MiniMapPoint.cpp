/*
 * Registers with the minimap twice, because `MiniMap::single` may still be empty at on_enable;
 * AddPoint ignores the repeat. Disabling destroys the icon, so enabling again builds a new one
 * from the current fields.
 */
#include "world/minimap/MiniMapPoint.h"

#include "engine/ui/Image.h"
#include "world/minimap/MiniMap.h"

ENGINE_CLASS(MiniMapPoint, engine::Behaviour, "MiniMapPoint") {
    c.field("alwaysShow", &MiniMapPoint::alwaysShow);
    c.field("width", &MiniMapPoint::width);
    c.field("height", &MiniMapPoint::height);
}

void MiniMapPoint::on_enable() {
    if (MiniMap* m = MiniMap::single.get()) m->AddPoint(this);
}

void MiniMapPoint::start() {
    if (MiniMap* m = MiniMap::single.get()) m->AddPoint(this);
}

void MiniMapPoint::on_disable() {
    if (MiniMap* m = MiniMap::single.get()) m->RemovePoint(this);
}

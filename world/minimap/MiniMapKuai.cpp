/*
 * Has the scene's minimap make its block image and destroys that image when disabled, so enabling
 * it again places a fresh one.
 */
#include "world/minimap/MiniMapKuai.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "world/minimap/MiniMap.h"

ENGINE_CLASS(MiniMapKuai, engine::Behaviour, "MiniMapKuai") {
    c.field("size", &MiniMapKuai::size);
}

void MiniMapKuai::Place() {
    // Both on_enable and start try to place the block, since the minimap may not exist at the
    // first attempt; this check prevents a second image.
    if (inMiniMapUI) return;
    if (MiniMap* m = MiniMap::single.get()) m->AddMapKuai(this);
}

void MiniMapKuai::on_enable() { Place(); }

void MiniMapKuai::start() { Place(); }

void MiniMapKuai::on_disable() {
    if (engine::Image* block = inMiniMapUI.get()) engine::destroy(block->game_object());
    inMiniMapUI.reset();
}

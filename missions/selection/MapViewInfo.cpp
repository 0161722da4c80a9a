/*
 * Writes one map's name, picture and lock state into its widgets, skipping those not set; the
 * white tint undoes the grey of a locked map shown before.
 */
#include "missions/selection/MapViewInfo.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(MapViewInfo, engine::Behaviour, "MapViewInfo") {}

void MapViewInfo::Show(const std::shared_ptr<engine::Sprite>& picture, const std::string& showName, bool locked) {
    if (name) name->set_text(showName);
    if (view) {
        view->set_sprite(picture);
        view->set_color(locked ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
    }
    if (lockImage) lockImage->set_enabled(locked);
}

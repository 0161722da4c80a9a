/*
 * Decodes the baked pictures into sprites and serves them by name. The public methods go through
 * bank, whose first call builds the map; C++ runs that initialisation once even if threads meet
 * there, and the map is constant afterwards.
 */
#include "ui/images/PictureBank.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "ui/images/BakedPictures.h"

namespace {

using SpriteMap = std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>;

const SpriteMap& bank() {
    static const SpriteMap sprites = [] {
        SpriteMap out;
        for (const BakedPicture& p : baked_pictures()) {
            // An entry without data, or with a PNG that does not decode, is left out, so sprite
            // later reports it as missing.
            if (!p.png) continue;
            auto texture = std::make_shared<engine::Texture2D>(p.name, p.width, p.height);
            if (!engine::ImageConversion::load_image(*texture, std::vector<std::uint8_t>(p.png, p.png + p.png_size)))
                continue;
            auto sprite = std::make_shared<engine::Sprite>(
                p.name, engine::Vector2(static_cast<float>(p.width), static_cast<float>(p.height)), texture);
            sprite->border = engine::Vector4(p.border[0], p.border[1], p.border[2], p.border[3]);
            // emplace keeps the earlier sprite if a name comes twice.
            out.emplace(p.name, std::move(sprite));
        }
        return out;
    }();
    return sprites;
}

} // namespace

void PictureBank::register_all(engine::Resources& resources) {
    for (const auto& [name, sprite] : bank()) resources.register_asset(name, sprite);
}

std::shared_ptr<engine::Sprite> PictureBank::sprite(std::string_view name) {
    const SpriteMap& sprites = bank();
    auto it = sprites.find(name);
    if (it == sprites.end()) {
        engine::log_error("no picture \"" + std::string(name) + "\" in the picture bank");
        return nullptr;
    }
    return it->second;
}

bool PictureBank::has(std::string_view name) { return bank().contains(name); }

std::vector<std::string> PictureBank::names() {
    std::vector<std::string> out;
    // The map is sorted, so the names come in ascending order and not in that of the baked table.
    for (const auto& [name, sprite] : bank()) out.push_back(name);
    return out;
}

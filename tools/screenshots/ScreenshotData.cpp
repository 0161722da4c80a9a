/*
 * Turns a screenshot file into a texture and a sprite on demand and keeps both on the record until
 * they are dropped. Load answers from the pair it holds or decodes the file through
 * LoadTextureByIO, which checks the length before it reads and then shrinks the picture to the
 * wanted thumbnail. The texture, the sprite and the unreadable mark form one state, which Dispose
 * clears together.
 */
#include "tools/screenshots/ScreenshotData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageConversion.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "tools/screenshots/TextureUtility.h"

namespace MobileScreenshot {

const ScreenshotData::Ptr& ScreenshotData::Empty() {
    static const Ptr empty = std::make_shared<ScreenshotData>();
    return empty;
}

bool ScreenshotData::Equals(const ScreenshotData* a, const ScreenshotData* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->path == b->path;
}

// With "/" as the separator, "shots/a.png" gives "a.png".
std::string ScreenshotData::shotFileName() const {
    const std::string sep = MobileScreenshotManager::FolderSeparatedStr(path);
    const auto at = path.rfind(sep);
    return at == std::string::npos ? path : path.substr(at + sep.size());
}

std::shared_ptr<engine::Sprite> ScreenshotData::Load(const MobileScreenshotManager* manager, engine::Vector2 thumbnail) {
    // The held pair is returned without touching the disk and whatever the thumbnail: another size
    // takes effect only after Dispose.
    if (sprite && sprite->texture() == tex && tex) return sprite;
    std::error_code ec;
    // A missing file is not marked unreadable, so a later call looks for it again.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    if (!tex && unreadable) return sprite;
    if (!tex) tex = LoadTextureByIO(path, manager ? manager->screenshotTargetSize : engine::Vector2{0, 0}, thumbnail);
    if (!tex) {
        unreadable = true;
        return sprite;
    }
    sprite = std::make_shared<engine::Sprite>(shotFileName(),
                                              engine::Vector2(static_cast<float>(tex->width()),
                                                              static_cast<float>(tex->height())),
                                              tex);
    return sprite;
}

std::shared_ptr<engine::Texture2D> ScreenshotData::LoadTextureByIO(const std::string& path, engine::Vector2 /*size*/,
                                                                   engine::Vector2 thumbnail) {
    // The decoder gives the texture the picture's own size: it starts empty.
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(path, ec);
    if (ec) {
        engine::log_error("Cannot read the screenshot " + path + ": " + ec.message());
        return nullptr;
    }
    if (length > kMaxFileBytes) {
        engine::log_error("The screenshot " + path + " is " + std::to_string(length) + " bytes, more than the " +
                          std::to_string(kMaxFileBytes) + " a shot may take: it is not opened");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log_error("Cannot read the screenshot " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read, as the file may have shrunk since its length was taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    auto texture = std::make_shared<engine::Texture2D>(path, 0, 0, engine::TextureFormat::RGB24);
    if (!engine::ImageConversion::load_image(*texture, bytes)) return nullptr;
    const float tw = thumbnail.x, th = thumbnail.y;
    // Written as a negation so that a NaN side also counts as no thumbnail.
    if (!(tw >= 1 && th >= 1)) return texture;
    // Fitted inside the thumbnail, keeping its shape; a smaller picture stays as it is.
    const double scale = std::min(tw / texture->width(), th / texture->height());
    // A 1920x1080 picture in a 480x480 thumbnail has scale min(0.25, 0.444) = 0.25 and becomes
    // 480x270.
    if (scale >= 1) return texture;
    // At least 1, or a very thin picture would vanish: 4000x2 in 100x100 has scale 0.025, and its
    // height of 0.05 rounds to 0.
    const int w = std::max(1, static_cast<int>(std::lround(texture->width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(texture->height() * scale)));
    auto small = TextureUtility::ScaleTexture(texture, w, h);
    // ScaleTexture's result bears a general name, so the path is put back.
    small->set_name(path);
    return small;
}

void ScreenshotData::Dispose() {
    sprite.reset();
    tex.reset();
    unreadable = false;
}

} // namespace MobileScreenshot

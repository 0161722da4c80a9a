#include "tools/screenshots/ScreenshotData.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageConversion.h"
#include "tools/screenshots/MobileScreenshotManager.h"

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

std::string ScreenshotData::shotFileName() const {
    const std::string sep = MobileScreenshotManager::FolderSeparatedStr(path);
    const auto at = path.rfind(sep);
    return at == std::string::npos ? path : path.substr(at + sep.size());
}

std::shared_ptr<engine::Sprite> ScreenshotData::Load(const MobileScreenshotManager* manager) {
    if (sprite && sprite->texture() == tex && tex) return sprite;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    if (!tex) tex = LoadTextureByIO(path, manager ? manager->screenshotTargetSize : engine::Vector2{0, 0});
    if (!tex) return sprite;
    sprite = std::make_shared<engine::Sprite>(shotFileName(),
                                              engine::Vector2(static_cast<float>(tex->width()),
                                                              static_cast<float>(tex->height())),
                                              tex);
    return sprite;
}

std::shared_ptr<engine::Texture2D> ScreenshotData::LoadTextureByIO(const std::string& path, engine::Vector2 size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log_error("Cannot read the screenshot " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<engine::Texture2D>(path, static_cast<int>(size.x), static_cast<int>(size.y),
                                                       engine::TextureFormat::RGB24);
    if (!engine::ImageConversion::load_image(*texture, bytes)) return nullptr;
    return texture;
}

void ScreenshotData::Dispose() {
    sprite.reset();
    tex.reset();
}

} // namespace MobileScreenshot

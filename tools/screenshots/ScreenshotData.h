#pragma once
// The record of one screenshot: its file's full path and, once loaded, the
// picture and the sprite made of it. Two records are equal when their paths
// are (case-sensitive); a record without a path stands for a shot that could
// not be saved. A disposed record keeps its path and loads again on demand.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace MobileScreenshot {

class MobileScreenshotManager;

class ScreenshotData {
public:
    using Ptr = std::shared_ptr<ScreenshotData>;

    std::shared_ptr<engine::Texture2D> tex;
    std::shared_ptr<engine::Sprite> sprite;
    std::string path;
    // The file could not be read as a picture: it is not tried again until the
    // record is disposed.
    bool unreadable = false;

    ScreenshotData() = default;
    explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

    // One shared record without a path.
    static const Ptr& Empty();
    static bool IsNullOrEmpty(const ScreenshotData* data) { return !data || data->path.empty(); }
    static bool IsNullOrEmpty(const Ptr& data) { return IsNullOrEmpty(data.get()); }
    // Both absent, or both present with equal paths.
    static bool Equals(const ScreenshotData* a, const ScreenshotData* b);
    static bool Equals(const Ptr& a, const Ptr& b) { return Equals(a.get(), b.get()); }

    // The path after its last separator; the whole path when it has none.
    std::string shotFileName() const;

    // The largest shot file read: a larger one is refused unread (logged).
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    // The sprite of the picture, read from the file when not loaded; none when
    // the file is gone or is no picture. A picture read here larger than
    // `thumbnail` (when it has a size) is kept scaled down to fit inside it.
    std::shared_ptr<engine::Sprite> Load(const MobileScreenshotManager* manager, engine::Vector2 thumbnail = {0, 0});
    // Reads a picture file; none (with a logged error) when it cannot, when the
    // file is larger than kMaxFileBytes or the picture's sides larger than the
    // decoder's limit. Fitted inside `thumbnail` when it has a size.
    static std::shared_ptr<engine::Texture2D> LoadTextureByIO(const std::string& path, engine::Vector2 size,
                                                              engine::Vector2 thumbnail = {0, 0});
    // Drops the sprite, then the picture (and the mark of an unreadable file).
    void Dispose();
};

} // namespace MobileScreenshot

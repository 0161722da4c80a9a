#pragma once
// The download state of one promotion resource: its state, its bytes once
// their MD5 matched the record's, the picture made from them on demand and the
// path of its cache file. The manager drives the download and hands the bytes
// over (SetData); views ask for the picture or the file. The pictures made
// from the bytes share a budget of kPictureBudgetBytes: past it, the pictures
// asked for longest ago are dropped (made again from the bytes when asked).
// The bytes share kDataBudgetBytes: past it, the oldest bytes that have a
// cache file are let go and read back from it when a picture needs them.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

class PromotResourceInfoLoader {
public:
    static constexpr std::size_t kPictureBudgetBytes = 96u << 20;
    static constexpr std::size_t kDataBudgetBytes = 128u << 20;

    explicit PromotResourceInfoLoader(PromotResourceRef info) : resourceInfo(std::move(info)) {}
    ~PromotResourceInfoLoader();
    PromotResourceInfoLoader(const PromotResourceInfoLoader&) = delete;
    PromotResourceInfoLoader& operator=(const PromotResourceInfoLoader&) = delete;

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    PromotResourceRef resourceInfo;
    std::shared_ptr<std::string> data;
    std::shared_ptr<engine::Sprite> _sprite;
    std::string _filePath;

    void ResetInfo(PromotResourceRef info);
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
    // Takes the bytes when their MD5 matches (and offers them to the cache), else fails.
    void SetData(const std::string* array, bool cacheFile);
    static bool CheckMd5(const std::string& bs, const std::string& fileMd5Value);
    std::shared_ptr<engine::Sprite> GetSprite();
    std::string GetFilePath();
    std::string GetCachesDirFilePath() const;
    std::string ToString() const;

    using List = std::vector<std::shared_ptr<PromotResourceInfoLoader>>;
    static int IndexOf(const List& list, const PromotResourceInfoLoader& infoLoader);
    static int IndexOf(const List& list, const PromotResponseBodyResourceInfo& resourceInfo);
    static bool Contains(const List& list, const PromotResourceInfoLoader& infoLoader);
    static void AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& infoLoader);
    static bool RemoveWithCheck(List& list, const PromotResourceInfoLoader& infoLoader);

    // The bytes the pictures of all loaders take now, and the downloaded bytes held.
    static std::size_t PictureBytes();
    static std::size_t DataBytes();

private:
    // Drops this loader's picture from the shared budget (and the picture).
    void ReleasePicture();
    // Holds the bytes in the shared budget, letting the oldest go that have a file.
    void HoldData(std::shared_ptr<std::string> bytes);
    // Drops this loader's bytes from the shared budget (and the bytes).
    void ReleaseData();
    std::size_t pictureBytes_ = 0;
    std::size_t dataBytes_ = 0;
};
using PromotLoaderRef = std::shared_ptr<PromotResourceInfoLoader>;

// The loaders of one resource type.
struct PromotResourceInfoLoaderArray {
    explicit PromotResourceInfoLoaderArray(PromotResourceType type) : resourceType(type) {}
    PromotResourceType resourceType;
    PromotResourceInfoLoader::List loaders;

    static PromotResourceInfoLoader::List& GetLoaders(std::deque<PromotResourceInfoLoaderArray>& list,
                                                      PromotResourceType resourceType);
};

// A ready list for one combination of resource types (sorted ascending).
struct PromotResourceReadyInfo {
    std::vector<PromotResourceType> resourceTypes;
    PromotGameList resourceReadyGames;
};

} // namespace Quenvo

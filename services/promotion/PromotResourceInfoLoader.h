#pragma once
// The download state of one promotion resource: its state, its bytes once
// their MD5 matched the record's, the picture made from them on demand and the
// path of its cache file. The manager drives the download and hands the bytes
// over (SetData); views ask for the picture or the file.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

class PromotResourceInfoLoader {
public:
    explicit PromotResourceInfoLoader(PromotResourceRef info) : resourceInfo(std::move(info)) {}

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

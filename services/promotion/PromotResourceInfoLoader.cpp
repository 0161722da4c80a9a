/*
 * Keeps a resource's downloaded bytes and the picture made from them, each under a byte budget
 * shared by the loaders. SetData checks the bytes, offers them to the cache and moves the state to
 * Success; GetSprite decodes them on demand, reading them back from the cache file if they were
 * let go. Two static lists with running totals record who holds bytes and pictures and in which
 * order they are dropped. No lock guards them, so loaders must not be used from several threads at
 * once.
 */
#include "services/promotion/PromotResourceInfoLoader.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <fstream>
#include <iterator>

#include "engine/net/Digest.h"
#include "engine/render/ImageConversion.h"
#include "services/promotion/PromotCache.h"
#include "services/promotion/PromotDebug.h"

namespace Quenvo {

using State = PromotResourceInfoLoaderState;

namespace {

// The loaders holding a picture, the one asked for longest ago first, and the bytes they take.
std::deque<PromotResourceInfoLoader*>& pictured() {
    static std::deque<PromotResourceInfoLoader*> list;
    return list;
}
std::size_t g_pictureBytes = 0;

// The loaders holding downloaded bytes, the oldest first, and the bytes they hold.
std::deque<PromotResourceInfoLoader*>& holding() {
    static std::deque<PromotResourceInfoLoader*> list;
    return list;
}
std::size_t g_dataBytes = 0;

} // namespace

// The shared lists hold raw pointers, so a loader has to leave both before its memory goes.
PromotResourceInfoLoader::~PromotResourceInfoLoader() {
    ReleasePicture();
    ReleaseData();
}

std::size_t PromotResourceInfoLoader::PictureBytes() { return g_pictureBytes; }
std::size_t PromotResourceInfoLoader::DataBytes() { return g_dataBytes; }

void PromotResourceInfoLoader::ReleaseData() {
    auto& list = holding();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
        list.erase(it);
        // The smaller of the two values is subtracted because an unsigned total would wrap round
        // to a huge number instead of going below zero.
        g_dataBytes -= std::min(g_dataBytes, dataBytes_);
    }
    dataBytes_ = 0;
    data.reset();
}

// Makes room before adding: with 120 MiB held, a new 12 MiB would give 132, above the limit of
// 128, so an oldest entry of 10 MiB with a file is let go and 122 fits. Entries without a file are
// passed over, so the total can stay above the budget. The loader's own former bytes are released
// first and do not count.
void PromotResourceInfoLoader::HoldData(std::shared_ptr<std::string> bytes) {
    ReleaseData();
    auto& list = holding();
    dataBytes_ = bytes ? bytes->size() : 0;
    // Only bytes that can be read back from their cache file are let go.
    for (auto it = list.begin(); it != list.end() && g_dataBytes + dataBytes_ > kDataBudgetBytes;) {
        PromotResourceInfoLoader* oldest = *it;
        if (oldest->_filePath.empty()) {
            ++it;
            continue;
        }
        g_dataBytes -= std::min(g_dataBytes, oldest->dataBytes_);
        oldest->dataBytes_ = 0;
        oldest->data.reset();
        it = list.erase(it);
    }
    data = std::move(bytes);
    if (!data) return;
    list.push_back(this);
    g_dataBytes += dataBytes_;
}

void PromotResourceInfoLoader::ReleasePicture() {
    auto& list = pictured();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
        list.erase(it);
        g_pictureBytes -= std::min(g_pictureBytes, pictureBytes_);
    }
    pictureBytes_ = 0;
    // Gives up this loader's share alone: a view that still holds the sprite keeps it alive,
    // though its bytes no longer count in the total.
    _sprite.reset();
}

void PromotResourceInfoLoader::ResetInfo(PromotResourceRef info) {
    ReleaseData();
    ReleasePicture();
    resourceInfo = std::move(info);
    state = State::None;
    // GetFilePath returns a non-empty path whatever the state, so a path left here would hand out
    // the former resource's file.
    _filePath.clear();
}

bool PromotResourceInfoLoader::CheckMd5(const std::string& bs, const std::string& fileMd5Value) {
    std::string md5 = engine::digest::md5_hex(bs);
    if (md5 == fileMd5Value) return true;
    PromotDebug::LogError("FileMD5:" + fileMd5Value + ", current md5 " + md5);
    return false;
}

void PromotResourceInfoLoader::SetData(const std::string* array, bool) {
    if (array && !array->empty() && resourceInfo && !resourceInfo->md5.empty() && CheckMd5(*array, resourceInfo->md5)) {
        auto bytes = std::make_shared<std::string>(*array);
        // The file is saved before HoldData takes the bytes over, and the path decides whether
        // they may later be let go: with an empty path they are passed over when room is made.
        _filePath = PromotCache::SaveFileToCachesDir(resourceInfo->GetCacheFileName(), *bytes, false);
        HoldData(std::move(bytes));
        state = State::Success;
        return;
    }
    PromotDebug::LogError("Error Data File MD5" + (resourceInfo ? resourceInfo->ToString() : std::string()));
    ReleaseData();
    state = State::Failed;
}

std::shared_ptr<engine::Sprite> PromotResourceInfoLoader::GetSprite() {
    auto& list = pictured();
    if (_sprite) {
        // The most recently asked for goes last: it is dropped last.
        if (auto it = std::find(list.begin(), list.end(), this); it != list.end() && it + 1 != list.end()) {
            list.erase(it);
            list.push_back(this);
        }
        return _sprite;
    }
    if (state != State::Success) return _sprite;
    if (!data && !_filePath.empty()) {
        // The bytes were let go for the budget: they come back from the cache file.
        std::ifstream in(_filePath, std::ios::binary);
        // A file that cannot be opened yields no bytes, so the empty test below covers a missing
        // file too.
        auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.bad() && !bytes->empty() && CheckMd5(*bytes, resourceInfo->md5)) {
            HoldData(std::move(bytes));
        } else {
            // The file went (the cache was trimmed) or changed: the resource is fetched again when asked.
            PromotDebug::LogError("The cache file " + _filePath + " of " + resourceInfo->ToString() +
                                  " cannot be read back");
            _filePath.clear();
            state = State::Failed;
            return nullptr;
        }
    }
    if (!data || data->empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(resourceInfo->resource_id, 512, 512, engine::TextureFormat::RGB24);
    std::vector<std::uint8_t> bytes(data->begin(), data->end());
    if (!engine::ImageConversion::load_image(*texture, bytes)) {
        PromotDebug::LogError(resourceInfo->url + "except :the bytes are no PNG or JPEG picture");
        // The bytes matched their MD5, so decoding them again would fail the same way; the Failed
        // state makes later calls stop before the decoding.
        ReleaseData();
        ReleasePicture();
        state = State::Failed;
        return nullptr;
    }
    // Room for the new picture: the ones asked for longest ago go first.
    pictureBytes_ = texture->pixels().size();
    // This loader is not in the list yet, so it cannot drop itself. With 90 MiB held and a new
    // picture of 10, the sum of 100 exceeds 96; dropping a front entry of 8 leaves 92. A picture
    // larger than the whole budget empties the list and is still kept.
    while (!list.empty() && g_pictureBytes + pictureBytes_ > kPictureBudgetBytes) {
        PromotResourceInfoLoader* oldest = list.front();
        PromotDebug::PrintMessage("Picture of " + oldest->ToString() + " dropped: the promotion pictures take " +
                                  std::to_string(g_pictureBytes) + " bytes");
        oldest->ReleasePicture();
    }
    list.push_back(this);
    g_pictureBytes += pictureBytes_;
    _sprite = std::make_shared<engine::Sprite>(
        resourceInfo->resource_id,
        engine::Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())), texture);
    _sprite->pivot = engine::Vector2(0.5f, 0.5f);
    return _sprite;
}

std::string PromotResourceInfoLoader::GetFilePath() {
    if (!_filePath.empty() || state != State::Success) return _filePath;
    if (!data || data->empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return _filePath;
    }
    _filePath = GetCachesDirFilePath();
    return _filePath;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    if (!resourceInfo) return "";
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo->GetCacheFileName());
}

std::string PromotResourceInfoLoader::ToString() const {
    return "(" + (resourceInfo ? resourceInfo->resource_id : std::string("Null Resource Info")) + "," + ToName(state) + ")";
}

namespace {
// Loaders without a record share the empty id, so the comparisons below treat two of them as
// equal.
const std::string& id_of(const PromotResourceInfoLoader& l) {
    static const std::string none;
    return l.resourceInfo ? l.resourceInfo->resource_id : none;
}
} // namespace

int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResponseBodyResourceInfo& info) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && id_of(*list[i]) == info.resource_id) return static_cast<int>(i);
    return -1;
}

// Equality means the same resource_id, not the same object; the first match wins and null entries
// are skipped.
int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResourceInfoLoader& loader) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && id_of(*list[i]) == id_of(loader)) return static_cast<int>(i);
    return -1;
}

bool PromotResourceInfoLoader::Contains(const List& list, const PromotResourceInfoLoader& loader) {
    return IndexOf(list, loader) >= 0;
}

void PromotResourceInfoLoader::AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    if (loader && !Contains(list, *loader)) list.push_back(loader);
}

// The entry removed may be another loader with the same id. If the argument refers to an element
// of the list, the erase can destroy it, so a caller must hold it elsewhere to use it afterwards.
bool PromotResourceInfoLoader::RemoveWithCheck(List& list, const PromotResourceInfoLoader& loader) {
    int i = IndexOf(list, loader);
    if (i < 0) return false;
    list.erase(list.begin() + i);
    return true;
}

PromotResourceInfoLoader::List& PromotResourceInfoLoaderArray::GetLoaders(std::deque<PromotResourceInfoLoaderArray>& list,
                                                                          PromotResourceType type) {
    for (auto& a : list)
        if (a.resourceType == type) return a.loaders;
    // Adding at the end of a deque leaves references to its elements valid, so lists returned
    // earlier can still be used; a vector might move them.
    list.emplace_back(type);
    return list.back().loaders;
}

} // namespace Quenvo

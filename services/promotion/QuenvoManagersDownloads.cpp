// The downloads of the cross-promotion manager: one loader per resource, at
// most `maxResourceLoading` downloads at once, cached files read instead of
// the network, expired resource addresses answered by fetching the lists again.

#include <exception>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebClient.h"
#include "services/promotion/PromotCache.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/PromotServiceSettings.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

using State = PromotResourceInfoLoaderState;

namespace {

// Only https: a resource address of any other scheme is refused (its MD5 is checked as well).
bool web_address(const std::string& url) { return engine::WebClient::IsHttpsAddress(url); }

// Reads the current service settings for each request, so a change applies from the next download
// on.
engine::WebRequestSettings own() { return PromotServiceSettings::Current().web(); }

} // namespace

// Finds the loader of a resource and makes sure it is loading. forceLoad only decides whether a
// missing loader is created; without it the result is null for an unknown resource, but a known
// one is still started. A null record also gives null.
PromotLoaderRef QuenvoManagers::GetResourceLoader(bool forceLoad, const PromotResourceRef& record) {
    if (!record) return nullptr;
    LoaderList& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, record->resource_type);
    int at = PromotResourceInfoLoader::IndexOf(loaders, *record);
    PromotLoaderRef loader;
    if (at < 0) {
        if (!forceLoad) return nullptr;
        loader = std::make_shared<PromotResourceInfoLoader>(record);
        loaders.push_back(loader);
    } else {
        loader = loaders[static_cast<std::size_t>(at)];
        // A different MD5 means the service now offers other content under the same resource, so
        // the loader is reset to the new record before it is started.
        if (loader->resourceInfo->md5 != record->md5) loader->ResetInfo(record);
    }
    StartLoadResourceDatas(loader, 0);
    return loader;
}

// Gives the loader a slot or parks it. With a limit of 5 and five loaders in flight, a sixth is
// set to DelayInRequesting and queued. StartLoadNextResourceDatas later starts it with delay 0.
// Null and already successful loaders are ignored.
void QuenvoManagers::StartLoadResourceDatas(const PromotLoaderRef& loader, float delay) {
    if (!loader || loader->state == State::Success) return;
    // Both the state and the list must say that the loader is running. This keeps a second request
    // for the same resource from starting a second routine.
    if (loader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, *loader)) return;
    if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) {
        loader->state = State::DelayInRequesting;
        PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, loader);
        return;
    }
    PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *loader);
    // The slot is taken before the routine starts, so several starts in a row already count
    // against the limit.
    PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, loader);
    start_routine(LoadResourceDatas(loader, delay));
}

engine::Routine QuenvoManagers::LoadResourceDatas(PromotLoaderRef loader, float delay) {
    if (delay > 0) {
        loader->state = State::DelayInRequesting;
        co_await engine::WaitForSeconds{delay};
    }
    loader->state = State::InRequesting;
    // Keeps the record the download began with. GetResourceLoader may reset the loader to another
    // record while this routine is suspended, and the file name and address must still belong
    // together.
    const PromotResourceRef info = loader->resourceInfo;
    const std::string cacheName = info->GetCacheFileName();
    bool fromCache = false;
    std::shared_ptr<engine::WebRequest> download;
    // An empty path means that nothing is cached under this name. A cached file is read through
    // the same request type as a download, so the code below handles both alike.
    if (std::string cached = PromotCache::CheckCachesDirFileExitPath(cacheName); !cached.empty()) {
        fromCache = true;
        download = engine::web().get_file(PromotCache::FileUrl(cached));
    } else if (web_address(info->url)) {
        download = engine::web().get(info->url, own());
    }
    if (download) {
        engine::WebRequest* pending = download.get();  // a plain pointer in the awaited temporary
        co_await engine::WaitUntil{[pending] { return pending->done(); }};
    }
    // An empty body counts as a failure even without an error. SetData then receives null, as it
    // also does when no request was made.
    bool got = download && download->error().empty() && !download->text().empty();
    loader->SetData(got ? &download->text() : nullptr, false);
    if (fromCache && loader->state == State::Failed) {
        // A damaged or outdated cache file would fail this resource for good: it goes, and the
        // resource comes from its address instead.
        PromotDebug::LogError("Cached file of " + info->ToString() + " does not match: fetched again");
        PromotCache::DeleteCacheFile(cacheName);
        // Drops the finished cache read. If the address is then refused, download stays null and
        // the expiry test below does not look at the old request.
        download.reset();
        if (web_address(info->url)) {
            loader->state = State::InRequesting;
            download = engine::web().get(info->url, own());
            engine::WebRequest* again = download.get();
            co_await engine::WaitUntil{[again] { return again->done(); }};
            got = download->error().empty() && !download->text().empty();
            loader->SetData(got ? &download->text() : nullptr, false);
        }
    } else if (!download) {
        PromotDebug::LogError("Not downloaded, not an https address: " + info->ToString());
    }
    // Only a success can make another game ready, so a failed download does not ask for the ready
    // lists to be refreshed.
    if (loader->state == State::Success) AddNewResourceLoad(info->resource_type);
    // The slot must be free before the next loader is looked for. With 5 of 5 slots taken,
    // StartLoadNextResourceDatas would return without starting anything.
    EndLoadResourceDatas(loader);
    if (download && CheckExpireResourceUrl(*download)) AddExpireResourceUrl(loader);
    else StartLoadNextResourceDatas(false);
}

// Acts only on a finished loader. A failed one is put at the front of the waiting list, so it
// stays available for another try; then the slot is released.
void QuenvoManagers::EndLoadResourceDatas(const PromotLoaderRef& loader) {
    if (loader->state != State::Success && loader->state != State::Failed) return;
    std::lock_guard<std::mutex> lock(loaderListLockObj);
    if (loader->state == State::Failed && !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, *loader))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), loader);
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
}

// Starts at most one waiting loader. The choice is made under the lock, which ends with the inner
// block before StartLoadResourceDatas changes the same lists.
void QuenvoManagers::StartLoadNextResourceDatas(bool reloadFail) {
    PromotLoaderRef next;
    {
        std::lock_guard<std::mutex> lock(loaderListLockObj);
        if (waitingInfoLoaderList.empty()) return;
        if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) return;
        next = waitingInfoLoaderList.front();
        // Lets a failed loader step aside for a fresh one. If A has just failed and B waits, the
        // list [A, B] becomes [B, A] and B starts. If the loader then in front has failed too,
        // nothing starts, which avoids repeating failures in a tight loop.
        if (!reloadFail) {
            if (next->state == State::Failed && waitingInfoLoaderList.size() >= 2 &&
                waitingInfoLoaderList[1]->state != State::Failed) {
                waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
                waitingInfoLoaderList.push_back(next);
                next = waitingInfoLoaderList.front();
            }
            if (next->state == State::Failed) return;
        }
    }
    StartLoadResourceDatas(next, 0);
}

void QuenvoManagers::AddNewResourceLoad(PromotResourceType type) {
    if (std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), type) ==
        requireAutoFreshResourceTypes.end())
        requireAutoFreshResourceTypes.push_back(type);
}

// Needs a failed request, the code in its error text and the keyword in its body. Any one of them
// missing makes it an ordinary failure.
bool QuenvoManagers::CheckExpireResourceUrl(const engine::WebRequest& download) const {
    return !download.error().empty() && download.error().find(expireErrorCode) != std::string::npos &&
           download.text().find(expireErrorKeyWord) != std::string::npos;
}

// Called after the failed loader has left the in-flight list. Below the limit it must start the
// next download itself, because LoadResourceDatas does so only when the address has not expired.
void QuenvoManagers::AddExpireResourceUrl(const PromotLoaderRef& loader) {
    PromotResourceInfoLoader::AddWithCheck(expiresUrlInfoLoaderList, loader);
    if (static_cast<int>(expiresUrlInfoLoaderList.size()) >= maxExpiresResourceUrlCount) {
        PromotDebug::PrintMessage("Expired resource addresses: " + std::to_string(expiresUrlInfoLoaderList.size()) +
                                  ", the lists are fetched again");
        pendingRefetch_ = true;  // this routine is one of those Init stops: it runs at the next frame
    } else {
        // The queue goes on behind an expired address.
        StartLoadNextResourceDatas(false);
    }
}

} // namespace Quenvo

/*
 * Links the promoted games, their downloads and the house adverts through the shared state of one
 * component. A loader obtained from GetResourceLoader passes through the in-flight list, or first
 * through the waiting list when no slot is free, and LoadResourceDatas fills it from the cache or
 * the network. A success notes its resource type in requireAutoFreshResourceTypes, and every
 * finished loader makes room for the next. Interstitials appear only when both their ready check
 * and the promotion flag agree. The banner also depends on a static wish to show it and on a list
 * of objects that lock it.
 */
#pragma once
// The maker's cross-promotion manager. It asks the promotion service whether
// promoting the maker's other games is on for this game, fetches the promoted
// games and pages of further games, leaves out games installed on the device,
// downloads their pictures and videos into the promotion cache (at most five
// at once), keeps per way of showing a promotion the list of games whose
// resources are ready, picks games at random for the displays and reports
// start-up, impressions and clicks. Without a configured service it asks
// nothing and promotion stays off.
//
// Everything runs on the main thread as routines of this component; Init
// stops them (abandoning requests and downloads in flight).

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/net/WebRequest.h"
#include "services/promotion/GetGameInfoRequest.h"
#include "services/promotion/PromotBannerShowOptions.h"
#include "services/promotion/PromotRequestBodies.h"
#include "services/promotion/PromotResourceInfoLoader.h"
#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

// Forward declarations are enough here because the class holds these types only through
// engine::Ref. Source that calls their members needs their own headers.
class PromotBanner;
class PromotInterstital;
class PromotFullScreenInterstital;
class PromotMoregames;

class QuenvoManagers : public engine::Behaviour {
    ENGINE_COMPONENT(QuenvoManagers)
public:
    using GetPromotGameFunc = std::function<PromotGameRef(const PromotGameRef& cullItem)>;
    using GetPromotGameFunc2 = std::function<PromotGameRef(PromotResourceReadyInfo*&, std::vector<PromotResourceType>&,
                                                           const PromotGameRef& cullItem)>;
    using LoaderList = PromotResourceInfoLoader::List;

    // May be empty while a manager exists in the scene: LockBanner and UnLockBanner then look one
    // up and store it here, but create none.
    static engine::Ref<QuenvoManagers> _instance;
    static bool firstInit;
    std::string nowLoadScene;
    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool debugFlag = false;
    bool simulateInstallInEditor = false;
    bool _cullInstalledGames = true;
    // Seconds that StartReLoadFailResourceDatas waits before a failed resource is tried again. The
    // loader holds its download slot during this wait.
    int failReconnectDelay = 10;
    float autoFreshResourceTypeTimeInterval = 10;
    float autoFreshResourceTypeTimeLeft = 0;
    // Resource types with at least one download completed since they were last taken out.
    // AddNewResourceLoad enters a type once, so ten finished icons leave a single entry.
    std::vector<PromotResourceType> requireAutoFreshResourceTypes;
    // The service's answer for this game: the switch read by enablePromot, plus the store
    // addresses that OpenGameMarketPage and OpenPromotMoreGames open.
    PromotResponseBodyPromotFlag promotFlag;
    bool hasRetryRequestPromotFlag = false;
    std::vector<PromotResourceType> promotListResourceTypes;
    bool hasRetryRequestPromotList = false;
    PromotGameList promotGames;
    // A deque keeps pointers to its entries valid when push_back adds another, which a vector does
    // not promise. Keep that in mind before changing the container, since methods below hand out
    // PromotResourceReadyInfo pointers.
    std::deque<PromotResourceReadyInfo> unSpeicalItemResourceReadyInfoList;
    std::vector<PromotResourceType> promotBannerResourceTypes{PromotResourceType::Icon};
    PromotGameList promotBannerResourceReadyGames;
    std::vector<PromotResourceType> promotInterstitialResourceTypes;
    PromotGameList promotInterstitialGames;
    PromotGameList promotInterstitialResourceReadyGames;
    std::vector<PromotResourceType> promotFullScreenInterstitialResourceTypes;
    PromotGameList promotFullScreenInterstitialGames;
    PromotGameList promotFullScreenInterstitialResourceReadyGames;
    std::vector<PromotResourceType> promotVideoResourceTypes;
    PromotGameList promotVideoGames;
    PromotGameList promotVideoResourceReadyGames;
    PromotGameList promotGames_Installed;
    PromotGameList promotGames_Addition;
    // The most games the pages of the more-games list hold together.
    static constexpr std::size_t kMaxUnPromotGames = 500;
    // Page counter of the further games, starting at 1. The value -1 means that the last page has
    // been reached, as HasReachUnPromotListEnd tests, so arithmetic on it must check for -1 first.
    int unPromotGamesCurrentPage = 1;
    int unPromotGamesPageElementCount = -1;
    PromotGameList unPromotGames;
    std::vector<PromotResourceType> unPromotResourceTypes{PromotResourceType::Icon};
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;
    // Upper bound for the size of inRequestingInfoLoaderList. Zero or a negative value switches
    // the bound off, and every start then goes ahead at once.
    int maxResourceLoading = 5;
    // Guards changes to the waiting and in-flight lists when a download ends and the next is
    // chosen. It is not recursive, so code holding it must not call EndLoadResourceDatas or
    // StartLoadNextResourceDatas.
    static std::mutex loaderListLockObj;
    // Loaders that occupy a download slot, including those still sitting out a retry delay. An
    // entry leaves when EndLoadResourceDatas sees it as Success or Failed.
    LoaderList inRequestingInfoLoaderList;
    // Holds two sorts of loader: those that found no free slot, in state DelayInRequesting, and
    // those that failed. The state tells them apart, and StartLoadNextResourceDatas treats them
    // differently.
    LoaderList waitingInfoLoaderList;
    // Groups the loaders by resource type. GetResourceLoader adds to the list it gets by reference
    // from here, so that a later request for the same resource finds the same loader.
    std::deque<PromotResourceInfoLoaderArray> items;
    // Searched for as a substring of the download's error text. It counts as an expired address
    // only together with expireErrorKeyWord in the body, so a plain 403 is an ordinary failure.
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    // The lists are fetched again once the number of expired loaders is at least this value. With
    // 0 the first expired address is enough, because the loader is added before the comparison (1
    // >= 0).
    int maxExpiresResourceUrlCount = 0;
    LoaderList expiresUrlInfoLoaderList;
    // Objects that keep the banner hidden while they are listed. Entries may become null, so
    // CheckIsLockBanner clears those out before it answers.
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    // Records that a banner is wanted, not that one is visible. A lock hides the banner but leaves
    // this true, which is how UnLockBanner knows to bring it back.
    static bool isBannerWantShowNow;
    // Options of the last banner load. ShowBannerAd compares new options with these to decide
    // whether the existing item can be reused, and the overload without arguments repeats them.
    static PromotBannerShowOptions preBannerShowOptions;
    float minSendEventOffsetTime = 60;
    float preSendClickEventTime = 0;
    float preSendDisplayEventTime = 0;
    std::vector<PromotEventBodyPromotIDs> currentClickEventIds, inSendingClickEventIds;
    std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds, inSendingDisplayedEventIds;
    std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetPromotGameInfosCallbacks;
    std::vector<std::shared_ptr<GetGameInfoRequest>> cacheGetUnPromotGameInfosCallbacks;
    static PromotGameList temp_Cache_randomGamesList;

    // --- creation, start and re-initialisation
    static QuenvoManagers* Instance();
    static std::string GetTargetName() { return "QuenvoManagers"; }
    static void RenameInstance();
    static std::string GetCurrentSceneName();
    void Init() { Init(true); }
    // Stops the routines of this component, so a routine must not call it on itself.
    // AddExpireResourceUrl sets pendingRefetch_ for that reason.
    void Init(bool forceClearAll);
    void SetDebug();
    static void SetDebug(bool flag);

    // --- properties
    std::string bundle();
    // Takes the string by value and moves it in, so a caller passing a temporary pays for no copy.
    void set_bundle(std::string value) { _bundle = std::move(value); }
    PromotPlatformType platform();
    void set_platform(PromotPlatformType) {}
    bool cullInstalledGames() const { return _cullInstalledGames; }
    void set_cullInstalledGames(bool value);
    void SetCullInstallFlag(bool value) { set_cullInstalledGames(value); }
    bool enablePromot() const { return promotFlag.enable_promote_other; }
    // Overwrites the switch inside promotFlag itself. There is no separate local setting, so
    // whatever next assigns promotFlag replaces this choice too.
    void set_enablePromot(bool enable) { promotFlag.enable_promote_other = enable; }
    // Reports 0 while promotion is off, even if promotGames is filled: eight games with the flag
    // off count as 0. Use promotGames.size() when the stored number is meant.
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    // Also false when the list is loaded but promotion is off, because it relies on
    // promotGamesCount.
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    static bool inActioning();
    bool IsInstalled(const PromotResponseBodyGameInfoAndResource& game);

    // --- promotion flag and promoted list
    void RequestPromotFlagFromServer();
    void RequestPromotFlagSuccess(PromotResponseBodyPromotFlag& reply);
    void RequestPromotFlagFail(const std::string& text);
    void RequestPromotListFromServer();
    void RequestPromotListSuccess(PromotResponseBodyOnPromotGames& reply);
    void RequestPromotListFail(const std::string& text);
    void CheckAndRemoveInstallGames();

    // --- downloads
    PromotLoaderRef GetResourceLoader(bool forceLoad, const PromotResourceRef& record);
    void StartLoadResourceDatas(const PromotLoaderRef& loader) { StartLoadResourceDatas(loader, 0); }
    void StartLoadResourceDatas(const PromotLoaderRef& loader, float delay);
    // Converts the whole seconds of failReconnectDelay to the float delay. If no slot is free the
    // loader is queued instead, and the delay is dropped.
    void StartReLoadFailResourceDatas(const PromotLoaderRef& loader) {
        StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
    }
    // Leaves failed loaders alone. Pass true to the other overload to let a failed loader at the
    // front start again.
    void StartLoadNextResourceDatas() { StartLoadNextResourceDatas(false); }
    void StartLoadNextResourceDatas(bool reloadFail);
    // Takes the loader by value because a coroutine keeps its parameters in its frame. A reference
    // could dangle once the caller returns and the routine is still waiting.
    engine::Routine LoadResourceDatas(PromotLoaderRef loader, float delay);
    void EndLoadResourceDatas(const PromotLoaderRef& loader);
    void AddNewResourceLoad(PromotResourceType type);
    bool CheckExpireResourceUrl(const engine::WebRequest& download) const;
    void AddExpireResourceUrl(const PromotLoaderRef& loader);

    // --- ready lists and game choice
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    // The short overloads of the four Get...Info methods pass requireReady as true. Call the long
    // form with false to lift that demand.
    PromotGameRef GetPromotBannerInfo(const PromotGameRef& cullItem) { return GetPromotBannerInfo(true, cullItem); }
    PromotGameRef GetPromotBannerInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotInterstitialInfo(const PromotGameRef& cullItem) { return GetPromotInterstitialInfo(true, cullItem); }
    PromotGameRef GetPromotInterstitialInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotFullScreenInterstitialInfo(const PromotGameRef& cullItem) {
        return GetPromotFullScreenInterstitialInfo(true, cullItem);
    }
    PromotGameRef GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotVideoInfo(const PromotGameRef& cullItem) { return GetPromotVideoInfo(true, cullItem); }
    PromotGameRef GetPromotVideoInfo(bool requireReady, const PromotGameRef& cullItem);
    bool IsPromotResourceReady(PromotResourceReadyInfo*& group, std::vector<PromotResourceType>& types);
    PromotGameRef GetPromotResourceInfo(PromotResourceReadyInfo*& group, std::vector<PromotResourceType>& types,
                                        const PromotGameRef& cullItem) {
        return GetPromotResourceInfo(group, true, types, cullItem);
    }
    PromotGameRef GetPromotResourceInfo(PromotResourceReadyInfo*& group, bool requireReady,
                                        std::vector<PromotResourceType>& types, const PromotGameRef& cullItem);
    bool IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& types);
    static bool IsResourceReady(bool forceLoad, const PromotResponseBodyGameInfoAndResource& game,
                                const std::vector<PromotResourceType>& types);
    void FreshResourceReadyGameList(bool forceFresh);
    void CheckAutoFreshResourceReadyGameList();
    void CheckResourceReady(PromotGameList& readyList, const PromotGameList& candidates, int limit,
                            const std::vector<PromotResourceType>& types);
    PromotGameRef GetPromotInfo(bool requireReady, const PromotGameRef& cullItem, int limit,
                                const PromotGameList& candidates, PromotGameList& readyList,
                                const std::vector<PromotResourceType>& types);
    PromotGameRef GetRandomGamsInfo(const PromotGameList* pool, const PromotGameRef& cullItem);
    PromotResourceReadyInfo* CheckTargetTypeGroup(PromotResourceReadyInfo*& group, std::vector<PromotResourceType>& types);
    PromotResourceReadyInfo* ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>& types);
    static bool CheckSameResourceTypesArray(const std::vector<PromotResourceType>& list,
                                            const std::vector<PromotResourceType>& array);
    static bool ContainOneTargetResourceType(const std::vector<PromotResourceType>& list,
                                             const std::vector<PromotResourceType>& array);
    static bool ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game,
                                           const std::vector<PromotResourceType>& array);

    // --- game lists for the views
    std::shared_ptr<GetGameInfoRequest> GetPromotGameInfos(engine::GameObject* item, GetGameInfoRequest::Callback callback);
    std::shared_ptr<GetGameInfoRequest> GetUnPromotGameInfos(engine::GameObject* item,
                                                             GetGameInfoRequest::Callback callback, int startIndex);
    void InvokePromotGameInfosCallback();
    void InvokeUnPromotGameInfosCallback();
    void RequestUnPromotListFromServer();
    void RequestUnPromotListSuccess(PromotResponseBodyUnPromotGames& reply);
    void RequestUnPromotListFail(const std::string& text);
    void RequestAdditionResourceFromServer(const PromotGameList& games);
    void RequestAdditionResourceSuccess(PromotResponseBodyAdditionPromotGames& reply);
    void RequestAdditionResourceFail(const std::string& text);
    int GetAdditionGameIndex(const std::string& game_id) const;
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    // Tells whether the games at hand end before the requested range does. With 12 games, start 10
    // and count 5, 12 < 15 asks for more; with 15 games it does not. After the last page the
    // answer is false however few games there are, which keeps callers from asking without end.
    bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
        return !HasReachUnPromotListEnd() && currentCount < targetIndex + targetCount;
    }

    // --- statistics (a shown or clicked detail view: its game and the resource ids it showed)
    void SendGameStartEventToServer();
    void AddClickEvent(const PromotResponseBodyGameInfoAndResource& game, const std::vector<std::string>& resource_ids);
    void AddDisplayedEvent(const PromotResponseBodyGameInfoAndResource& game,
                           const std::vector<std::string>& resource_ids, bool checkSendCondition = false);
    void SendClickEventToServer();
    void SendDisplayedEventToServer();

    // --- house adverts, the more-games window and store pages
    engine::Ref<PromotBanner> currentPromotBannerItem;
    engine::Ref<PromotInterstital> currentPromotInterstital;
    engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    engine::Ref<PromotMoregames> currentPromotMoregames;
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    static bool IsInDisplaying(const engine::Component* item);
    static bool bannerLoaded();
    static bool IsInShowingBanner();
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void ShowBannerAd();
    void HideBannerAd();
    // Has the same effect as showing: it marks the banner as wanted. The overload with hide set to
    // true withdraws that wish again after loading.
    void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(options); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    // Not const, since it removes null entries from the lock list before testing it.
    bool CheckIsLockBanner();
    void ClearNullLockBannerItems();
    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) { return a == b; }
    // Copies Position and Size only, while CompareShowOptions uses the full equality of the type.
    // A new option field has to be added here as well, or the remembered options would keep
    // differing from the requested ones.
    static void CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& source) {
        target.Position = source.Position;
        target.Size = source.Size;
    }
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool OpenGameMarketPage();
    bool OpenPromotMoreGames(bool isPublisher);
    void DestroyDisplayObjects();

    void start() override;
    void update() override;

private:
    bool AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& queue, const PromotResponseBodyGameInfoAndResource& game,
                         const std::vector<std::string>& resource_ids);
    void SendPromotEventsToServer(bool click);
    bool IsKindReady(PromotGameList& readyList, const GetPromotGameFunc& picker);
    // Wraps this in an engine::Ref for code that needs a handle instead of a raw pointer.
    engine::Ref<QuenvoManagers> self() { return engine::Ref<QuenvoManagers>(this); }
    bool sendingClicks_ = false;
    bool sendingDisplays_ = false;
    bool configured_ = false;
    bool pendingRefetch_ = false;  // too many expired addresses: Init(false) at the next frame
};

} // namespace Quenvo

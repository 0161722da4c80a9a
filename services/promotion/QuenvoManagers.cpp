/*
 * Runs cross-promotion through one lasting manager object, which fetches the promoted games and
 * sorts them into lists for interstitials, full-screen adverts and videos. Init() empties the
 * state and starts a chain of requests: the promotion flag, then the promoted games, then the
 * unpromoted ones. Each success handler starts the next step, and a failed flag or list request
 * may be sent once more. The list handler sets installed games aside and cuts each list by
 * resource type. update() carries out delayed reloads and repeats the installed check after a
 * scene change.
 */
#include "services/promotion/QuenvoManagers.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/promotion/PromotCache.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/PromotServiceSettings.h"
#include "services/promotion/ServerConnector.h"

namespace Quenvo {

ENGINE_CLASS(QuenvoManagers, engine::Behaviour, "QuenvoManagers") {
    c.field("_bundle", &QuenvoManagers::_bundle);
    c.field("debugFlag", &QuenvoManagers::debugFlag);
    c.field("simulateInstallInEditor", &QuenvoManagers::simulateInstallInEditor);
    c.field("_cullInstalledGames", &QuenvoManagers::_cullInstalledGames);
    c.field("failReconnectDelay", &QuenvoManagers::failReconnectDelay);
    c.field("autoFreshResourceTypeTimeInterval", &QuenvoManagers::autoFreshResourceTypeTimeInterval);
    c.field("maxVideoCacheResourceCount", &QuenvoManagers::maxVideoCacheResourceCount);
    c.field("maxImageCacheResourceCount", &QuenvoManagers::maxImageCacheResourceCount);
    c.field("preLoadPromotInterstitialResourceCount", &QuenvoManagers::preLoadPromotInterstitialResourceCount);
    c.field("maxResourceLoading", &QuenvoManagers::maxResourceLoading);
    c.field("maxExpiresResourceUrlCount", &QuenvoManagers::maxExpiresResourceUrlCount);
    c.field("minSendEventOffsetTime", &QuenvoManagers::minSendEventOffsetTime);
    c.method("Init", static_cast<void (QuenvoManagers::*)()>(&QuenvoManagers::Init));
    c.method("HideBannerAd", &QuenvoManagers::HideBannerAd);
    c.method("ShowInterstitialAds", &QuenvoManagers::ShowInterstitialAds);
    c.method("ShowFullScreenInterstitialAds", &QuenvoManagers::ShowFullScreenInterstitialAds);
}

engine::Ref<QuenvoManagers> QuenvoManagers::_instance;
bool QuenvoManagers::firstInit = true;
bool QuenvoManagers::isBannerWantShowNow = false;
PromotBannerShowOptions QuenvoManagers::preBannerShowOptions;
std::mutex QuenvoManagers::loaderListLockObj;
PromotGameList QuenvoManagers::temp_Cache_randomGamesList;

namespace {
// Puts the shared state back to its starting values; with firstInit left false, the manager could
// not be built from its template again.
engine::StaticReset reset_quenvo([] {
    QuenvoManagers::_instance = nullptr;
    QuenvoManagers::firstInit = true;
    QuenvoManagers::isBannerWantShowNow = false;
    QuenvoManagers::preBannerShowOptions = PromotBannerShowOptions();
    QuenvoManagers::temp_Cache_randomGamesList.clear();
});

const char* tf(bool b) { return b ? "True" : "False"; }
} // namespace

// --- creation -----------------------------------------------------------------

QuenvoManagers* QuenvoManagers::Instance() {
    // An object already in the scene is preferred to the template, and finding one also rules out
    // building another later.
    if (!_instance) {
        if (auto* found = engine::find_object_of_type<QuenvoManagers>()) {
            _instance = found;
            firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && firstInit) {
        // Cleared before instantiate(), so the template is tried once even if loading fails, and a
        // nested Instance() call cannot build a second manager.
        firstInit = false;
        if (engine::GameObject* t = engine::Engine::current().resources().load_template(GetTargetName())) {
            engine::GameObject* go = engine::instantiate(*t);
            _instance = go->get_component<QuenvoManagers>();
            RenameInstance();
        }
    }
    return _instance.get();
}

void QuenvoManagers::RenameInstance() {
    if (QuenvoManagers* m = _instance.get()) m->game_object()->set_name(GetTargetName());
}

std::string QuenvoManagers::GetCurrentSceneName() {
    engine::Scene* s = engine::Engine::current().scenes().active_scene();
    return s ? s->name() : "";
}

void QuenvoManagers::SetDebug() { SetDebug(debugFlag); }
void QuenvoManagers::SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

std::string QuenvoManagers::bundle() {
    if (_bundle.empty()) _bundle = engine::application().identifier;
    return _bundle;
}

PromotPlatformType QuenvoManagers::platform() {
    if (_platform == PromotPlatformType::Unknown) _platform = PromotPlatformType::Android;
    return _platform;
}

void QuenvoManagers::set_cullInstalledGames(bool value) {
    PromotDebug::PrintMessage(std::string("Change cullInstalledGames from :") + tf(_cullInstalledGames) + " -> To " +
                              tf(value));
    _cullInstalledGames = value;
}

bool QuenvoManagers::inActioning() { return ServerConnector::inActioning; }

bool QuenvoManagers::IsInstalled(const PromotResponseBodyGameInfoAndResource& game) {
    // Each call draws anew with a chance of one in four, so two calls for the same game can
    // disagree; a caller that needs one answer must keep it.
    if (simulateInstallInEditor && engine::application().is_editor) {
        bool installed = engine::Engine::current().random().value() < 0.25f;
        if (installed) PromotDebug::PrintMessage("Simulate " + game.name + " is Installed");
        return installed;
    }
    return PromotPlatForm::IsInstalled(game);
}

// --- start and each frame ------------------------------------------------------

void QuenvoManagers::start() {
    engine::dont_destroy_on_load(game_object());
    // Comes before Init() so that the messages printed there already follow debugFlag.
    SetDebug();
    Init(true);
}

void QuenvoManagers::update() {
    // Lets a manager placed in a scene register itself before anyone calls Instance().
    if (!_instance) _instance = this;
    // A delayed reload is carried out here, at the start of the frame's work, because Init() stops
    // running routines and empties the lists.
    if (pendingRefetch_) {
        pendingRefetch_ = false;
        Init(false);
    }
    std::string scene = GetCurrentSceneName();
    // The first named scene is only noted; a later change of name triggers the installed check,
    // which stores the new name itself.
    if (nowLoadScene.empty()) nowLoadScene = scene;
    else if (nowLoadScene != scene) CheckAndRemoveInstallGames();
    CheckAutoFreshResourceReadyGameList();
}

// Returns the manager to an empty state, then starts the requests if a service is configured. True
// is the full start: it claims the cache files, drops the items with their loaders and asks for
// the flag first. False is a reload: it keeps finished loaders and the flag already held, and goes
// straight to the list request.
void QuenvoManagers::Init(bool forceClearAll) {
    pendingRefetch_ = false;
    // Routines stop before anything is cleared, so that a reply to an old request does not fill
    // the fresh lists.
    stop_all_routines();
    // A guarded request stopped here never clears its mark itself.
    ServerConnector::inActioning = false;
    configured_ = PromotServiceSettings::Current().configured();
    if (forceClearAll && configured_) {
        PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
        if (engine::application().is_editor) simulateInstallInEditor = false;
    }
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();
    hasRetryRequestPromotFlag = hasRetryRequestPromotList = false;
    promotGames.clear();
    promotBannerResourceReadyGames.clear();
    promotInterstitialGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoGames.clear();
    promotVideoResourceReadyGames.clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    for (auto& group : unSpeicalItemResourceReadyInfoList) group.resourceReadyGames.clear();
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();
    {
        // The queues and the loaders inside items change under one lock, so that another holder of
        // it does not see some of them emptied and others not.
        std::lock_guard<std::mutex> lock(loaderListLockObj);
        inRequestingInfoLoaderList.clear();
        waitingInfoLoaderList.clear();
        expiresUrlInfoLoaderList.clear();
        if (forceClearAll) {
            items.clear();
        } else {
            // Finished downloads are reused after a reload. Null, waiting, running and failed
            // loaders go, since the queues have just been emptied.
            for (auto& a : items) {
                std::erase_if(a.loaders, [](const PromotLoaderRef& l) {
                    return !l || l->state != PromotResourceInfoLoaderState::Success;
                });
            }
        }
    }
    DestroyDisplayObjects();
    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions();
    preSendClickEventTime = preSendDisplayEventTime = 0;
    currentClickEventIds.clear();
    inSendingClickEventIds.clear();
    currentDisplayedEventIds.clear();
    inSendingDisplayedEventIds.clear();
    sendingClicks_ = sendingDisplays_ = false;
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();

    if (!configured_) return;  // no service: promotion stays off (said once by the settings)
    if (forceClearAll) RequestPromotFlagFromServer();
    else RequestPromotListFromServer();
}

// --- promotion flag --------------------------------------------------------------

void QuenvoManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:");
    // The callbacks test this reference because the manager may be gone when the reply arrives.
    auto me = self();
    start_routine(ServerConnector::RequestGamePromotFlag(
        bundle(), platform(),
        [me](PromotResponseBodyPromotFlag& r) {
            if (me) me->RequestPromotFlagSuccess(r);
        },
        [me](const std::string& t) {
            if (me) me->RequestPromotFlagFail(t);
        }));
}

void QuenvoManagers::RequestPromotFlagSuccess(PromotResponseBodyPromotFlag& reply) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + reply.ResponeState());
    // Stored before the next requests are made. A reload through Init(false) skips this handler,
    // so it does not send the game-start event again.
    promotFlag = reply;
    SendGameStartEventToServer();
    RequestPromotListFromServer();
}

void QuenvoManagers::RequestPromotFlagFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotFlagFail:" + text);
    if (hasRetryRequestPromotFlag) return;
    // Marked before resending, so a second failure ends at the check above. Init() clears the
    // mark.
    hasRetryRequestPromotFlag = true;
    // A reply whose text contains both "code" and "2001" is taken as final and not retried.
    if (!text.empty() && text.find("code") != std::string::npos && text.find("2001") != std::string::npos) return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

// --- promoted list --------------------------------------------------------------------

void QuenvoManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:");
    if (!enablePromot()) {
        // The fail handler repeats the enablePromot() test, so promotion being off is logged and
        // does not loop back here.
        RequestPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    auto me = self();
    start_routine(ServerConnector::RequestPromotGameList(
        bundle(), platform(),
        [me](PromotResponseBodyOnPromotGames& r) {
            if (me) me->RequestPromotListSuccess(r);
        },
        [me](const std::string& t) {
            if (me) me->RequestPromotListFail(t);
        },
        promotListResourceTypes));
}

void QuenvoManagers::RequestPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotListFail:" + text);
    if (enablePromot() && !hasRetryRequestPromotList) {
        hasRetryRequestPromotList = true;
        PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
        RequestPromotListFromServer();
    }
}

void QuenvoManagers::RequestPromotListSuccess(PromotResponseBodyOnPromotGames& reply) {
    try {
        promotGames.clear();
        promotGames_Installed.clear();
        // Games from inner_games come before those from ext_games, and null entries are dropped;
        // the count in the log below still includes them.
        for (auto& g : reply.inner_games)
            if (g) promotGames.push_back(g);
        for (auto& g : reply.ext_games)
            if (g) promotGames.push_back(g);
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + reply.ResponeState() + ", game count:" +
                                  std::to_string(reply.inner_games.size() + reply.ext_games.size()));
        if (cullInstalledGames()) {
            PromotGameList kept;
            for (auto& g : promotGames) (IsInstalled(*g) ? promotGames_Installed : kept).push_back(g);
            promotGames = std::move(kept);
        }
        promotInterstitialGames.clear();
        for (auto& g : promotGames)
            if (g->interstitial) promotInterstitialGames.push_back(g);
        // If no game is marked interstitial, the whole list qualifies. With 10 games of which 3
        // are marked, the interstitial, full-screen and video lists each start with those 3 and
        // are then cut by their own resource types.
        if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        auto cull = [](PromotGameList& list, const std::vector<PromotResourceType>& types) {
            std::erase_if(list, [&](const PromotGameRef& g) { return !ContainTargetResourceTypes(*g, types); });
        };
        cull(promotInterstitialGames, promotInterstitialResourceTypes);
        cull(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        cull(promotVideoGames, promotVideoResourceTypes);
        // The ready lists refer to the old selection, so they are emptied before
        // FreshResourceReadyGameList() runs for the new one.
        promotBannerResourceReadyGames.clear();
        promotInterstitialResourceReadyGames.clear();
        promotFullScreenInterstitialResourceReadyGames.clear();
        promotVideoResourceReadyGames.clear();
        FreshResourceReadyGameList(true);
        RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        // Caught here so that a failure while sorting the reply does not escape into the request
        // routine; the steps after the throw are skipped.
        PromotDebug::LogError(std::string("Callback Excute Error:") + e.what());
    }
}

// --- installed re-check after a scene change ---------------------------------------------

void QuenvoManagers::CheckAndRemoveInstallGames() {
    // Stored before the early returns, otherwise update() would see a changed scene and repeat the
    // check each frame.
    nowLoadScene = GetCurrentSceneName();
    if (!cullInstalledGames()) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") + tf(enablePromot()) +
                                  " -> promotGames count -> " + std::to_string(promotGames.size()));
        return;
    }
    // The ids are gathered in one pass before any removal, so a simulated random answer is drawn
    // once per game and then applied alike to all eight lists.
    std::vector<std::string> ids;
    for (auto& g : promotGames)
        if (IsInstalled(*g)) ids.push_back(g->game_id);
    // Switches the simulation off after this check, so later ones ask PromotPlatForm.
    simulateInstallInEditor = false;
    for (const std::string& id : ids) {
        auto drop = [&](PromotGameList& list) {
            std::erase_if(list, [&](const PromotGameRef& g) { return g->game_id == id; });
        };
        drop(promotGames);
        drop(promotBannerResourceReadyGames);
        drop(promotInterstitialGames);
        drop(promotInterstitialResourceReadyGames);
        drop(promotFullScreenInterstitialGames);
        drop(promotFullScreenInterstitialResourceReadyGames);
        drop(promotVideoGames);
        drop(promotVideoResourceReadyGames);
    }
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(ids.size()));
    // Only a list emptied by this check causes a reload; one that was empty before has already
    // returned above.
    if (!ids.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

// The house adverts, the more-games window and the store pages: QuenvoManagersDisplay.cpp.

} // namespace Quenvo

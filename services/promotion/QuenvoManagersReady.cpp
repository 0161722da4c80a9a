// The ready lists of the cross-promotion manager: per way of showing a
// promotion, the games whose needed resources have all been downloaded, and
// the random choice among them.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

using State = PromotResourceInfoLoaderState;

// Tells whether the game has a successfully loaded resource for each wanted type. An empty type
// list counts as ready; a missing manager makes any wanted type not ready.
bool QuenvoManagers::IsResourceReady(bool forceLoad, const PromotResponseBodyGameInfoAndResource& game,
                                     const std::vector<PromotResourceType>& types) {
    QuenvoManagers* m = _instance.get();
    bool ready = true;
    for (PromotResourceType t : types) {
        PromotResourceRef r;
        // The first resource of the type decides; later ones of the same type are not looked at.
        for (const auto& res : game.resources)
            if (res && res->resource_type == t) {
                r = res;
                break;
            }
        if (!r) {
            // The loop does not stop at a miss, so the loaders of the remaining types are still
            // requested in the same pass.
            ready = false;
            continue;
        }
        PromotLoaderRef loader = m ? m->GetResourceLoader(forceLoad, r) : nullptr;
        if (!loader || loader->state != State::Success) ready = false;
    }
    return ready;
}

// Rebuilds readyList from the candidates, in their order. The first limit candidates are checked
// with forceLoad set, or all of them when limit is zero or less: with limit 3, positions 0 to 2
// are forced, and the later ones count only if their loaders have succeeded.
void QuenvoManagers::CheckResourceReady(PromotGameList& readyList, const PromotGameList& candidates, int limit,
                                        const std::vector<PromotResourceType>& types) {
    // The ready games are drawn from the candidates, so equal counts are taken to mean that all
    // are ready and the loaders are not asked again. Only counts are compared, so code that swaps
    // in other candidates must clear the ready list.
    if (readyList.size() == candidates.size()) return;
    readyList.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        bool force = limit <= 0 || static_cast<int>(i) < limit;
        if (candidates[i] && IsResourceReady(force, *candidates[i], types)) readyList.push_back(candidates[i]);
    }
}

// Refreshes the ready list and then draws one game other than cullItem where possible.
PromotGameRef QuenvoManagers::GetPromotInfo(bool requireReady, const PromotGameRef& cullItem, int limit,
                                            const PromotGameList& candidates, PromotGameList& readyList,
                                            const std::vector<PromotResourceType>& types) {
    CheckResourceReady(readyList, candidates, limit, types);
    // With 5 candidates and 2 ready, the draw is among the 2. With none ready it is among all 5,
    // unless requireReady is set; then the pool is empty and the result is null.
    const PromotGameList& pool = requireReady || !readyList.empty() ? readyList : candidates;
    return GetRandomGamsInfo(&pool, cullItem);
}

PromotGameRef QuenvoManagers::GetRandomGamsInfo(const PromotGameList* pool, const PromotGameRef& cullItem) {
    if (!pool || pool->empty()) return nullptr;
    // A single game is returned even if it is cullItem, so the caller gets a repeat rather than
    // nothing.
    if (pool->size() == 1) return pool->front();
    // The draw works on a scratch copy, since removing cullItem must not change the ready list or
    // the candidates.
    temp_Cache_randomGamesList = *pool;
    if (cullItem && !cullItem->game_id.empty()) {
        auto it = std::find_if(temp_Cache_randomGamesList.begin(), temp_Cache_randomGamesList.end(),
                               [&](const PromotGameRef& g) { return g && g->game_id == cullItem->game_id; });
        if (it != temp_Cache_randomGamesList.end()) temp_Cache_randomGamesList.erase(it);
    }
    int n = static_cast<int>(temp_Cache_randomGamesList.size());
    if (n == 0) return nullptr;
    // The remainder brings the number back to a valid index: with 3 games the range goes up to
    // 300, and a draw of 200 gives 200 % 3 = 2.
    int r = engine::Engine::current().random().range(0, n * 100);
    return temp_Cache_randomGamesList[static_cast<std::size_t>(r % n)];
}

// A ready list with games in it answers at once, without asking the loaders. If it is empty, the
// picker is run for its side effect too, as it refills the list on the way.
bool QuenvoManagers::IsKindReady(PromotGameList& readyList, const GetPromotGameFunc& picker) {
    if (!enablePromot()) return false;
    if (!readyList.empty()) return true;
    return picker(nullptr) != nullptr;
}

// Banners draw from the whole promoted list, while the three kinds below have candidate lists of
// their own. All four share the same preload limit.
PromotGameRef QuenvoManagers::GetPromotBannerInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                         promotBannerResourceReadyGames, promotBannerResourceTypes);
}
PromotGameRef QuenvoManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                         promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}
PromotGameRef QuenvoManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount,
                         promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                         promotFullScreenInterstitialResourceTypes);
}
PromotGameRef QuenvoManagers::GetPromotVideoInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames,
                         promotVideoResourceReadyGames, promotVideoResourceTypes);
}

// The picker is called with requireReady set; otherwise an unready candidate could be returned and
// the kind would wrongly pass as ready.
bool QuenvoManagers::IsPromotBannerReady() {
    return IsKindReady(promotBannerResourceReadyGames, [this](const PromotGameRef& c) { return GetPromotBannerInfo(true, c); });
}
bool QuenvoManagers::IsPromotInterstitialReady() {
    return IsKindReady(promotInterstitialResourceReadyGames,
                       [this](const PromotGameRef& c) { return GetPromotInterstitialInfo(true, c); });
}
bool QuenvoManagers::IsPromotFullScreenInterstitialReady() {
    return IsKindReady(promotFullScreenInterstitialResourceReadyGames,
                       [this](const PromotGameRef& c) { return GetPromotFullScreenInterstitialInfo(true, c); });
}
bool QuenvoManagers::IsPromotVideoReady() {
    return IsKindReady(promotVideoResourceReadyGames, [this](const PromotGameRef& c) { return GetPromotVideoInfo(true, c); });
}

// The order counts here, so lists to be matched as sets have to be sorted first, as
// ChechAndGetPromotGameReadyInfo does.
bool QuenvoManagers::CheckSameResourceTypesArray(const std::vector<PromotResourceType>& list,
                                                 const std::vector<PromotResourceType>& array) {
    return list == array;
}

// One shared type is enough; if either list is empty the answer is false.
bool QuenvoManagers::ContainOneTargetResourceType(const std::vector<PromotResourceType>& list,
                                                  const std::vector<PromotResourceType>& array) {
    for (PromotResourceType t : array)
        if (std::find(list.begin(), list.end(), t) != list.end()) return true;
    return false;
}

// Each type in the array must be present, so an empty array accepts any game.
bool QuenvoManagers::ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game,
                                                const std::vector<PromotResourceType>& array) {
    for (PromotResourceType t : array)
        if (!game.GetResource(t, true)) return false;
    return true;
}

// Finds the ready group for a set of types, or adds one with an empty ready list. The caller's
// vector is sorted in place, so the same types in another order lead to the same group. Empty
// types give null.
PromotResourceReadyInfo* QuenvoManagers::ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>& types) {
    if (types.empty()) return nullptr;
    if (types.size() > 1) std::sort(types.begin(), types.end());
    PromotResourceReadyInfo* found = nullptr;
    for (auto& g : unSpeicalItemResourceReadyInfoList)
        if (CheckSameResourceTypesArray(g.resourceTypes, types)) found = &g;
    if (found) return found;
    unSpeicalItemResourceReadyInfoList.push_back(PromotResourceReadyInfo{types, {}});
    return &unSpeicalItemResourceReadyInfoList.back();
}

// Keeps the caller's group pointer in step with its types. The first lookup leaves the types
// sorted, so later calls with the same vector match the group directly and skip the search.
PromotResourceReadyInfo* QuenvoManagers::CheckTargetTypeGroup(PromotResourceReadyInfo*& group,
                                                             std::vector<PromotResourceType>& types) {
    if (group && CheckSameResourceTypesArray(group->resourceTypes, types)) return group;
    group = ChechAndGetPromotGameReadyInfo(types);
    return group;
}

// Works like IsKindReady, but for a group chosen by its types instead of a fixed kind; group may
// be changed to point to the matching entry.
bool QuenvoManagers::IsPromotResourceReady(PromotResourceReadyInfo*& group, std::vector<PromotResourceType>& types) {
    if (types.empty() || !enablePromot()) return false;
    if (!CheckTargetTypeGroup(group, types)) return false;
    if (!group->resourceReadyGames.empty()) return true;
    return GetPromotResourceInfo(group, true, types, nullptr) != nullptr;
}

PromotGameRef QuenvoManagers::GetPromotResourceInfo(PromotResourceReadyInfo*& group, bool requireReady,
                                                    std::vector<PromotResourceType>& types,
                                                    const PromotGameRef& cullItem) {
    if (!CheckTargetTypeGroup(group, types)) return nullptr;
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                         group->resourceReadyGames, types);
}

// Checks the first gameCount promoted games, forcing their loads, and stops at the first one not
// ready. A count of 5 with 3 games held checks 3; zero or a negative count checks none and returns
// true.
bool QuenvoManagers::IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& types) {
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(gameCount, 0)), promotGames.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!IsResourceReady(true, *promotGames[i], types)) return false;
    return true;
}

// The results of the ready checks are ignored: they are called because they fill the ready lists.
// A list that already holds a game is left as it is.
void QuenvoManagers::FreshResourceReadyGameList(bool forceFresh) {
    auto wants = [&](const std::vector<PromotResourceType>& types) {
        return forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, types);
    };
    if (wants(promotBannerResourceTypes)) IsPromotBannerReady();
    if (wants(promotInterstitialResourceTypes)) IsPromotInterstitialReady();
    if (wants(promotFullScreenInterstitialResourceTypes)) IsPromotFullScreenInterstitialReady();
    if (wants(promotVideoResourceTypes)) IsPromotVideoReady();
    requireAutoFreshResourceTypes.clear();
}

void QuenvoManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    if (autoFreshResourceTypeTimeLeft > 0)
        autoFreshResourceTypeTimeLeft -= engine::Engine::current().time().unscaled_delta_time();
    if (autoFreshResourceTypeTimeLeft <= 0) {
        autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
        FreshResourceReadyGameList(false);
    }
}

} // namespace Quenvo

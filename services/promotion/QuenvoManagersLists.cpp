// The game lists the cross-promotion manager hands to list views: the
// promoted list and, page by page, the maker's further games, some of which
// replace promoted games that are installed on the device.

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/QuenvoManagers.h"
#include "services/promotion/ServerConnector.h"

namespace Quenvo {

using State = PromotResourceInfoLoaderState;

// The request is queued first and the queue is then served at once, so with promoted games already
// held the callback runs before this method returns. Otherwise it waits until a later server reply
// leads to InvokePromotGameInfosCallback.
std::shared_ptr<GetGameInfoRequest> QuenvoManagers::GetPromotGameInfos(engine::GameObject* item,
                                                                       GetGameInfoRequest::Callback callback) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    request->callback = std::move(callback);
    request->targetIndex = 0;
    cacheGetPromotGameInfosCallbacks.push_back(request);
    InvokePromotGameInfosCallback();
    return request;
}

// Hands the promoted list to the waiting requests, each at most once. While the list is empty the
// queue stays as it is, so nobody is answered with an empty list.
void QuenvoManagers::InvokePromotGameInfosCallback() {
    if (promotGames.empty()) return;
    // The queue is moved to a local before the loop, because a callback may call
    // GetPromotGameInfos, which appends to the member and would otherwise grow the vector being
    // walked.
    auto pending = std::move(cacheGetPromotGameInfosCallbacks);
    cacheGetPromotGameInfosCallbacks.clear();
    for (auto& r : pending) {
        if (!r->item) continue;  // its view is gone
        if (!r->callback) continue;
        r->state = State::Success;
        // The callback leaves the request before it runs, so the same request cannot be answered a
        // second time.
        auto callback = std::move(r->callback);
        r->callback = nullptr;
        // Each callback gets a list of its own and may reorder or shorten it without touching
        // promotGames. The pointer is valid only during the call.
        PromotGameList copy = promotGames;
        // A callback that throws a standard exception is logged, and the requests after it are
        // still answered.
        try {
            callback(&copy);
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + e.what());
        }
    }
}

// Asks for one page of the further games, starting at position startIndex of the whole list. What
// is already held is handed out before any server request, and the returned request may therefore
// already be in the Success state.
std::shared_ptr<GetGameInfoRequest> QuenvoManagers::GetUnPromotGameInfos(engine::GameObject* item,
                                                                         GetGameInfoRequest::Callback callback,
                                                                         int startIndex) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    request->callback = std::move(callback);
    request->targetIndex = startIndex;
    cacheGetUnPromotGameInfosCallbacks.push_back(request);
    InvokeUnPromotGameInfosCallback();
    // While another action is running no page is asked for here; the request simply remains
    // queued.
    if (ServerConnector::inActioning) return request;
    // A page is fetched only when the held games do not cover the wanted one. With 10 games a page
    // and 20 held, startIndex 10 needs 20 and asks for nothing, while startIndex 20 needs 30 and
    // asks the server.
    if (static_cast<int>(unPromotGames.size()) < startIndex + unPromotGamesPageElementCount && !HasReachUnPromotListEnd())
        RequestUnPromotListFromServer();
    return request;
}

// Answers the queued requests whose page is complete, or whose list has ended, and keeps the
// others in their order for the next reply.
void QuenvoManagers::InvokeUnPromotGameInfosCallback() {
    // An empty list that has ended goes on, so that waiting views learn there is nothing to come.
    if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
    std::vector<std::shared_ptr<GetGameInfoRequest>> keep;
    auto pending = std::move(cacheGetUnPromotGameInfosCallbacks);
    cacheGetUnPromotGameInfosCallbacks.clear();
    const int total = static_cast<int>(unPromotGames.size());
    for (auto& r : pending) {
        if (!r->item) continue;
        const int at = r->targetIndex;
        const int size = unPromotGamesPageElementCount;
        // A full page must be held unless the list has ended, when a short one will do. The page
        // size has to be positive as well; if it was not set before, the first reply with games
        // sets it.
        bool answer = at >= 0 && size > 0 && r->callback && (total >= at + size || HasReachUnPromotListEnd());
        if (!answer) {
            if (r->callback) keep.push_back(r);
            continue;
        }
        // A position past the end of a finished list gets an empty page.
        int n = std::max(0, std::min(size, total - at));
        r->state = State::Success;
        auto callback = std::move(r->callback);
        r->callback = nullptr;
        // With 25 games held in an ended list and 10 a page, position 20 gives n = min(10, 5) = 5,
        // and position 30 gives max(0, -5) = 0.
        PromotGameList page;
        for (int i = 0; i < n; ++i) page.push_back(unPromotGames[static_cast<std::size_t>(at + i)]);
        try {
            callback(&page);
            // The null call after the last page tells the view that no more follow, so a callback
            // must be ready to be called twice and to receive null.
            if (at + n >= total && HasReachUnPromotListEnd()) callback(nullptr);
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + e.what());
        }
    }
    // Requests made by the callbacks themselves come after those still waiting.
    keep.insert(keep.end(), cacheGetUnPromotGameInfosCallbacks.begin(), cacheGetUnPromotGameInfosCallbacks.end());
    cacheGetUnPromotGameInfosCallbacks = std::move(keep);
}

void QuenvoManagers::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage));
    if (!enablePromot()) {
        RequestUnPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    if (HasReachUnPromotListEnd()) {
        RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
        return;
    }
    // The reply lambdas hold this handle rather than a plain this and test it first, so a reply
    // that finds it null does nothing.
    auto me = self();
    start_routine(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), unPromotGamesCurrentPage,
        [me](PromotResponseBodyUnPromotGames& r) {
            if (me) me->RequestUnPromotListSuccess(r);
        },
        [me](const std::string& t) {
            if (me) me->RequestUnPromotListFail(t);
        },
        unPromotResourceTypes));
}

// The page number and the queue stay unchanged, so the next request asks for the same page again.
void QuenvoManagers::RequestUnPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestUnPromotListFail:" + text);
}

// Takes in one page in a fixed order: drop unwanted games, take replacements for installed
// promoted games, append the rest, then answer the waiting views.
void QuenvoManagers::RequestUnPromotListSuccess(PromotResponseBodyUnPromotGames& reply) {
    try {
        PromotGameList page;
        for (auto& g : reply.games)
            if (g) page.push_back(g);
        PromotDebug::PrintMessage("GetUnPromotListSuccess:" + reply.ResponeState() + ", current page :" +
                                  std::to_string(unPromotGamesCurrentPage) + ", game Count :" +
                                  std::to_string(page.size()));
        // The end is judged before the filters below run. A page whose games are all filtered out
        // still counts as a page, and the number moves on.
        if (page.empty()) {
            PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" +
                                      std::to_string(unPromotGamesCurrentPage));
            unPromotGamesCurrentPage = -1;
        } else {
            ++unPromotGamesCurrentPage;
            // The page size comes from the unfiltered reply. If 10 games arrive and 3 are filtered
            // out, the size is 10 but only 7 are held, so a request at position 0 waits for the
            // next page.
            if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
            std::erase_if(page, [&](const PromotGameRef& g) { return !ContainTargetResourceTypes(*g, unPromotResourceTypes); });
            if (cullInstalledGames())
                std::erase_if(page, [&](const PromotGameRef& g) { return IsInstalled(*g); });
            // The two lists are paired by position: the game at i in promotGames_Addition stands
            // in for the one at i in promotGames_Installed. More installed games than additions
            // means some still lack a replacement.
            if (promotGames_Addition.size() < promotGames_Installed.size() && !page.empty()) {
                const std::size_t s = promotGames_Addition.size();
                PromotGameList replacements;
                std::vector<std::size_t> taken;
                // With 3 installed games and 1 addition, s is 1, so page[0] is offered for
                // installed game 1 and page[1] for installed game 2.
                for (std::size_t i = 0; s + i < promotGames_Installed.size() && i < page.size(); ++i) {
                    try {
                        if (cullInstalledGames() && !IsInstalled(*page[i])) {
                            PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[s + i]->ToString() +
                                                      " with :" + page[i]->ToString());
                            promotGames_Addition.push_back(page[i]);
                            replacements.push_back(page[i]);
                            taken.push_back(i);
                        }
                    } catch (const std::exception& e) {
                        PromotDebug::LogError("Deal Addition Game Error At " + page[i]->name + ", Error:" + e.what());
                    }
                }
                // Erasing from the highest index down keeps the remaining indexes in taken valid.
                for (auto it = taken.rbegin(); it != taken.rend(); ++it)
                    page.erase(page.begin() + static_cast<std::ptrdiff_t>(*it));
                // Replacements need their promotion resources before they can join promotGames, so
                // the waiting callbacks are served by the reply to that request. Without
                // replacements they are served now.
                if (replacements.empty()) InvokePromotGameInfosCallback();
                else RequestAdditionResourceFromServer(replacements);
            } else {
                InvokePromotGameInfosCallback();
            }
            unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
            // The pages held stop at a bound: past it the list has reached its end.
            if (unPromotGames.size() >= kMaxUnPromotGames) {
                PromotDebug::LogError("The more-games list holds " + std::to_string(unPromotGames.size()) +
                                      " games; it ends at " + std::to_string(kMaxUnPromotGames));
                unPromotGames.resize(kMaxUnPromotGames);
                unPromotGamesCurrentPage = -1;
            }
        }
        InvokeUnPromotGameInfosCallback();
        // Whoever still waits needs more games than are held, so the next page is fetched straight
        // away.
        if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + e.what());
    }
}

// The position found also serves as the index into promotGames_Installed, since the lists are
// paired. It is -1 for an unknown id.
int QuenvoManagers::GetAdditionGameIndex(const std::string& game_id) const {
    for (std::size_t i = 0; i < promotGames_Addition.size(); ++i)
        if (promotGames_Addition[i]->game_id == game_id) return static_cast<int>(i);
    return -1;
}

// These games came from a request for unPromotResourceTypes, so the resources the promoted list
// needs are asked for separately. With promotion disabled the failure path runs, which gives the
// games back.
void QuenvoManagers::RequestAdditionResourceFromServer(const PromotGameList& games) {
    if (!enablePromot()) {
        RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
        return;
    }
    std::vector<PromotRequestBodyGameResource> ids;
    for (auto& g : games) ids.emplace_back(g->game_id, promotListResourceTypes);
    auto me = self();
    start_routine(ServerConnector::RequestGamePromotResources(
        [me](PromotResponseBodyAdditionPromotGames& r) {
            if (me) me->RequestAdditionResourceSuccess(r);
        },
        [me](const std::string& t) {
            if (me) me->RequestAdditionResourceFail(t);
        },
        std::move(ids)));
}

void QuenvoManagers::RequestAdditionResourceSuccess(PromotResponseBodyAdditionPromotGames& reply) {
    try {
        PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(reply.results.size()) +
                                  " old Promot Game Count " + std::to_string(promotGames.size()));
        for (auto& game : reply.results) {
            if (!game) continue;
            // The position is looked up anew for each result, because the erasing below shifts the
            // games behind it.
            int p = GetAdditionGameIndex(game->game_id);
            if (p < 0) {
                PromotDebug::LogError("Unknow Addition Game Id:" + game->game_id);
                continue;
            }
            try {
                PromotGameRef waiting = promotGames_Addition[static_cast<std::size_t>(p)];
                // Only a game with all the needed types is promoted. It keeps its own data and
                // takes over just the resources of the reply.
                if (ContainTargetResourceTypes(*game, promotListResourceTypes)) {
                    waiting->resources = game->resources;
                    promotGames.push_back(waiting);
                    std::string installed = static_cast<std::size_t>(p) < promotGames_Installed.size()
                                                ? promotGames_Installed[static_cast<std::size_t>(p)]->ToString()
                                                : std::string();
                    PromotDebug::PrintMessage("Replace Promot Success :" + installed + " with :" + game->ToString());
                } else {
                    PromotDebug::LogError(
                        "Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " + game->name);
                    unPromotGames.push_back(waiting);
                }
                // Both lists lose the same position, which keeps the pairs aligned: additions A, B
                // for installed X, Y become B for Y once A is dealt with. This happens for a
                // rejected game too, so X is not offered another replacement.
                promotGames_Addition.erase(promotGames_Addition.begin() + p);
                if (static_cast<std::size_t>(p) < promotGames_Installed.size())
                    promotGames_Installed.erase(promotGames_Installed.begin() + p);
            } catch (const std::exception& e) {
                PromotDebug::LogError("Error Deal Addition Game Id:" + game->game_id + "->" + e.what());
            }
        }
        InvokePromotGameInfosCallback();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + e.what());
    }
}

// Puts the waiting additions back at the front of the further games. The installed list is kept,
// so a later page can offer replacements for the same games.
void QuenvoManagers::RequestAdditionResourceFail(const std::string& text) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + text);
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
}

} // namespace Quenvo

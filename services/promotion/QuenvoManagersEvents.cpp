// The statistics the cross-promotion manager reports: the start-up after each
// flag reply, and impressions and clicks in batches, at most one batch of a
// kind a minute. A kind whose batch is still on its way sends nothing more
// until it has been answered, so no report is counted twice.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/QuenvoManagers.h"
#include "services/promotion/ServerConnector.h"

namespace Quenvo {

void QuenvoManagers::SendGameStartEventToServer() {
    start_routine(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [](PromotResponseBodyMessage& r) { PromotDebug::PrintMessage("SendGameStartEventSuccess:" + r.ToString()); },
        [](const std::string& t) { PromotDebug::LogError("SendGameStartEventFail:" + t); }, false));
}

bool QuenvoManagers::AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& queue,
                                     const PromotResponseBodyGameInfoAndResource& game,
                                     const std::vector<std::string>& resource_ids) {
    if (resource_ids.empty()) {
        PromotDebug::LogError(game.name + " -> Null Promot Event Resource Ids of " + game.name + ", ");
        return false;
    }
    // The ids as the view holds them now: a copy, so a later change of the view does not alter the report.
    queue.push_back(PromotEventBodyPromotIDs{game.game_id, resource_ids});
    return true;
}

void QuenvoManagers::AddClickEvent(const PromotResponseBodyGameInfoAndResource& game,
                                   const std::vector<std::string>& resource_ids) {
    AddPromotEvents(currentClickEventIds, game, resource_ids);
    SendClickEventToServer();
}

void QuenvoManagers::AddDisplayedEvent(const PromotResponseBodyGameInfoAndResource& game,
                                       const std::vector<std::string>& resource_ids, bool checkSendCondition) {
    AddPromotEvents(currentDisplayedEventIds, game, resource_ids);
    if (checkSendCondition) SendDisplayedEventToServer();
}

void QuenvoManagers::SendClickEventToServer() { SendPromotEventsToServer(true); }
void QuenvoManagers::SendDisplayedEventToServer() { SendPromotEventsToServer(false); }

void QuenvoManagers::SendPromotEventsToServer(bool click) {
    if (!configured_) return;
    float& last = click ? preSendClickEventTime : preSendDisplayEventTime;
    bool& sending = click ? sendingClicks_ : sendingDisplays_;
    auto& queued = click ? currentClickEventIds : currentDisplayedEventIds;
    auto& flight = click ? inSendingClickEventIds : inSendingDisplayedEventIds;
    const float now = static_cast<float>(engine::Engine::current().time().unscaled_time());
    if (last > now - minSendEventOffsetTime) return;
    if (sending || queued.empty()) return;
    last = now;
    flight.insert(flight.end(), queued.begin(), queued.end());
    queued.clear();
    sending = true;
    const char* okName = click ? "SendClickEventSuccess" : "SendDisplayedEventSuccess";
    const char* failName = click ? "SendClickEventFail" : "SendDisplayedEventFail";
    auto me = self();
    auto ok = [me, click, okName](PromotResponseBodyMessage& r) {
        if (!me) return;
        (click ? me->inSendingClickEventIds : me->inSendingDisplayedEventIds).clear();
        (click ? me->sendingClicks_ : me->sendingDisplays_) = false;
        PromotDebug::Log(std::string(okName) + ":" + r.ToString());
    };
    auto fail = [me, click, failName](const std::string& t) {
        if (!me) return;
        auto& q = click ? me->currentClickEventIds : me->currentDisplayedEventIds;
        auto& f = click ? me->inSendingClickEventIds : me->inSendingDisplayedEventIds;
        q.insert(q.begin(), f.begin(), f.end());  // the failed batch goes out first next time
        f.clear();
        (click ? me->sendingClicks_ : me->sendingDisplays_) = false;
        PromotDebug::LogError(std::string(failName) + ":" + t);
    };
    if (click) start_routine(ServerConnector::SendClickEvenst(ok, fail, false, flight));
    else start_routine(ServerConnector::SendDisplayedEvenst(ok, fail, false, flight));
}

} // namespace Quenvo

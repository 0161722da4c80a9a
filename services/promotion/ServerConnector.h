#pragma once
// The client of the cross-promotion web service. Every exchange is a signed
// POST of a JSON request record whose reply counts as a success only when its
// `code` is "0000". Each request function returns a routine that the caller
// runs on its own component (nothing is sent before it runs); the routine
// waits frame by frame for the engine's web client and then calls the
// success action with the typed reply, or the failure action with a text.
//
// Guarded requests (the flag and the unpromoted pages) hold `inActioning`
// while they run. A guarded request started while another one runs gets
// "Wait For Last One Request" as its one outcome and is not sent. The mark is
// cleared when the reply was read, when the transfer failed (the web client's
// own time-out included) and when the routine is stopped before its reply.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/net/WebClient.h"
#include "services/promotion/JsonCustom.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/PromotRequestBodies.h"
#include "services/promotion/PromotResponseBodies.h"
#include "services/promotion/PromotServiceSettings.h"

namespace Quenvo {

class ServerConnector {
public:
    static constexpr const char* addressHeader = "https";
    static constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
    static constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
    static constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
    static constexpr const char* getGameResourceListAPI = "/game/resource/list";
    static constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";
    static constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
    static constexpr const char* sendGameStartEventApi = "/statistic/game/start";

    static bool inActioning;

    template <class T>
    using Success = std::function<void(T&)>;
    using Fail = std::function<void(const std::string&)>;

    static std::string address() { return PromotServiceSettings::Current().address(); }
    static const std::string& appKey() { return PromotServiceSettings::Current().appKey; }

    static engine::Routine RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                 Success<PromotResponseBodyPromotFlag> successCallback,
                                                 Fail faillCallback);
    static engine::Routine RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                 Success<PromotResponseBodyOnPromotGames> successCallback,
                                                 Fail faillCallback, std::vector<PromotResourceType> resource_type);
    static engine::Routine RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int pageIndex,
                                                   Success<PromotResponseBodyUnPromotGames> successCallback,
                                                   Fail faillCallback, std::vector<PromotResourceType> resource_type);
    static engine::Routine RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> successCallback,
                                                      Fail faillCallback,
                                                      std::vector<PromotRequestBodyGameResource> _game_ids);
    static engine::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                              Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                              bool checkActioning);
    static engine::Routine SendClickEvenst(Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                           bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendDisplayedEvenst(Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                               bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);

    static engine::Routine SendPromotEvent(std::string api, std::string bundle, PromotPlatformType platform,
                                           Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                           bool checkActioning);
    static engine::Routine SendPromotEvent(std::string api, Success<PromotResponseBodyMessage> successCallback,
                                           Fail faillCallback, bool checkActioning,
                                           std::vector<PromotEventBodyPromotIDs> promotIds);

    template <class Reply, class Body>
    static engine::Routine ConnectAPI(std::string api, Body jsonDataPost, Success<Reply> successCallback,
                                      Fail faillCallback, bool checkActioning) {
        return Connect<Reply, Body>(address() + api, std::move(jsonDataPost), std::move(successCallback),
                                    std::move(faillCallback), checkActioning);
    }
    template <class Reply, class Body>
    static engine::Routine Connect(std::string url, Body jsonDataPost, Success<Reply> successCallback,
                                   Fail faillCallback, bool checkActioning);

    // Writes the body as compact JSON, appends the signed query to `url` and returns the JSON.
    template <class Body>
    static std::string SignConnectUrl(std::string& url, const Body& jsonDataPost) {
        std::string body = nlohmann::json(jsonDataPost).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::string stamp = GetTimeStamp();
        url += "?timestamp=" + stamp + "&sign=" + GetSign(body, stamp) + "&appkey=" + appKey();
        return body;
    }
    // SHA-1 over the characters of body, time stamp and signing text, blanks left
    // out, sorted by UTF-16 code unit.
    static std::string GetSign(const std::string& json, const std::string& timeStamp);
    static std::string GetSign(const std::string& json, const std::string& timeStamp, const std::string& signKey);
    static std::string GetSHA1(const std::string& input);
    // Milliseconds since 1970 in UTC, saturated to a 32-bit integer.
    static std::string GetTimeStamp();
    static std::string GetTimeStamp(double millisecondsSince1970);
    // The device's identifier sent with the statistics.
    static std::string DeviceId();

    template <class T>
    static void InvokeAction(const std::function<void(T)>& action, T value) {
        if (action) action(std::move(value));
    }

private:
    // Clears the guarded mark when the routine ends or is stopped, if it set it.
    struct Guard {
        bool held = false;
        ~Guard() {
            if (held) inActioning = false;
        }
        void release() {
            if (held) inActioning = false;
            held = false;
        }
    };
};

template <class Reply, class Body>
engine::Routine ServerConnector::Connect(std::string url, Body jsonDataPost, Success<Reply> successCallback,
                                         Fail faillCallback, bool checkActioning) {
    Guard guard;
    if (checkActioning && inActioning) {
        if (faillCallback) faillCallback(PromotDebug::WaitForLastOneRequest);
        co_return;
    }
    if (checkActioning) {
        inActioning = true;
        guard.held = true;
    }
    const std::string unsigned_url = url;
    PromotDebug::Log("Start Connect:" + unsigned_url);
    std::string body = SignConnectUrl(url, jsonDataPost);
    // Log lines name the address with its signature masked: a logged signature could be sent again.
    const std::string shown_url = PromotDebug::MaskSign(url);
    const double started = engine::Engine::current().time().realtime_since_startup();
    PromotDebug::Log("Start Connect Body:" + body);
    std::shared_ptr<engine::WebRequest> request = engine::web().post(url, body, PromotServiceSettings::Current().web());
    // A plain pointer in the wait (the request lives in this frame): the compiler must not copy a
    // shared owner into the awaited temporary.
    engine::WebRequest* pending = request.get();
    co_await engine::WaitUntil{[pending] { return pending->done(); }};
    if (!request->error().empty()) {
        guard.release();
        if (faillCallback)
            faillCallback("www.Error:" + request->error() + " www.Text " + PromotDebug::Excerpt(request->text()));
        co_return;
    }
    std::unique_ptr<Reply> reply;
    try {
        PromotDebug::Log("url:" + shown_url + " -> Result Text:" + PromotDebug::Excerpt(request->text()));
        bool ok = false;
        reply = JsonCustom::ToObject<Reply>(request->text(), ok);
        guard.release();
        PromotDebug::Log(unsigned_url + " Use Time:" +
                         std::to_string(engine::Engine::current().time().realtime_since_startup() - started));
        if (reply && reply->code == "0000") {
            try {
                reply->CheckAndFixNullError();
                if (successCallback) successCallback(*reply);
            } catch (const std::exception& e) {
                PromotDebug::LogError("End Connect:" + shown_url + " success callback Error:" + e.what());
            }
        } else if (faillCallback) {
            faillCallback(" www.Text " + PromotDebug::Excerpt(request->text()));
        }
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + shown_url + ", Exception:" + e.what());
    }
    guard.release();
}

} // namespace Quenvo

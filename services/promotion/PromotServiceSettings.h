#pragma once
// Where the cross-promotion service is and how this game signs its requests:
// read from "promotion.json" in the data folder when there is one, else from
// the text resource "PromotServiceSettings" (JSON with "host", "port",
// "appKey", "appSecret", optionally "caFile" (an extra certificate authority,
// PEM) and "timeoutSeconds" (above 0, at most 600)). The key and the secret are
// 32 lowercase hexadecimal digits each; a field of the wrong kind, or a folder
// named promotion.json, leaves the service unused with an error line naming it. Nothing is configured by default: the game then
// makes no request and says so once in the log. The secret is never logged.

#include <string>

#include "engine/net/WebClient.h"

namespace Quenvo {

struct PromotServiceSettings {
    std::string host;
    std::string port = "8090";
    std::string appKey;
    std::string appSecret;
    std::string caFile;
    double timeoutSeconds = 20;
    static constexpr double kMaxTimeoutSeconds = 600;

    // What each request to the service, and each download a reply names, is
    // made with: this service's authority and time-out, https only.
    engine::WebRequestSettings web() const { return {caFile, timeoutSeconds, true}; }

    bool configured() const { return !host.empty() && !appKey.empty() && !appSecret.empty(); }
    std::string address() const { return "https://" + host + ":" + port; }

    // The settings of this run (read once per engine).
    static const PromotServiceSettings& Current();
    static PromotServiceSettings Load();
    // Tests and tools set the settings of this run directly.
    static void Set(const PromotServiceSettings& settings);
};

} // namespace Quenvo

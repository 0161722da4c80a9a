#pragma once
// Where the cross-promotion service is and how this game signs its requests:
// read from "promotion.json" in the data folder when there is one, else from
// the text resource "PromotServiceSettings" (JSON with "host", "port",
// "appKey", "appSecret", optionally "caFile" (an extra certificate authority,
// PEM) and "timeoutSeconds"). The key and the secret are 32 lowercase
// hexadecimal digits each. Nothing is configured by default: the game then
// makes no request and says so once in the log. The secret is never logged.

#include <string>

namespace Quenvo {

struct PromotServiceSettings {
    std::string host;
    std::string port = "8090";
    std::string appKey;
    std::string appSecret;
    std::string caFile;
    double timeoutSeconds = 20;

    bool configured() const { return !host.empty() && !appKey.empty() && !appSecret.empty(); }
    std::string address() const { return "https://" + host + ":" + port; }

    // The settings of this run (read once per engine).
    static const PromotServiceSettings& Current();
    static PromotServiceSettings Load();
    // Tests and tools set the settings of this run directly.
    static void Set(const PromotServiceSettings& settings);
};

} // namespace Quenvo

#pragma once
// Where the house-advert service is: read from "housead.json" in the data
// folder when there is one, else from the text resource "HouseAdSettings"
// (JSON with "host", optionally "port", "token" (the client token the service
// expects, 16 lowercase hexadecimal digits), "caFile" (an extra certificate
// authority, PEM) and "timeoutSeconds" (above 0, at most 600)). The service,
// the advert's picture and its link are reached over HTTPS only. A field of
// the wrong kind leaves the service unused with an error line naming it. Nothing is configured by default: the house banner then makes no
// request and says so once in the log. The token is never logged.

#include <string>

#include "engine/net/WebClient.h"

struct HouseAdSettings {
    std::string host;
    std::string port = "443";
    std::string token = "4c6e0b97f1a35d28";
    std::string caFile;
    double timeoutSeconds = 20;
    static constexpr double kMaxTimeoutSeconds = 600;

    // What the advert request, its picture and its link request are made
    // with: this service's authority and time-out, https only.
    engine::WebRequestSettings web() const { return {caFile, timeoutSeconds, true}; }

    bool configured() const { return !host.empty(); }
    std::string address() const { return "https://" + host + ":" + port; }

    // The settings of this run (read once per engine).
    static const HouseAdSettings& Current();
    static HouseAdSettings Load();
    // Tests and tools set the settings of this run directly.
    static void Set(const HouseAdSettings& settings);
};

#pragma once
// The engine's web client: HTTPS (and HTTP) GET and POST on libcurl's multi
// interface. Nothing blocks the game: transfers advance at the start of each
// frame (BeginFrame) and their results are filled into the WebRequest on the
// main thread. Certificates and host names are always verified, against the
// system's trust store or the authority file of the settings; a request that
// takes longer than the settings' time-out fails with curl's time-out text.
//
// Headless runs step frames faster than real time; `frame_wait_ms` lets each
// frame wait that long for the network while transfers run, so that network
// time keeps up with the game's clock (the window runs on real time and needs
// none).
//
// Only http and https addresses are fetched, never redirected; `file:` is
// accepted only for a request made with get_file (local files the caller
// names itself, such as its own cache).
//
// A service that needs its own authority file, time-out or https only passes
// them with each request (WebRequestSettings); the client's settings serve
// whatever a request leaves unset, and no request changes them for another.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

namespace engine {

struct WebClientSettings {
    std::string ca_file;             // extra trust: an authority file (PEM); empty = the system store only
    double timeout_seconds = 20;     // the whole exchange
    double connect_timeout_seconds = 10;
    int frame_wait_ms = 0;           // see above
    std::size_t max_reply_bytes = 64u << 20;  // a longer reply fails with "reply too large"
};

// What one request sets for itself; empty or 0 takes the client's setting.
struct WebRequestSettings {
    std::string ca_file;            // the only authority file trusted for this request (PEM)
    double timeout_seconds = 0;     // the whole exchange
    bool https_only = false;        // an address of any other scheme fails without a transfer
};

class WebClient : public Service {
public:
    explicit WebClient(Engine& engine);
    ~WebClient() override;

    WebClientSettings& settings() { return settings_; }

    std::shared_ptr<WebRequest> get(std::string url, const WebRequestSettings& own = {});
    // A raw body under a content type (the default is the form type most web
    // services take a raw body under).
    std::shared_ptr<WebRequest> post(std::string url, std::string body,
                                     std::string content_type = "application/x-www-form-urlencoded",
                                     const WebRequestSettings& own = {});
    std::shared_ptr<WebRequest> post(std::string url, std::string body, const WebRequestSettings& own) {
        return post(std::move(url), std::move(body), "application/x-www-form-urlencoded", own);
    }
    // A time-out in seconds as whole milliseconds for libcurl: at least 1, at
    // most a day; a value that is no positive number gives `fallback`.
    static long TimeoutMilliseconds(double seconds, double fallback);
    // "https://" (in any case) and something after it.
    static bool IsHttpsAddress(const std::string& url);
    // A local file by its "file://" address.
    std::shared_ptr<WebRequest> get_file(std::string url);
    // Stops a transfer; the request stays not done.
    void cancel(const std::shared_ptr<WebRequest>& request);

    int in_flight() const { return static_cast<int>(transfers_.size()); }
    // Advances the transfers and fills in those that ended (the BeginFrame hook).
    void pump();
    void shutdown() override;

    struct Transfer;  // one running exchange (inside the client)

private:
    std::shared_ptr<WebRequest> start(std::shared_ptr<WebRequest> request, const WebRequestSettings& own = {});
    void remove(std::size_t index);
    void collect();

    WebClientSettings settings_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

// The current engine's web client.
WebClient& web();

} // namespace engine

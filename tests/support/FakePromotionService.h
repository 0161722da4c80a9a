#pragma once
// A loopback stand-in of the cross-promotion web service (HTTPS, test
// authority): it checks every request's signed query, answers the seven
// endpoints with the records the game reads, serves resource files with their
// MD5, and can be made slow, failing, malformed or hostile per endpoint.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HttpsFakeServer.h"

namespace testing_support {

class FakePromotionService {
public:
    // How an endpoint or a resource answers.
    enum class Mode {
        Normal,
        FailCode,     // {"code":"0001"}
        Code2001,     // {"code":"2001"}
        Malformed,    // a text that is no JSON
        Stall,        // no answer until the fake is released or stopped
        Huge,         // a reply of many megabytes
        LongText,     // a text of a few megabytes that is no JSON
        NotFound,     // HTTP 404
        Expired,      // HTTP 403 with "<Expires>" in the body
        WrongBytes,   // other bytes than the MD5 names
    };

    static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSecret = "fedcba9876543210fedcba9876543210";

    FakePromotionService();
    // The server's handlers read the answers below: it stops before they go.
    ~FakePromotionService() { server_.stop(); }
    void start() { server_.start(); }
    void stop() { server_.stop(); }
    int port() const { return server_.port(); }
    std::string base_url() const { return server_.base_url(); }
    HttpsFakeServer& server() { return server_; }

    // --- what the service answers
    void set_flag(bool enable, std::string account_url = "", std::string game_url = "");
    void set_mode(const std::string& path, Mode mode);
    // Modes applied to the first n requests of a path only (then Normal).
    void set_mode_for(const std::string& path, Mode mode, int times);
    void set_promoted(nlohmann::json inner_games, nlohmann::json ext_games = nullptr);
    void set_pages(std::vector<nlohmann::json> pages);
    void set_resource_list(nlohmann::json results);

    // A game record; `url` is its store address.
    static nlohmann::json game(const std::string& id, const std::string& name, const std::string& package,
                               nlohmann::json resources = nlohmann::json::array(), bool interstitial = false);
    // A resource record served by this fake (its MD5 from the bytes, or `md5` when given).
    nlohmann::json resource(const std::string& id, int type, const std::string& name, const std::string& bytes,
                            const std::string& md5 = "");
    // The path under which a resource's file is served.
    static std::string resource_path(const std::string& id) { return "/res/" + id; }

    // --- what arrived
    int count(const std::string& path) const { return server_.count(path); }
    std::vector<nlohmann::json> bodies(const std::string& path) const;
    int bad_signatures() const;
    // The signature the service expects for a body (independent of the game's code).
    static std::string expected_sign(const std::string& body);

private:
    void answer(const std::string& path, const httplib::Request& req, httplib::Response& res,
                const std::function<nlohmann::json(const nlohmann::json&)>& reply);
    void serve_resource(const httplib::Request& req, httplib::Response& res);
    Mode take_mode(const std::string& path);

    HttpsFakeServer server_;
    mutable std::mutex mutex_;
    nlohmann::json flag_;
    nlohmann::json inner_ = nlohmann::json::array(), ext_ = nullptr;
    std::vector<nlohmann::json> pages_;
    nlohmann::json results_ = nlohmann::json::array();
    std::map<std::string, Mode> modes_;
    std::map<std::string, int> mode_times_;
    std::map<std::string, std::string> files_;
    int bad_signatures_ = 0;
};

} // namespace testing_support

#pragma once
// A web server on loopback for tests: HTTPS with a certificate of the test
// authority (or plain HTTP), on an ephemeral port of 127.0.0.1 only, serving
// from a thread of its own. Tests add handlers by path, read back every
// request in arrival order, and can hold replies back (a stalled peer) until
// they release them or the server stops.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace testing_support {

class HttpsFakeServer {
public:
    enum class Transport { Https, HttpsUntrusted, Http };
    struct Request {
        std::string method, path, target, body, content_type;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit HttpsFakeServer(Transport transport = Transport::Https);
    ~HttpsFakeServer();
    HttpsFakeServer(const HttpsFakeServer&) = delete;

    void on_get(const std::string& path, Handler handler);
    void on_post(const std::string& path, Handler handler);
    // Binds 127.0.0.1 on a free port and starts serving.
    void start();
    void stop();
    int port() const { return port_; }
    // "https://127.0.0.1:<port>" (or http).
    std::string base_url() const;

    std::vector<Request> requests() const;
    int count(const std::string& path) const;

    // Handlers call hold() to wait until release() or stop() (at most 60 s).
    void hold();
    void release();

private:
    Handler recorded(Handler handler);
    std::unique_ptr<httplib::Server> server_;
    Transport transport_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
    std::vector<Request> requests_;
};

} // namespace testing_support

/*
 * Runs a loopback httplib server on its own thread and records the requests that reach a
 * registered handler. start() must come before base_url(), because binding is what chooses the
 * port. stop(), which the destructor also calls, lets held replies go and joins the thread. One
 * mutex guards both the request list and the release flag, since server threads write them while
 * the test reads.
 */
#include "support/HttpsFakeServer.h"

#include <chrono>
#include <stdexcept>

#include "support/TestCertificateAuthority.h"

namespace testing_support {

HttpsFakeServer::HttpsFakeServer(Transport transport) : transport_(transport) {
    const TestCertificateAuthority& ca = TestCertificateAuthority::shared();
    if (transport == Transport::Http) server_ = std::make_unique<httplib::Server>();
    else if (transport == Transport::Https)
        server_ = std::make_unique<httplib::SSLServer>(ca.server_cert_file().c_str(), ca.server_key_file().c_str());
    else
        server_ = std::make_unique<httplib::SSLServer>(ca.stranger_cert_file().c_str(), ca.stranger_key_file().c_str());
    if (!server_->is_valid()) throw std::runtime_error("the fake web server could not be set up");
    // One request per connection, so no idle kept-alive connection holds a server thread.
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(2, 0);
}

HttpsFakeServer::Handler HttpsFakeServer::recorded(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        {
            // Stored before the handler runs, so a held request already counts. The lock ends
            // first because the handler may call hold(), which locks this same non-recursive
            // mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back({req.method, req.path, req.target, req.body, req.get_header_value("Content-Type")});
        }
        handler(req, res);
    };
}

HttpsFakeServer::~HttpsFakeServer() { stop(); }

void HttpsFakeServer::on_get(const std::string& path, Handler handler) { server_->Get(path, recorded(std::move(handler))); }
void HttpsFakeServer::on_post(const std::string& path, Handler handler) {
    server_->Post(path, recorded(std::move(handler)));
}

void HttpsFakeServer::start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the fake web server found no port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to 500 x 2 ms, one second, for the thread to begin serving.
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void HttpsFakeServer::stop() {
    // Held handlers are freed first: the listening thread waits for its workers, so join() could
    // otherwise last until hold() times out.
    release();
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string HttpsFakeServer::base_url() const {
    return std::string(transport_ == Transport::Http ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_);
}

std::vector<HttpsFakeServer::Request> HttpsFakeServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int HttpsFakeServer::count(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const auto& r : requests_)
        if (r.path == path) ++n;
    return n;
}

void HttpsFakeServer::hold() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The flag stays set after a release, so later calls return at once.
    released_cv_.wait_for(lock, std::chrono::seconds(60), [this] { return released_; });
}

void HttpsFakeServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    released_cv_.notify_all();
}

} // namespace testing_support

/*
 * Runs web exchanges on one curl multi handle, a little each frame. start() turns a request into a
 * Transfer with its own easy handle, pump() drives the transfers, and collect() writes each
 * outcome into its request before remove() frees the curl side. transfers_ owns the Transfers
 * while curl holds raw pointers to them, so an easy handle has to be cleaned up before its
 * Transfer goes. multi_ also tells whether the client is open: once shutdown() has cleared it, new
 * requests finish at once with an error.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include <curl/curl.h>

#include "engine/core/Log.h"

namespace engine {

// Kept behind a unique_ptr so that its address stays the same when transfers_ grows or shrinks;
// curl holds that address for the write callback, the error buffer and the private pointer.
struct WebClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t limit = 0;
    bool too_large = false;
    char error[CURL_ERROR_SIZE] = {};
};

static std::size_t write_reply(char* data, std::size_t size, std::size_t count, void* user);

WebClient::WebClient(Engine& engine) {
    static std::once_flag once;
    // curl's global set-up belongs to the process, not to one client, so a second client skips it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    engine.add_phase_hook(Phase::BeginFrame, [this] { pump(); });
}

WebClient::~WebClient() { shutdown(); }

// Requests still running are dropped without finish(), so they stay not done. The destructor's
// call after an earlier shutdown finds no transfers and a null multi_, and does nothing.
void WebClient::shutdown() {
    while (!transfers_.empty()) remove(transfers_.size() - 1);
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
}

// curl hands over the reply in pieces; they go straight into the request's own text, which
// therefore fills up before done() holds.
static std::size_t write_reply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<WebClient::Transfer*>(user);
    std::size_t n = size * count;
    std::string& buffer = t->request->reply_buffer();
    // With a limit of 100, 90 bytes held and 20 arriving, the whole piece is refused and the text
    // stays at 90; a reply of exactly 100 passes.
    if (buffer.size() + n > t->limit) {
        // Lets collect() report the size instead of curl's general write error.
        t->too_large = true;
        return 0;  // curl ends the transfer with a write error
    }
    buffer.append(data, n);
    return n;
}

std::shared_ptr<WebRequest> WebClient::get(std::string url, const WebRequestSettings& own) {
    return start(std::make_shared<WebRequest>(WebMethod::Get, std::move(url)), own);
}

std::shared_ptr<WebRequest> WebClient::post(std::string url, std::string body, std::string content_type,
                                            const WebRequestSettings& own) {
    auto r = std::make_shared<WebRequest>(WebMethod::Post, std::move(url));
    r->body = std::move(body);
    r->content_type = std::move(content_type);
    return start(std::move(r), own);
}

bool WebClient::IsHttpsAddress(const std::string& url) {
    static const std::string head = "https://";
    if (url.size() <= head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != head[i]) return false;
    return true;
}

long WebClient::TimeoutMilliseconds(double seconds, double fallback) {
    constexpr double kDay = 24 * 3600;
    if (!(seconds > 0)) seconds = fallback > 0 ? fallback : 20;  // NaN and negatives included
    // Capping comes before the cast, since an infinite or huge value would not fit a long.
    seconds = std::min(seconds, kDay);
    // 0.0004 seconds would truncate to 0, which curl takes as "no limit of your own", so the
    // result is raised to 1.
    return std::max(1L, static_cast<long>(seconds * 1000));
}

std::shared_ptr<WebRequest> WebClient::get_file(std::string url) {
    auto r = std::make_shared<WebRequest>(WebMethod::Get, std::move(url));
    r->allow_file = true;
    return start(std::move(r));
}

// A refused request is finished before it is returned, so callers see done() and error() the same
// way as after a real transfer.
std::shared_ptr<WebRequest> WebClient::start(std::shared_ptr<WebRequest> request, const WebRequestSettings& own) {
    if (!multi_) {
        request->finish("The web client has shut down", 0);
        return request;
    }
    if (own.https_only && !IsHttpsAddress(request->url())) {
        request->finish("not an https address", 0);
        return request;
    }
    // The request's own authority file replaces the client's; the two are not combined.
    const std::string& ca_file = own.ca_file.empty() ? settings_.ca_file : own.ca_file;
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->limit = settings_.max_reply_bytes;
    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, request->allow_file ? "file" : own.https_only ? "https" : "http,https");
    // A redirect comes back as the answer itself: a 302 is below 400, so the request ends without
    // an error and status() tells.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which does not mix with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, ca_file.c_str());
    const double timeout = own.timeout_seconds > 0 ? own.timeout_seconds : settings_.timeout_seconds;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeout, 20));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMilliseconds(settings_.connect_timeout_seconds, 10));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, write_reply);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (request->method() == WebMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size is given explicitly so that a body with zero bytes in it is sent whole. curl
        // does not copy the body: it reads request->body during the transfer, so that string must
        // not change until the request is done.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, request->body.data());
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + request->content_type).c_str());
        // An empty value removes the Expect header, with which curl could hold back a larger body
        // until the server agrees to take it.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    transfers_.push_back(std::move(t));
    return request;
}

// The order matters: the handle leaves the multi before its cleanup, and the header list and the
// Transfer with its error buffer go only after the handle that points to them.
void WebClient::remove(std::size_t index) {
    Transfer& t = *transfers_[index];
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void WebClient::cancel(const std::shared_ptr<WebRequest>& request) {
    for (std::size_t i = 0; i < transfers_.size(); ++i)
        if (transfers_[i]->request == request) {
            remove(i);
            return;
        }
}

void WebClient::collect() {
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
        // The message is curl's and does not outlive the handle's removal, so its result is copied
        // out first.
        CURLcode code = m->data.result;
        long status = 0;
        curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // The first cause that applies wins: the size limit, then curl's detailed text or its
        // general one when the buffer is empty, then the status, so a 404 gives "HTTP/1.1 404".
        if (t->too_large) error = "reply too large";
        else if (code != CURLE_OK) error = t->error[0] ? std::string(t->error) : curl_easy_strerror(code);
        else if (status >= 400) error = "HTTP/1.1 " + std::to_string(status);
        t->request->finish(std::move(error), status);
        for (std::size_t i = 0; i < transfers_.size(); ++i)
            if (transfers_[i].get() == t) {
                remove(i);
                break;
            }
    }
}

void WebClient::pump() {
    if (!multi_) return;
    // Requests nobody holds any more are abandoned.
    for (std::size_t i = transfers_.size(); i-- > 0;)
        if (transfers_[i]->request.use_count() == 1) remove(i);
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    using Clock = std::chrono::steady_clock;
    // With a frame_wait_ms of 0 the loop below makes one pass and returns.
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(settings_.frame_wait_ms);
    const std::size_t before = transfers_.size();
    for (;;) {
        int running = 0;
        curl_multi_perform(multi, &running);
        collect();
        // One finished transfer ends the wait, so the game can react to it in this frame.
        if (transfers_.empty() || transfers_.size() < before) return;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return;
        // Sleeps until a socket has something to do or the rest of the wait is over, instead of
        // spinning.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

WebClient& web() { return Engine::current().service<WebClient>(); }

} // namespace engine

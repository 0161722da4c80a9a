#pragma once
// One web exchange of the engine's web client (WebClient): what was asked and,
// once done() holds, what came back. Filled on the main thread by the client's
// frame pump; callers poll done(), typically from a routine:
//
//   auto req = engine::web().post(url, body);
//   co_await engine::WaitUntil{[req] { return req->done(); }};
//
// A request that nobody holds any more is abandoned by the client.

#include <string>

namespace engine {

enum class WebMethod { Get, Post };

class WebRequest {
public:
    WebRequest(WebMethod method, std::string url) : method_(method), url_(std::move(url)) {}

    WebMethod method() const { return method_; }
    const std::string& url() const { return url_; }

    bool done() const { return done_; }
    // Empty on success. A transfer failure ("Timeout was reached", "SSL peer
    // certificate or SSH remote key was not OK", ...) or, for an answer with an
    // HTTP status of 400 or more, "HTTP/1.1 <status>"; the reply body stays
    // readable in both cases.
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    // The reply body, as bytes.
    const std::string& text() const { return text_; }
    bool ok() const { return done_ && error_.empty(); }

    // --- used by the client
    std::string body;
    std::string content_type;
    bool allow_file = false;
    void finish(std::string error, long status) {
        error_ = std::move(error);
        status_ = status;
        done_ = true;
    }
    std::string& reply_buffer() { return text_; }

private:
    WebMethod method_;
    std::string url_;
    bool done_ = false;
    std::string error_;
    long status_ = 0;
    std::string text_;
};

} // namespace engine

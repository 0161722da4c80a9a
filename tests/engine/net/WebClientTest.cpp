/*
 * Runs the engine's web client against fake servers living in the test process, and checks its
 * time-out conversion and the digest helpers by plain calls. The fixture points the client at the
 * test authority's certificate file and registers the routes before it starts its server. A test
 * starts a request, then pumps the engine until that request reports done, and only then reads its
 * status, text and error. The client's settings are shared by the requests of one test, so a limit
 * or time-out is set before the request it is meant for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/net/Digest.h"
#include "engine/net/WebClient.h"
#include "support/EngineTest.h"
#include "support/HttpsFakeServer.h"
#include "support/NetPump.h"
#include "support/TestCertificateAuthority.h"

namespace {

using testing_support::HttpsFakeServer;

class WebClientTest : public testing_support::EngineTest {
protected:
    WebClientTest() {
        client().settings().ca_file = testing_support::TestCertificateAuthority::shared().ca_file();
        server.on_get("/hello", [](const auto&, auto& res) { res.set_content("hello there", "text/plain"); });
        server.on_post("/echo", [](const auto& req, auto& res) {
            // Type and body come back in one string, so a single comparison checks both as the
            // server received them.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.on_get("/missing", [](const auto&, auto& res) {
            res.status = 403;
            res.set_content("<Expires>", "text/plain");
        });
        // The time-out tests count on this route giving no reply within half a second.
        server.on_get("/stall", [this](const auto&, auto& res) {
            server.hold();
            res.set_content("late", "text/plain");
        });
        // 3u << 20 is 3145728 bytes, three times the limit the size test sets.
        server.on_get("/huge", [](const auto&, auto& res) { res.set_content(std::string(3u << 20, 'x'), "text/plain"); });
        server.start();
    }
    ~WebClientTest() override { client().shutdown(); }  // its connections go before the fake stops
    engine::WebClient& client() { return engine().service<engine::WebClient>(); }
    // Holds the request through its own parameter and the lambda's copy while it pumps; a request
    // nobody holds would be dropped. If the wait gives up, the failure is recorded with the
    // address and the unfinished request is still returned, so the caller's own checks run too.
    std::shared_ptr<engine::WebRequest> finish(std::shared_ptr<engine::WebRequest> r) {
        EXPECT_TRUE(testing_support::pump_until(engine(), [r] { return r->done(); })) << r->url();
        return r;
    }
    HttpsFakeServer server;
};

TEST_F(WebClientTest, HttpsGetAndRawPostAgainstTheTestAuthority) {
    auto get = finish(client().get(server.base_url() + "/hello"));
    EXPECT_TRUE(get->ok()) << get->error();
    EXPECT_EQ(get->status(), 200);
    EXPECT_EQ(get->text(), "hello there");

    // A raw body goes as it is (a "+" stays a "+") under the default form type.
    auto post = finish(client().post(server.base_url() + "/echo", R"({"a":"1+2 3"})"));
    EXPECT_TRUE(post->ok()) << post->error();
    EXPECT_EQ(post->text(), R"(application/x-www-form-urlencoded|{"a":"1+2 3"})");
}

TEST_F(WebClientTest, FailuresKeepTheReplyAndNameTheCause) {
    auto denied = finish(client().get(server.base_url() + "/missing"));
    // A status of 403 counts as a failure, and the error is the status line without a reason
    // phrase. The body stays readable beside it.
    EXPECT_EQ(denied->error(), "HTTP/1.1 403");
    EXPECT_EQ(denied->text(), "<Expires>");

    // 1u << 20 is 1048576 bytes, so the 3145728 bytes of /huge go over it.
    client().settings().max_reply_bytes = 1u << 20;
    auto huge = finish(client().get(server.base_url() + "/huge"));
    EXPECT_EQ(huge->error(), "reply too large");

    // Nothing is expected to listen on port 1. The wording of the error is left open; only its
    // presence is checked.
    auto refused = finish(client().get("https://127.0.0.1:1/nothing"));
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(WebClientTest, ACertificateOfAnotherAuthorityIsRefused) {
    HttpsFakeServer stranger(HttpsFakeServer::Transport::HttpsUntrusted);
    stranger.on_get("/hello", [](const auto&, auto& res) { res.set_content("trust me", "text/plain"); });
    stranger.start();
    auto r = finish(client().get(stranger.base_url() + "/hello"));
    EXPECT_FALSE(r->ok());
    EXPECT_TRUE(r->text().empty());
    // The count of 0 shows that the refusal came before the request reached the route, not after a
    // reply was thrown away.
    EXPECT_EQ(stranger.count("/hello"), 0);
}

TEST_F(WebClientTest, AStalledPeerEndsWithTheClientsOwnTimeOut) {
    client().settings().timeout_seconds = 0.5;
    auto r = finish(client().get(server.base_url() + "/stall"));
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
    // A request that timed out must also leave the client's count of running ones.
    EXPECT_EQ(client().in_flight(), 0);
}

TEST_F(WebClientTest, EachRequestKeepsItsOwnAuthorityTimeOutAndScheme) {
    const auto& ca = testing_support::TestCertificateAuthority::shared();
    HttpsFakeServer stranger(HttpsFakeServer::Transport::HttpsUntrusted);
    stranger.on_get("/hello", [](const auto&, auto& res) { res.set_content("other service", "text/plain"); });
    stranger.start();
    HttpsFakeServer plain(HttpsFakeServer::Transport::Http);
    plain.on_get("/hello", [](const auto&, auto& res) { res.set_content("plain", "text/plain"); });
    plain.start();

    // The values are the authority file, the time-out in seconds and whether only https is
    // accepted.
    engine::WebRequestSettings other{ca.stranger_ca_file(), 30, true};
    auto trusted = finish(client().get(stranger.base_url() + "/hello", other));
    EXPECT_TRUE(trusted->ok()) << trusted->error();
    EXPECT_EQ(trusted->text(), "other service");
    // Neither the client's settings nor another request took that authority.
    EXPECT_FALSE(finish(client().get(stranger.base_url() + "/hello"))->ok());
    EXPECT_TRUE(finish(client().get(server.base_url() + "/hello"))->ok());
    // The request's authority replaces the client's and is not added to it: the server that passed
    // one line earlier now fails.
    EXPECT_FALSE(finish(client().get(server.base_url() + "/hello", other))->ok());

    // A request's own time-out, whatever the client's.
    client().settings().timeout_seconds = 60;
    // With 60 seconds on the client, only the request's own 0.5 can end this one in time.
    auto stalled = finish(client().get(server.base_url() + "/stall", {"", 0.5, false}));
    EXPECT_NE(stalled->error().find("timed out"), std::string::npos) << stalled->error();

    // https only: a plain address fails without a transfer.
    auto refused = finish(client().get(plain.base_url() + "/hello", other));
    EXPECT_EQ(refused->error(), "not an https address");
    EXPECT_EQ(plain.count("/hello"), 0);
    // The same address works without the https-only setting, so the refusal above came from that
    // setting and not from the server.
    EXPECT_TRUE(finish(client().get(plain.base_url() + "/hello"))->ok());
    // The two local servers are destroyed at the end of this body, before the fixture's destructor
    // runs, so the client has to be shut down here already.
    client().shutdown();
}

TEST(WebClientTimeoutTest, TimeOutsBecomeWholeMillisecondsWithinADay) {
    struct Case {
        double seconds;
        long ms;
    } cases[] = {{0.5, 500}, {1e308, 86400000}, {std::numeric_limits<double>::quiet_NaN(), 20000},
                 {std::numeric_limits<double>::infinity(), 86400000}, {-3, 20000}, {0, 20000}, {1e-9, 1}};
    // The second argument is the fallback in seconds: NaN, 0 and -3 all give 20 * 1000 = 20000.
    // Huge and infinite values stop at 24 * 3600 * 1000 = 86400000, and 1e-9 s is raised to 1 ms
    // so that it does not become 0.
    for (const auto& c : cases) EXPECT_EQ(engine::WebClient::TimeoutMilliseconds(c.seconds, 20), c.ms) << c.seconds;
}

TEST_F(WebClientTest, FilesOnlyThroughGetFileAndNoOtherSchemes) {
    std::filesystem::path file = data_dir() / "local.bin";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the client reads it.
    std::ofstream(file) << "local bytes";
    auto plain = finish(client().get("file://" + file.string()));
    EXPECT_FALSE(plain->ok());
    auto local = finish(client().get_file("file://" + file.string()));
    EXPECT_TRUE(local->ok()) << local->error();
    EXPECT_EQ(local->text(), "local bytes");
    auto other = finish(client().get("ftp://127.0.0.1/x"));
    EXPECT_FALSE(other->ok());
}

TEST_F(WebClientTest, ARequestNobodyHoldsIsAbandoned) {
    // The returned pointer is dropped at once, yet the client still counts the request until the
    // next step lets it go.
    client().get(server.base_url() + "/stall");
    EXPECT_EQ(client().in_flight(), 1);
    step();
    EXPECT_EQ(client().in_flight(), 0);
}

TEST(DigestTest, Sha1AndMd5AsLowercaseHex) {
    // Two hex digits for each byte: the 20 bytes of SHA-1 give 40 characters, the 16 of MD5 give
    // 32.
    EXPECT_EQ(engine::digest::sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(engine::digest::md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

} // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.on_get("/missing", [](const auto&, auto& res) {
            res.status = 403;
            res.set_content("<Expires>", "text/plain");
        });
        server.on_get("/stall", [this](const auto&, auto& res) {
            server.hold();
            res.set_content("late", "text/plain");
        });
        server.on_get("/huge", [](const auto&, auto& res) { res.set_content(std::string(3u << 20, 'x'), "text/plain"); });
        server.start();
    }
    ~WebClientTest() override { client().shutdown(); }  // its connections go before the fake stops
    engine::WebClient& client() { return engine().service<engine::WebClient>(); }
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
    EXPECT_EQ(denied->error(), "HTTP/1.1 403");
    EXPECT_EQ(denied->text(), "<Expires>");

    client().settings().max_reply_bytes = 1u << 20;
    auto huge = finish(client().get(server.base_url() + "/huge"));
    EXPECT_EQ(huge->error(), "reply too large");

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
    EXPECT_EQ(stranger.count("/hello"), 0);
}

TEST_F(WebClientTest, AStalledPeerEndsWithTheClientsOwnTimeOut) {
    client().settings().timeout_seconds = 0.5;
    auto r = finish(client().get(server.base_url() + "/stall"));
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
    EXPECT_EQ(client().in_flight(), 0);
}

TEST_F(WebClientTest, FilesOnlyThroughGetFileAndNoOtherSchemes) {
    std::filesystem::path file = data_dir() / "local.bin";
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
    client().get(server.base_url() + "/stall");
    EXPECT_EQ(client().in_flight(), 1);
    step();
    EXPECT_EQ(client().in_flight(), 0);
}

TEST(DigestTest, Sha1AndMd5AsLowercaseHex) {
    EXPECT_EQ(engine::digest::sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(engine::digest::md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

} // namespace

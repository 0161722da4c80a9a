// The settings of the two outside services (house adverts, cross-promotion):
// where they are read from and which documents are refused.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "services/ads/HouseAdSettings.h"
#include "services/promotion/PromotServiceSettings.h"
#include "support/EngineTest.h"

namespace {

// Both values are 32 lowercase hexadecimal digits, the only form the loader takes for appKey and
// appSecret. They differ, so the check on appSecret in the file test would fail if the loader
// mixed the two up.
const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kSecret = "fedcba9876543210fedcba9876543210";

// The loaders read their sources anew at each Load(), so a test may write, replace or remove a
// document between two calls and see the change at once.
class ServiceSettingsTest : public testing_support::EngineTest {
protected:
    // The stream is a temporary that dies at the end of the statement, so the text is flushed and
    // the file closed before a following Load() opens it. A file already there under that name is
    // overwritten.
    void write(const std::string& name, const std::string& text) { std::ofstream(data_dir() / name) << text; }
    // Looks through the entries of all levels logged so far, so it has to come after the loads it
    // is meant to cover.
    void expect_secret_never_logged(const std::string& secret) {
        for (const auto& e : log().entries()) EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
    }
};

// Missing settings are a normal state: each service reports that it is off, but neither may log an
// error for it.
TEST_F(ServiceSettingsTest, NothingConfiguredLeavesBothServicesOffAndSaysSo) {
    EXPECT_FALSE(HouseAdSettings::Load().configured());
    EXPECT_FALSE(Quenvo::PromotServiceSettings::Load().configured());
    EXPECT_TRUE(log().contains("no house-advert service is configured"));
    EXPECT_TRUE(log().contains("no promotion service is configured"));
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(ServiceSettingsTest, TheDataFolderFileWinsOverTheResource) {
    // No file has been written yet, so the first load has to fall back to this resource. Its port
    // is given as text, "9000".
    engine().resources().register_text("PromotServiceSettings",
        R"({"host":"resource.example","port":"9000","appKey":")" + kKey + R"(","appSecret":")" + kSecret + R"("})");
    auto from_resource = Quenvo::PromotServiceSettings::Load();
    EXPECT_EQ(from_resource.address(), "https://resource.example:9000");
    EXPECT_TRUE(log().contains("(from the resource PromotServiceSettings)"));

    write("promotion.json", R"({"host":"file.example","appKey":")" + kKey + R"(","appSecret":")" + kSecret +
                                R"(","timeoutSeconds":3.5})");
    auto from_file = Quenvo::PromotServiceSettings::Load();
    // The file names no port and the address ends in 8090, not in the resource's 9000. The file
    // therefore replaces the resource as a whole, and a field it leaves out takes the default
    // instead of the resource's value.
    EXPECT_EQ(from_file.address(), "https://file.example:8090");
    EXPECT_DOUBLE_EQ(from_file.timeoutSeconds, 3.5);
    EXPECT_EQ(from_file.appSecret, kSecret);
    // Covers the log of both loads, since the resource and the file carry the same secret.
    expect_secret_never_logged(kSecret);
}

TEST_F(ServiceSettingsTest, HostileOrBrokenDocumentsAreRefusedWithTheReason) {
    struct Case {
        const char* file;
        std::string text;
        const char* reason;
    };
    // Each row breaks one thing and keeps the other fields acceptable, so the reason logged can
    // only come from that fault. Several values sit at an edge: port 70000 is above 65535 and port
    // 0 below the range, a time-out of 0 is just outside "above 0", and 1e308 is a finite number
    // but far over 600. The refused token is the default one in capitals, so only the case of its
    // letters is wrong. A new row needs the exact wording of the reason, because it is searched
    // for in the log.
    const std::vector<Case> cases = {
        {"promotion.json", "{not json", "it is not a JSON object"},
        {"promotion.json", "[1,2]", "it is not a JSON object"},
        {"promotion.json", R"({"host":"evil.example/x?","appKey":")" + kKey + R"(","appSecret":")" + kSecret + R"("})",
         "its host is not a plain host name"},
        {"promotion.json", R"({"host":"a.example","port":"70000","appKey":")" + kKey + R"(","appSecret":")" + kSecret + R"("})",
         "its port is not a port number"},
        {"promotion.json", R"({"host":"a.example","appKey":"ABC","appSecret":")" + kSecret + R"("})",
         "its appKey is not 32 lowercase hexadecimal digits"},
        {"promotion.json", R"({"host":"a.example","appKey":")" + kKey + R"("})",
         "its appSecret is not 32 lowercase hexadecimal digits"},
        {"promotion.json", R"({"host":"a.example","appKey":")" + kKey + R"(","appSecret":")" + kSecret +
                               R"(","timeoutSeconds":1e308})",
         "its timeoutSeconds is not a number of seconds above 0 and at most 600"},
        {"promotion.json", R"({"host":"a.example","appKey":")" + kKey + R"(","appSecret":")" + kSecret +
                               R"(","timeoutSeconds":"nan"})",
         "its timeoutSeconds is not a number of seconds above 0 and at most 600"},
        {"promotion.json", R"({"host":"a.example","appKey":")" + kKey + R"(","appSecret":")" + kSecret +
                               R"(","timeoutSeconds":0})",
         "its timeoutSeconds is not a number of seconds above 0 and at most 600"},
        {"promotion.json", R"({"host":"a.example","appKey":")" + kKey + R"(","appSecret":")" + kSecret +
                               R"(","caFile":["ca.pem"]})",
         "its caFile is not a text"},
        {"housead.json", "7", "it is not a JSON object"},
        {"housead.json", R"({"host":7})", "its host is not a text"},
        {"housead.json", R"({"host":"ads.example","timeoutSeconds":-5})",
         "its timeoutSeconds is not a number of seconds above 0 and at most 600"},
        {"housead.json", R"({"host":""})", "its host is not a plain host name"},
        {"housead.json", R"({"host":"ads.example","port":"0"})", "its port is not a port number"},
        {"housead.json", R"({"host":"ads.example","token":"4C6E0B97F1A35D28"})",
         "its token is not 16 lowercase hexadecimal digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both files go before each case, so a case sees its own document and no leftover of an
        // earlier one. Removing a file that does not exist is no error here; remove() just returns
        // false.
        std::filesystem::remove(data_dir() / "promotion.json");
        std::filesystem::remove(data_dir() / "housead.json");
        write(c.file, c.text);
        // The log keeps growing over all cases, so the count is taken before the load and must be
        // exactly one higher after it: a refusal is reported once, not once per field.
        const int errors = log().count(engine::LogLevel::Error);
        bool configured = std::string(c.file) == "housead.json" ? HouseAdSettings::Load().configured()
                                                                 : Quenvo::PromotServiceSettings::Load().configured();
        EXPECT_FALSE(configured);
        EXPECT_EQ(log().count(engine::LogLevel::Error), errors + 1);
        EXPECT_TRUE(log().contains(std::string("are not used (") + c.reason + ")"));
    }
    // A folder under the file's name is said, never read as no settings (nor the resource's).
    engine().resources().register_text("PromotServiceSettings",
        R"({"host":"resource.example","appKey":")" + kKey + R"(","appSecret":")" + kSecret + R"("})");
    std::filesystem::remove(data_dir() / "promotion.json");
    // The name has to be free before a folder can take it, hence the removal just before.
    std::filesystem::create_directory(data_dir() / "promotion.json");
    // The resource registered above is complete and valid, so a loader that passed over the folder
    // and fell back to it would return true here.
    EXPECT_FALSE(Quenvo::PromotServiceSettings::Load().configured());
    EXPECT_TRUE(log().contains((data_dir() / "promotion.json").string() + " are not used (it is not a file)"));
    // Most of the refused promotion documents contain the real secret, so this also shows that the
    // refusal messages do not quote it.
    expect_secret_never_logged(kSecret);
}

TEST_F(ServiceSettingsTest, TheHouseAdvertTokenKeepsItsDefaultUnlessTheFileNamesOne) {
    write("housead.json", R"({"host":"ads.example"})");
    auto s = HouseAdSettings::Load();
    // Host alone is enough to switch this service on; port and token both have defaults.
    ASSERT_TRUE(s.configured());
    EXPECT_EQ(s.address(), "https://ads.example:443");
    EXPECT_EQ(s.token, "4c6850fb1c11522f");
    // The default token is kept out of the log just like one that a file supplies.
    expect_secret_never_logged("4c6850fb1c11522f");
}

} // namespace

/*
 * Runs the game against a local fake promotion service and checks from its printed report when the
 * offers of more games open and close, and how they hold back the title scene. Tests with a
 * service start the fake, set its answers and make one short run, so that the next counts as a
 * later start. Only then do they write promotion.json and make the run under test. Other tests
 * leave the service and its file out to see the game manage alone. Order is judged by the times
 * parsed from report lines.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/FakePromotionService.h"
#include "support/TestCertificateAuthority.h"
#include "tests/app/AppRunTest.h"

namespace app_test {
namespace {

using Fake = testing_support::FakePromotionService;
using nlohmann::json;

class PromotionRunTest : public AppRunTest {
protected:
    // Points the game at the fake, with the key and secret the fake knows and the test authority's
    // certificate file. Tests call it after fake.start(), so the port written is that of the
    // running service. The temporary stream closes at the end of its statement, which leaves the
    // file complete for the next run.
    void configure() {
        json config{{"host", "127.0.0.1"},
                    {"port", std::to_string(fake.port())},
                    {"appKey", Fake::kAppKey},
                    {"appSecret", Fake::kSecret},
                    {"caFile", testing_support::TestCertificateAuthority::shared().ca_file()}};
        std::ofstream(dir / "promotion.json") << config.dump(2);
    }
    static std::size_t at(const std::string& out, const std::string& line) { return out.find(line); }
    // The time of the first report line that starts with the text, in seconds (-1 when none).
    static double time_of(const std::string& out, const std::string& line) {
        // For "scene Cover at 3.2" the search finds "scene Cover at ", skips the name and the 4
        // characters of " at ", and stod reads 3.2, stopping at whatever follows the number. The
        // first match counts, so a scene opened twice gives its earlier time.
        std::size_t p = out.find(line + " at ");
        return p == std::string::npos ? -1 : std::stod(out.substr(p + line.size() + 4));
    }
    // Each test gets its own fixture object, so request counts and answers do not carry over
    // between tests.
    Fake fake;
};

TEST_F(PromotionRunTest, ALaterStartShowsTheReadyListAndOpensTheTitleWhenItCloses) {
    fake.start();
    fake.set_promoted(json::array({Fake::game("g1", "Truck Parking", "com.x.truck", json::array(), true)}));
    fake.set_pages({json::array()});
    // The first start never shows the list.
    std::string first = run(6);
    EXPECT_EQ(at(first, "dialog PromotMoreGamesList"), std::string::npos);
    configure();
    std::string out = run(30, "tests/app/scripts/more_games_list.txt");
    double opened = time_of(out, "dialog PromotMoreGamesList opened");
    double title = time_of(out, "scene Cover");
    // Must come first: a list that never opened gives -1, and the title's time would then pass as
    // later.
    ASSERT_GT(opened, 0) << out;
    // The close button lets the title in at once (the list fades out over it), long before the
    // list's time-out of 10 s.
    EXPECT_GT(title, opened) << out;
    EXPECT_LT(title, 9.0) << out;
    EXPECT_GE(time_of(out, "dialog PromotMoreGamesList closed"), title) << out;
    EXPECT_NE(at(out, "summary scene Cover"), std::string::npos) << out;
    // The list must have been fetched from the fake at least once, and no request may have carried
    // a signature it rejects.
    EXPECT_GE(fake.count("/game/promote/active/list"), 1);
    EXPECT_EQ(fake.bad_signatures(), 0);
}

TEST_F(PromotionRunTest, TheTitlesMoreGamesButtonOpensTheTwoTabPanel) {
    fake.start();
    fake.set_promoted(json::array({Fake::game("g1", "Truck Parking", "com.x.truck", json::array(), true),
                                   Fake::game("g2", "Taxi Rush", "com.x.taxi", json::array(), false)}));
    fake.set_pages({json::array({Fake::game("g9", "Ferry Captain", "com.x.ferry", json::array())}), json::array()});
    run(6);
    configure();
    std::string out = run(30, "tests/app/scripts/more_games_panel.txt");
    double opened = time_of(out, "dialog PromotMoregames opened");
    ASSERT_GT(opened, time_of(out, "scene Cover")) << out;
    EXPECT_NE(at(out, "pressable PromotMoregames/Panel/Others button"), std::string::npos) << out;
    // Both games appear in the order given to set_promoted.
    EXPECT_NE(at(out, "promotion list List: Truck Parking, Taxi Rush"), std::string::npos) << out;
    // The summary is taken with the panel still open: the title scene stays loaded and is not
    // paused by it.
    EXPECT_NE(at(out, "summary scene Cover paused no dialog PromotMoregames"), std::string::npos) << out;
    EXPECT_GT(time_of(out, "dialog PromotMoregames closed"), opened) << out;
}

// On the title the back key closes the two-tab more-games panel as its close
// button does, without opening the title's exit question behind it.
TEST_F(PromotionRunTest, TheBackKeyClosesTheTitlesMoreGamesPanel) {
    fake.start();
    fake.set_promoted(json::array({Fake::game("g1", "Truck Parking", "com.x.truck", json::array(), true)}));
    fake.set_pages({json::array()});
    run(6);
    configure();
    // A later start shows the ready list before the title, so the script has to close that one
    // first and wait for Cover before it can press More games. The Escape comes half a second
    // after the panel is reported open.
    const std::string script = (dir / "back.txt").string();
    std::ofstream(script) << "wait line dialog PromotMoreGamesList opened within 9\n"
                             "after 0.5 click PromotMoreGamesList/Root/Close\n"
                             "wait line dialog PromotMoreGamesList closed within 2\n"
                             "wait scene Cover within 3\n"
                             "after 0.5 click Canvas/Menu/MoreGames\n"
                             "wait line dialog PromotMoregames opened within 2\n"
                             "after 0.5 key Escape\n"
                             "wait line dialog PromotMoregames closed within 2\n"
                             "after 0.5 print\n";
    const std::string out = run(30, script);
    EXPECT_GT(time_of(out, "dialog PromotMoregames closed"), time_of(out, "dialog PromotMoregames opened")) << out;
    EXPECT_EQ(at(out, "dialog ExitGame opened"), std::string::npos) << out;
    EXPECT_NE(at(out, "summary scene Cover"), std::string::npos) << out;
}

// With no promotion service the title's More games says on the screen that
// none can be shown, and the store page is the only way left.
TEST_F(PromotionRunTest, WithoutAServiceMoreGamesSaysNoneCanBeShown) {
    const std::string script = (dir / "more_games.txt").string();
    std::ofstream(script) << "wait scene Cover\nafter 0.5 click Canvas/Menu/MoreGames\nafter 0.5 print\n";
    std::string out = run(30, script);
    EXPECT_EQ(at(out, "script line"), std::string::npos) << out;
    EXPECT_NE(at(out, "hint No more games can be shown now"), std::string::npos) << out;
    EXPECT_EQ(at(out, "dialog PromotMoregames opened"), std::string::npos) << out;
}

// Nothing is configured, so the second run has no list to wait for. The bound of 3.5 s lies well
// below the 10 s time-out and would catch a start that waits for it anyway.
TEST_F(PromotionRunTest, WithoutAServiceALaterStartOpensTheTitleAtOnce) {
    run(6);
    std::string out = run(6);
    EXPECT_EQ(at(out, "dialog PromotMoreGamesList"), std::string::npos);
    double title = time_of(out, "scene Cover");
    ASSERT_GT(title, 0) << out;
    EXPECT_LT(title, 3.5) << out;
}

TEST_F(PromotionRunTest, AServiceWithNothingToPromoteIsWaitedForUntilTheTimeOut) {
    fake.start();
    fake.set_promoted(json::array());
    fake.set_pages({json::array()});
    run(6);
    configure();
    // The run has to outlast the 10 s time-out; a shorter one would end before Cover opens, and
    // time_of would return -1.
    std::string out = run(16);
    EXPECT_EQ(at(out, "dialog PromotMoreGamesList"), std::string::npos);
    EXPECT_GT(time_of(out, "scene Cover"), 10.0) << out;
}

} // namespace
} // namespace app_test

/*
 * Drives the promotion manager against the fake service: the start sequence, picture downloads
 * with their cache and limits, damaged or oversized replies, the lists of ready and further games,
 * and the batches of click and display events. The first fixture lets the manager load its lists
 * from the fake; the one derived from it switches promotion off at the service and fills the lists
 * by hand. Work advances only while frames run, so tests pump until a state is reached and then
 * read the manager's fields and the fake's request log. Replies, modes and limits have to be set
 * before the frame that starts the manager.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/os/Application.h"
#include "engine/render/ImageConversion.h"
#include "services/promotion/JsonCustom.h"
#include "services/promotion/PromotCache.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/QuenvoManagers.h"
#include "services/promotion/ServerConnector.h"
#include "tests/services/promotion/PromotionFixture.h"

namespace promotion_tests {
namespace {

namespace fs = std::filesystem;
using namespace Quenvo;
using nlohmann::json;
using State = PromotResourceInfoLoaderState;

std::string png(int w) {
    engine::Texture2D t("t", w, 2, engine::TextureFormat::RGB24);
    auto bytes = engine::ImageConversion::encode_to_png(t);
    return std::string(bytes.begin(), bytes.end());
}

class QuenvoManagersTest : public PromotionFixture {
protected:
    // A promoted game with an icon served by the fake.
    json icon_game(const std::string& id, bool interstitial = false) {
        // The picture's width follows the length of the id: "p0" gives 3 + 2 = 5 pixels. Type 0,
        // resource id "rp0" and the ending of "icon.png" make up the cache file name "0_rp0.png"
        // that the tests look for.
        return Fake::game(id, "Game " + id, "com.x." + id,
                          json::array({fake.resource("r" + id, 0, "icon.png", png(3 + static_cast<int>(id.size())))}),
                          interstitial);
    }
    json games(const std::string& prefix, int n) {
        json list = json::array();
        for (int i = 0; i < n; ++i) list.push_back(icon_game(prefix + std::to_string(i)));
        return list;
    }
    // The step runs the first frame of the new component. Tests that need other limits build the
    // manager themselves and set the fields between add_component and step.
    QuenvoManagers* start_manager() {
        manager = engine::GameObject::create("QuenvoManagers")->add_component<QuenvoManagers>();
        step();
        return manager;
    }
    // Tells only that the promoted list is in; pictures may still be loading, so tests that need
    // them wait again.
    bool list_ready() {
        return pump([this] { return manager->hasLoadPromotGameList(); });
    }
    // Every file the run wrote lies in the cache folder (or is the device id).
    void expect_files_only_in_cache() {
        // CachesDir() ends with a separator, and parent_path() strips it. Without that, the
        // comparison with the parent folder of a file below would fail.
        fs::path cache = fs::path(PromotCache::CachesDir()).parent_path();
        for (auto& e : fs::recursive_directory_iterator(data_dir())) {
            if (!e.is_regular_file() || e.path().filename() == "device_id") continue;
            EXPECT_EQ(e.path().parent_path(), cache) << e.path();
        }
    }
    // Owned by its game object; once that is destroyed the pointer is stale until start_manager
    // sets it again.
    QuenvoManagers* manager = nullptr;
};

TEST_F(QuenvoManagersTest, AFullStartFetchesFlagListsAndPicturesInOrder) {
    // Marked before the start, so p1 is sorted out while the list is read: of three promoted
    // games, p0 and p2 remain and p1 goes to the installed list.
    engine().application().set_installed("com.x.p1", true);
    fake.set_promoted(json::array({icon_game("p0"), icon_game("p1")}), json::array({icon_game("p2")}));
    fake.set_pages({games("u", 2), json::array()});
    start_manager();
    ASSERT_TRUE(list_ready());
    ASSERT_TRUE(pump([this] { return manager->IsPromotBannerReady(); }));
    // Bound by reference, so the waits below see loaders that are added later.
    auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(manager->items, PromotResourceType::Icon);
    ASSERT_TRUE(pump([&] {
        // The size is tested first because all_of is true for an empty range and would end the
        // wait before any loader exists.
        return loaders.size() == 2 &&
               std::all_of(loaders.begin(), loaders.end(), [](auto& l) { return l->state == State::Success; });
    }));
    EXPECT_EQ(manager->promotGames.size(), 2u);
    EXPECT_EQ(manager->promotGames_Installed.at(0)->game_id, "p1");
    EXPECT_EQ(manager->promotInterstitialGames.size(), 2u);  // no game flagged: all of them
    // The list of further games may still be on its way when the pictures are in.
    std::vector<std::string> order;
    // The list is rebuilt at each poll from the whole request log. Only POST requests count, since
    // picture downloads are GET requests and may fall anywhere between them.
    ASSERT_TRUE(pump([&] {
        order.clear();
        for (const auto& r : fake.server().requests())
            if (r.method == "POST") order.push_back(r.path);
        return order.size() >= 4;
    }));
    EXPECT_EQ(order[0], "/game/promote/enable");
    // The start-up report and the promoted list go out together.
    std::vector<std::string> next(order.begin() + 1, order.begin() + 3);
    // Either of the two may reach the server first, so they are sorted before the comparison; only
    // their places, second and third, are fixed.
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (std::vector<std::string>{"/game/promote/active/list", "/statistic/game/start"}));
    EXPECT_EQ(order[3], "/game/promote/inactive/list");
    EXPECT_EQ(fake.bad_signatures(), 0);
    EXPECT_TRUE(PromotCache::CheckCachesDirFileExit("0_rp0.png"));
    expect_files_only_in_cache();

    // A later start reads the pictures from the cache instead of the network.
    int fetched = fake.count(Fake::resource_path("rp0"));
    manager->Init(true);
    ASSERT_TRUE(pump([this] { return manager->hasLoadPromotGameList() && manager->IsPromotBannerReady(); }));
    EXPECT_EQ(fake.count(Fake::resource_path("rp0")), fetched);
}

TEST_F(QuenvoManagersTest, TheFlagRequestIsRepeatedOnceUnlessTheServiceSaysNo) {
    // A failure code or an unreadable reply is followed by one repeat, which makes two requests.
    // Code 2001 is taken as a final answer, so it stays at one.
    struct Case {
        Fake::Mode mode;
        int requests;
    } cases[] = {{Fake::Mode::FailCode, 2}, {Fake::Mode::Malformed, 2}, {Fake::Mode::Code2001, 1}};
    for (const auto& c : cases) {
        fake.set_mode("/game/promote/enable", c.mode);
        // The fake's counter runs on over all cases, reaching 2, 4 and 5, so each case looks at
        // the difference.
        int before = fake.count("/game/promote/enable");
        start_manager();
        pump_for(1.0);
        EXPECT_EQ(fake.count("/game/promote/enable") - before, c.requests);
        EXPECT_FALSE(manager->enablePromot());
        // This flag is static and outlives the manager; left set, it would carry over into the
        // next case.
        EXPECT_FALSE(ServerConnector::inActioning);
        engine::destroy(manager->game_object());
        // One frame lets the destruction take effect before the next case creates its own manager.
        step();
    }
    EXPECT_EQ(fake.count("/game/promote/active/list"), 0);
}

TEST_F(QuenvoManagersTest, PromotionSwitchedOffByTheServiceAsksForNoList) {
    fake.set_flag(false);
    start_manager();
    // The start-up report goes out after the flag's answer even when promotion is off, so it marks
    // the moment from which a list request could follow. The half second after it gives such a
    // request time to show up.
    ASSERT_TRUE(pump([this] { return fake.count("/statistic/game/start") == 1; }));
    pump_for(0.5);
    EXPECT_EQ(fake.count("/game/promote/active/list"), 0);
    EXPECT_TRUE(logged("RequestPromotListFail:Has Disable Promot"));
    EXPECT_FALSE(manager->IsPromotBannerReady());
    EXPECT_EQ(manager->promotGamesCount(), 0);
}

TEST_F(QuenvoManagersTest, WithoutAServiceNothingIsAskedAndPromotionStaysOff) {
    // Replaces the settings from the fixture's constructor, and has to come before the manager's
    // first frame.
    Quenvo::PromotServiceSettings::Set(Quenvo::PromotServiceSettings());
    start_manager();
    pump_for(1.0);
    EXPECT_TRUE(fake.server().requests().empty());
    EXPECT_FALSE(manager->hasLoadPromotGameList());
}

TEST_F(QuenvoManagersTest, AtMostFiveDownloadsAtOnce) {
    fake.set_promoted(games("p", 7));
    // Stalled replies hold their places open, so the split of 5 running and 2 waiting stands still
    // long enough to be read.
    for (int i = 0; i < 7; ++i) fake.set_mode(Fake::resource_path("rp" + std::to_string(i)), Fake::Mode::Stall);
    manager = engine::GameObject::create("QuenvoManagers")->add_component<QuenvoManagers>();
    manager->preLoadPromotInterstitialResourceCount = 0;  // every candidate loads at once
    step();
    ASSERT_TRUE(list_ready());
    pump_for(0.3);
    EXPECT_EQ(manager->inRequestingInfoLoaderList.size(), 5u);
    EXPECT_EQ(manager->waitingInfoLoaderList.size(), 2u);
    for (auto& l : manager->waitingInfoLoaderList) EXPECT_EQ(l->state, State::DelayInRequesting);
    // Only now can places become free for the two waiting loaders; at the end all seven have
    // loaded and no entry may be left in the requesting list.
    fake.server().release();
    ASSERT_TRUE(pump([this] {
        auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(manager->items, PromotResourceType::Icon);
        return loaders.size() == 7 && std::all_of(loaders.begin(), loaders.end(),
                                                  [](auto& l) { return l->state == State::Success; });
    }));
    EXPECT_TRUE(manager->inRequestingInfoLoaderList.empty());
}

TEST_F(QuenvoManagersTest, AMismatchedDownloadIsDiscardedAndFetchedAgainWhenAskedFor) {
    fake.set_promoted(games("p", 1));
    // Only the first reply carries wrong bytes. The loader ends in Failed and leaves no cache
    // file, and the next request gets the right picture.
    fake.set_mode_for(Fake::resource_path("rp0"), Fake::Mode::WrongBytes, 1);
    start_manager();
    ASSERT_TRUE(list_ready());
    auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(manager->items, PromotResourceType::Icon);
    ASSERT_TRUE(pump([&] { return !loaders.empty() && loaders[0]->state == State::Failed; }));
    EXPECT_TRUE(logged("FileMD5:"));
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("0_rp0.png"));
    // The query has a side effect: it starts the failed loader again. The wait below only looks at
    // the state, so without this call it would run out.
    EXPECT_FALSE(manager->IsPromotBannerReady());  // asks again
    ASSERT_TRUE(pump([&] { return loaders[0]->state == State::Success; }));
    EXPECT_TRUE(manager->IsPromotBannerReady());
}

TEST_F(QuenvoManagersTest, ADamagedCacheFileIsReplacedFromTheNetwork) {
    fake.set_promoted(games("p", 1));
    // The folder is made by hand because the manager has not run yet and a file stream creates no
    // directories.
    fs::create_directories(PromotCache::CachesDir());
    // The temporary stream closes at the end of the statement, so the damaged file is on disk
    // before the manager starts.
    std::ofstream(PromotCache::CachesDir() + "0_rp0.png") << "damaged";
    start_manager();
    ASSERT_TRUE(list_ready());
    ASSERT_TRUE(pump([this] { return manager->IsPromotBannerReady(); }));
    // One download shows that the damaged file was not accepted and that its replacement was
    // fetched just once.
    EXPECT_EQ(fake.count(Fake::resource_path("rp0")), 1);
}

TEST_F(QuenvoManagersTest, AnExpiredAddressFetchesTheListsAgainKeepingWhatLoaded) {
    fake.set_promoted(games("p", 2));
    // Only the first request for rp1 is answered as expired, so the download after the refetch can
    // succeed.
    fake.set_mode_for(Fake::resource_path("rp1"), Fake::Mode::Expired, 1);
    manager = engine::GameObject::create("QuenvoManagers")->add_component<QuenvoManagers>();
    manager->maxResourceLoading = 1;  // one after the other: the first is in before the second expires
    step();
    // A second list request without a second flag request: the refetch starts at the lists and not
    // at the beginning of the start sequence.
    ASSERT_TRUE(pump([this] { return fake.count("/game/promote/active/list") == 2; }));
    EXPECT_EQ(fake.count("/game/promote/enable"), 1);
    auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(manager->items, PromotResourceType::Icon);
    ASSERT_TRUE(pump([&] {
        return manager->hasLoadPromotGameList() && loaders.size() == 2 &&
               std::all_of(loaders.begin(), loaders.end(), [](auto& l) { return l->state == State::Success; });
    }));
    EXPECT_EQ(fake.count(Fake::resource_path("rp0")), 1);  // kept, not fetched again
}

TEST_F(QuenvoManagersTest, HostileRecordsWriteNothingOutsideTheCache) {
    const std::string bytes = png(5);
    json evil = fake.resource("evil", 0, "x.png", bytes);
    // Only the id is altered. Address and MD5 still fit the bytes, so the download can succeed and
    // it is the file name that has to be refused.
    evil["resource_id"] = "../../escaped";
    json local = fake.resource("local", 0, "y.png", "secret bytes");
    // Points at a file that really exists in the data folder, so a refusal cannot be mistaken for
    // a file that was not found.
    local["url"] = "file://" + (data_dir() / "device_id").string();
    // A resource over plain http is refused even with the right MD5.
    testing_support::HttpsFakeServer plain(testing_support::HttpsFakeServer::Transport::Http);
    // The handler holds bytes by reference; bytes is declared before the server and therefore
    // outlives it.
    plain.on_get("/res/plain", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "image/png");
    });
    plain.start();
    json http = fake.resource("plain", 0, "z.png", bytes);
    http["url"] = plain.base_url() + "/res/plain";
    fake.set_promoted(json::array({Fake::game("h1", "Evil", "com.x.h1", json::array({evil})),
                                   Fake::game("h2", "Local", "com.x.h2", json::array({local})),
                                   Fake::game("h3", "Plain", "com.x.h3", json::array({http}))}));
    start_manager();
    ASSERT_TRUE(list_ready());
    auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(manager->items, PromotResourceType::Icon);
    ASSERT_TRUE(pump([&] {
        // The size check comes first and guards the three index accesses after it.
        return loaders.size() == 3 && !loaders[0]->InRequesting() && !loaders[1]->InRequesting() &&
               !loaders[2]->InRequesting();
    }));
    EXPECT_EQ(loaders[0]->GetFilePath(), "");  // its bytes are held, its file is never written
    EXPECT_EQ(loaders[1]->state, State::Failed);
    EXPECT_EQ(loaders[2]->state, State::Failed);
    // No request at all: the address is refused before a connection is made, not after the reply.
    EXPECT_EQ(plain.requests().size(), 0u);
    EXPECT_TRUE(logged("Not downloaded, not an https address: (plain,"));
    EXPECT_TRUE(logged("Not downloaded, not an https address"));
    expect_files_only_in_cache();
    // The walk above covers only the data folder, so a file written one level higher needs a check
    // of its own.
    EXPECT_FALSE(fs::exists(data_dir().parent_path() / "escaped.png"));
}

// A reply listing thousands of games, each with dozens of resources, is read
// to its bounds; the games of both lists share one bound.
TEST_F(QuenvoManagersTest, AHostileListIsReadToItsBounds) {
    auto many = [](const std::string& prefix, int n) {
        json list = json::array();
        // The same 40 resources are shared by all the games, which keeps the huge reply cheap to
        // build.
        json resources = json::array();
        for (int r = 0; r < 40; ++r)
            resources.push_back({{"resource_id", "x" + std::to_string(r)}, {"resource_type", 99}, {"name", "x.bin"}});
        for (int i = 0; i < n; ++i)
            list.push_back(Fake::game(prefix + std::to_string(i), "G", "com.h." + prefix + std::to_string(i), resources));
        return list;
    };
    fake.set_promoted(many("i", 4000), many("e", 1000));
    start_manager();
    ASSERT_TRUE(list_ready());
    // The inner list alone fills the bound: 50 of its 4000 games are kept, which leaves 0 of 50
    // places for the 1000 of the second list. Reading starts at the front, so i0 is still the
    // first.
    EXPECT_EQ(manager->promotGames.size(), JsonCustom::kMaxGamesInReply);
    for (const auto& g : manager->promotGames) EXPECT_EQ(g->resources.size(), JsonCustom::kMaxResourcesPerGame);
    EXPECT_EQ(manager->promotGames.front()->game_id, "i0");
    EXPECT_TRUE(logged("The reply's list inner_games has 4000 games; 50 are kept, at most 50 a reply"));
    EXPECT_TRUE(logged("The reply's list ext_games has 1000 games; 0 are kept"));
    EXPECT_TRUE(logged("lists 40 resources; the first 8 are kept"));
}

// The picture cache keeps to its limit while the game runs, not only at the
// start: the oldest files go as new ones come.
TEST_F(QuenvoManagersTest, TheCacheStaysWithinItsLimitWhileTheGameRuns) {
    fake.set_promoted(games("p", 9));
    manager = engine::GameObject::create("QuenvoManagers")->add_component<QuenvoManagers>();
    manager->preLoadPromotInterstitialResourceCount = 0;
    // Nine pictures are written against a limit of four, so five files have to go during the run.
    manager->maxImageCacheResourceCount = 4;
    step();
    ASSERT_TRUE(list_ready());
    auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(manager->items, PromotResourceType::Icon);
    ASSERT_TRUE(pump([&] {
        return loaders.size() == 9 &&
               std::all_of(loaders.begin(), loaders.end(), [](auto& l) { return l->state == State::Success; });
    }));
    int pictures = 0;
    for (auto& e : fs::directory_iterator(PromotCache::CachesDir()))
        if (e.path().filename().string().rfind("0_", 0) == 0) ++pictures;
    EXPECT_EQ(pictures, 4);
    // The running counter must agree with what is on disk, because the two are kept separately.
    EXPECT_EQ(PromotCache::_imageCount, 4);
    EXPECT_TRUE(logged("Delete Cache File"));
    // The pictures already read stay in the game though their files went.
    EXPECT_TRUE(manager->IsPromotBannerReady());
}

TEST_F(QuenvoManagersTest, InstalledGamesAreDroppedAfterASceneChange) {
    fake.set_promoted(games("p", 2));
    start_manager();
    ASSERT_TRUE(list_ready());
    ASSERT_TRUE(pump([this] { return manager->IsPromotBannerReady(); }));
    // Marking the package does not change the lists by itself; the manager looks again when its
    // stored scene name differs from the active scene, which the next line brings about.
    engine().application().set_installed("com.x.p0", true);
    manager->nowLoadScene = "Garage";  // the active scene is another one now
    step();
    ASSERT_EQ(manager->promotGames.size(), 1u);
    EXPECT_EQ(manager->promotGames[0]->game_id, "p1");
    for (auto& g : manager->promotBannerResourceReadyGames) EXPECT_NE(g->game_id, "p0");
    EXPECT_TRUE(logged("CheckAndRemoveInstallGames : Remove Count :1"));

    // The last one installed too: the lists are fetched again.
    engine().application().set_installed("com.x.p1", true);
    // The name is set once more to make the next frame see another scene change.
    manager->nowLoadScene = "Garage";
    step();
    EXPECT_TRUE(logged("CheckAndRemoveInstallGames : Empty Game List -->  Init :"));
    // The first request came from the start, the second from the new Init after the last game was
    // dropped.
    ASSERT_TRUE(pump([this] { return fake.count("/game/promote/active/list") == 2; }));
}

class QuenvoManagersListsTest : public QuenvoManagersTest {
protected:
    // A manager with promotion on and lists given by hand (no request at start).
    void manual(int promoted) {
        // With the flag off at the service, the start sends its report but asks for no list, so
        // nothing from the network mixes with the games added below.
        fake.set_flag(false);
        start_manager();
        // Waits until the start has finished, so that no late reply overwrites the flag set by
        // hand below. A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(pump([this] { return fake.count("/statistic/game/start") == 1 && !ServerConnector::inActioning; }));
        pump_for(0.2);
        manager->promotFlag.enable_promote_other = true;
        for (int i = 0; i < promoted; ++i) {
            auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
            g->game_id = "g" + std::to_string(i);
            g->name = "Game " + std::to_string(i);
            manager->promotGames.push_back(g);
        }
    }
};

TEST_F(QuenvoManagersListsTest, ReadyListsPerKindAndTheRandomChoiceAvoidsTheShownGame) {
    manual(2);
    manager->promotBannerResourceTypes.clear();  // nothing to download: every game is ready
    manager->promotInterstitialGames = {manager->promotGames[0]};
    EXPECT_TRUE(manager->IsPromotBannerReady());
    EXPECT_EQ(manager->promotBannerResourceReadyGames.size(), 2u);
    // Twenty draws, since a single one could avoid the shown game by luck: a fair choice between
    // two games would do so 20 times in a row about once in a million.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(manager->GetPromotBannerInfo(manager->promotGames[0])->game_id, "g1");
    // A single candidate is chosen even when it is the one shown.
    EXPECT_EQ(manager->GetPromotInterstitialInfo(manager->promotGames[0])->game_id, "g0");
    EXPECT_FALSE(manager->IsPromotFullScreenInterstitialReady());  // no candidates
    // The switch outweighs the lists: the games are still there and ready, yet the banner is
    // reported as not ready.
    manager->set_enablePromot(false);
    EXPECT_FALSE(manager->IsPromotBannerReady());
}

TEST_F(QuenvoManagersListsTest, TypeGroupsAreSortedAndShared) {
    manual(1);
    // Given in the wrong order on purpose: the call sorts the caller's own vector. The second call
    // passes the sorted one and gets the same group, so a set of types is stored once.
    std::vector<PromotResourceType> types{PromotResourceType::ShortVideo, PromotResourceType::Icon};
    PromotResourceReadyInfo* group = nullptr;
    EXPECT_FALSE(manager->IsPromotResourceReady(group, types));
    EXPECT_EQ(types, (std::vector<PromotResourceType>{PromotResourceType::Icon, PromotResourceType::ShortVideo}));
    PromotResourceReadyInfo* again = nullptr;
    manager->IsPromotResourceReady(again, types);
    EXPECT_EQ(group, again);
    EXPECT_EQ(manager->unSpeicalItemResourceReadyInfoList.size(), 1u);
}

TEST_F(QuenvoManagersListsTest, UnpromotedPagesAreHandedOutByPosition) {
    std::vector<json> pages{games("u", 10), games("v", 10), games("w", 5), json::array()};
    fake.set_pages(pages);
    manual(0);
    struct Got {
        std::vector<std::size_t> sizes;
        int ends = 0;
    };
    Got a, b, c, d;
    // A null list means that no more games will come, so it is counted apart from the sizes. The
    // returned function keeps a reference to its Got, which has to outlive the request.
    auto collect = [](Got& g) {
        return [&g](const PromotGameList* list) {
            if (list) g.sizes.push_back(list->size());
            else ++g.ends;
        };
    };
    engine::GameObject* view = engine::GameObject::create("View");
    manager->RequestUnPromotListFromServer();  // the first page follows the promoted list
    manager->GetUnPromotGameInfos(view, collect(a), 0);
    ASSERT_TRUE(pump([&] { return !a.sizes.empty(); }));
    // Positions count games, not pages: 10 is the first game of the second page and 20 the first
    // of the third.
    manager->GetUnPromotGameInfos(view, collect(b), 10);
    manager->GetUnPromotGameInfos(view, collect(c), 20);
    // The third page has only 5 games, so c gets these 5 and then, once the empty page has come,
    // the end call.
    ASSERT_TRUE(pump([&] { return c.ends == 1; }));
    EXPECT_EQ(a.sizes, std::vector<std::size_t>{10});
    EXPECT_EQ(b.sizes, std::vector<std::size_t>{10});
    EXPECT_EQ(c.sizes, std::vector<std::size_t>{5});
    EXPECT_EQ(a.ends + b.ends, 0);
    EXPECT_TRUE(manager->HasReachUnPromotListEnd());
    // 10 + 10 + 5 games make 25, so position 25 lies just past the last one. With the end already
    // known, the answer comes within the call: an empty list and then the end.
    manager->GetUnPromotGameInfos(view, collect(d), 25);
    EXPECT_EQ(d.sizes, std::vector<std::size_t>{0});
    EXPECT_EQ(d.ends, 1);

    // A view gone before its answer is dropped without a call.
    Got e;
    engine::GameObject* gone = engine::GameObject::create("Gone");
    // Page and list are reset so that position 0 has to wait for the network. With the games still
    // there, the answer could come before the view is destroyed.
    manager->unPromotGamesCurrentPage = 1;
    manager->unPromotGames.clear();
    manager->GetUnPromotGameInfos(gone, collect(e), 0);  // asks for the first page again
    engine().destroy_immediate(gone);
    pump_for(0.5);
    EXPECT_TRUE(e.sizes.empty());
}

// Pages that never end stop at the bound of the games the list holds: the
// list has reached its end and asks for no further page.
TEST_F(QuenvoManagersListsTest, EndlessPagesStopAtTheListsBound) {
    std::vector<json> pages;
    // Twelve pages of 50 offer 600 games, more than the bound of 500, so the bound is what ends
    // the list and not a lack of pages.
    for (int p = 0; p < 12; ++p) pages.push_back(games("p" + std::to_string(p) + "_", 50));
    fake.set_pages(pages);
    manual(0);
    const std::string path = "/game/promote/inactive/list";
    for (int p = 1; !manager->HasReachUnPromotListEnd() && p <= 12; ++p) {
        manager->RequestUnPromotListFromServer();
        ASSERT_TRUE(pump([&] { return fake.count(path) == p && !ServerConnector::inActioning; })) << p;
        // The request is counted when it arrives; these frames let the manager take in the reply
        // before the loop asks whether the end is reached.
        pump_for(0.1);
    }
    EXPECT_EQ(manager->unPromotGames.size(), QuenvoManagers::kMaxUnPromotGames);
    EXPECT_TRUE(manager->HasReachUnPromotListEnd());
    // 500 games at 50 a page take 10 requests; the last two pages are never asked for.
    EXPECT_EQ(fake.count(path), 10);
    EXPECT_TRUE(logged("The more-games list holds 500 games; it ends at 500"));
}

TEST_F(QuenvoManagersListsTest, InstalledPromotedGamesAreReplacedFromThePages) {
    manual(0);
    manager->promotListResourceTypes = {PromotResourceType::Icon};
    // Two installed games leave two places to fill, so two candidates are taken from the further
    // games.
    for (const char* id : {"i0", "i1"}) {
        auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        g->game_id = id;
        manager->promotGames_Installed.push_back(g);
    }
    fake.set_pages({games("u", 3)});
    // u0 comes with an icon, the type the list needs; u1 has no resource and so cannot take a
    // place.
    json results = json::array({icon_game("u0"), Fake::game("u1", "Bare", "com.x.u1")});
    fake.set_resource_list(results);
    int answered = 0;
    // Asked before any further game has arrived, so the answer has to wait for the page and for
    // the resource list after it.
    manager->GetPromotGameInfos(engine::GameObject::create("View"), [&](const PromotGameList*) { ++answered; });
    manager->RequestUnPromotListFromServer();
    ASSERT_TRUE(pump([&] { return answered == 1; }));
    ASSERT_EQ(manager->promotGames.size(), 1u);
    EXPECT_EQ(manager->promotGames[0]->game_id, "u0");
    // The one without the needed picture goes back to the further games.
    EXPECT_EQ(manager->unPromotGames.back()->game_id, "u1");
    // The page brought u0, u1 and u2. The first two were taken out as candidates, which left u2
    // alone, and u1 was put back behind it.
    EXPECT_EQ(manager->unPromotGames.front()->game_id, "u2");
    EXPECT_TRUE(manager->promotGames_Addition.empty());
    EXPECT_TRUE(manager->promotGames_Installed.empty());
    // Two ids, one for each place to fill; u2 was never asked about.
    EXPECT_EQ(fake.bodies("/game/resource/list").at(0)["game_ids"].size(), 2u);
}

TEST_F(QuenvoManagersListsTest, ClicksGoOutInBatchesAtMostOnceAMinute) {
    manual(1);
    auto game = manager->promotGames[0];
    // Ten seconds in, the first minute is not over, so r1 is only queued.
    run_for(10);
    manager->AddClickEvent(*game, {"r1"});
    pump_for(1);
    EXPECT_EQ(fake.count("/statistic/resource/click"), 0);
    run_for(60);
    // Adding an event is what triggers the sending: the minute has passed by now, yet r1 waited
    // for this call and goes out together with r2 as one batch of two.
    manager->AddClickEvent(*game, {"r2"});
    ASSERT_TRUE(pump([this] { return manager->inSendingClickEventIds.empty() && fake.count("/statistic/resource/click") == 1; }));
    EXPECT_EQ(fake.bodies("/statistic/resource/click").at(0)["info"].size(), 2u);

    // A failed batch goes out first with the next one.
    fake.set_mode_for("/statistic/resource/click", Fake::Mode::FailCode, 1);
    run_for(61);
    manager->AddClickEvent(*game, {"r3"});
    // The failed reply puts r3 back into the queue; waiting for that makes sure the failure has
    // been handled before the next minute starts.
    ASSERT_TRUE(pump([this] { return !manager->currentClickEventIds.empty(); }));
    run_for(61);
    manager->AddClickEvent(*game, {"r4"});
    ASSERT_TRUE(pump([this] { return fake.count("/statistic/resource/click") == 3 && manager->inSendingClickEventIds.empty(); }));
    // Index 2 is the third request: the first carried r1 and r2, the second failed with r3, and
    // this one carries r3 ahead of r4.
    json info = fake.bodies("/statistic/resource/click").at(2)["info"];
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0]["resource_ids"][0], "r3");

    manager->AddClickEvent(*game, {});
    EXPECT_TRUE(logged("Game 0 -> Null Promot Event Resource Ids of Game 0, "));
}

TEST_F(QuenvoManagersListsTest, ABatchOnItsWayIsNotSentTwice) {
    manual(1);
    auto game = manager->promotGames[0];
    fake.set_mode_for("/statistic/resource/show", Fake::Mode::Stall, 1);
    run_for(61);
    // The last argument asks for sending at once; without it the event is only queued.
    manager->AddDisplayedEvent(*game, {"r1"}, true);
    ASSERT_TRUE(pump([this] { return fake.count("/statistic/resource/show") == 1; }));
    // A minute of game time in a moment of real time, well inside the client's time-out.
    engine().service<engine::WebClient>().settings().frame_wait_ms = 0;
    run_for(61);
    // More than a minute has passed, so the interval no longer holds r2 back. Only the batch still
    // on its way does, and r2 stays in the queue.
    manager->AddDisplayedEvent(*game, {"r2"}, true);
    run_for(0.2);
    EXPECT_EQ(fake.count("/statistic/resource/show"), 1);
    EXPECT_EQ(manager->currentDisplayedEventIds.size(), 1u);
    fake.server().release();  // the stalled batch fails: it goes first with the next one
    ASSERT_TRUE(pump([this] { return manager->inSendingDisplayedEventIds.empty(); }));
    run_for(61);
    manager->AddDisplayedEvent(*game, {"r3"});  // queued only
    manager->SendDisplayedEventToServer();
    ASSERT_TRUE(pump([this] { return fake.count("/statistic/resource/show") == 2 && manager->inSendingDisplayedEventIds.empty(); }));
    json info = fake.bodies("/statistic/resource/show").at(1)["info"];
    // r1 came back from the failed batch, r2 had been held back and r3 was queued, so three
    // entries go out with the oldest in front.
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0]["resource_ids"][0], "r1");
}

} // namespace
} // namespace promotion_tests

// The cross-promotion display against the loopback fake: items and their
// detail views, the house banner, canvas orientation, the video player on a
// real cached video, scroll lists with their pages and dots, the more-games
// list, panel and button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "frame/audio/SoundSetting.h"
#include "engine/audio/AudioSystem.h"

#include <fstream>
#include <sstream>

#include "content/templates/ServiceTemplates.h"
#include "engine/os/Application.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/promotion/MoreGameAnimation.h"
#include "services/promotion/MoreGameButton.h"
#include "services/promotion/PromotBanner.h"
#include "services/promotion/PromotCanvasOrientation.h"
#include "services/promotion/PromotItemKinds.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/PromotMoregames.h"
#include "services/promotion/PromotScrollListPagePoint.h"
#include "services/promotion/PromotScrollListPageSelect.h"
#include "services/promotion/PromotVideoAspectAdjust.h"
#include "services/promotion/PromotVideoPlayer.h"
#include "services/promotion/QuenvoManagers.h"
#include "support/TestVideo.h"
#include "tests/services/promotion/PromotionFixture.h"

namespace promotion_tests {
namespace {

using namespace Quenvo;
using nlohmann::json;
using engine::GameObject;

// Drives the promotion components through simulated frames, with a fake server supplying the game
// lists, icons and videos. A typical test fills the fake, lets start() create the manager and wait
// for its list, builds a small scene by hand and then pumps frames until a download or state
// change shows. Having the list does not mean having the pictures, so anything that needs a
// resource is pumped for separately. The fixture's manager pointer is shared by the helpers and
// the test body. Later tests instantiate the registered templates instead and check their wiring
// and layout.
std::string png(int w) {
    engine::Texture2D t("t", w, 2, engine::TextureFormat::RGB24);
    auto bytes = engine::ImageConversion::encode_to_png(t);
    return std::string(bytes.begin(), bytes.end());
}

// Binary mode keeps the bytes exactly as they are on disk, which matters because they are served
// as a video file. A file that cannot be opened gives an empty string.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Without a parent the new object stays at the root of the scene. The size goes in as the size
// delta, which is also what the layout tests read back.
engine::RectTransform* rect(const char* name, GameObject* parent = nullptr, engine::Vector2 size = {100, 100}) {
    GameObject* go = GameObject::create(name);
    auto* r = go->add_component<engine::RectTransform>();
    if (parent) go->transform()->set_parent(parent->transform(), false);
    r->set_size_delta(size);
    return r;
}

class PromotDisplayTest : public PromotionFixture {
protected:
    // Templates are registered in the constructor, so they exist before a test body loads one by
    // name or has the manager show a banner, list or panel built from them.
    PromotDisplayTest() { content::register_service_templates(engine()); }
    // Builds one game with a downloadable icon whose id is "r" plus the game id, so game "a" owns
    // resource "ra". Extra resources follow the icon. An empty price stands for a free game, and
    // the rating of 4.5 is what the star image test converts to a fill.
    json game(const std::string& id, const std::string& price = "", json extra = json::array()) {
        json res = json::array({fake.resource("r" + id, 0, "icon.png", png(3 + static_cast<int>(id.size())))});
        for (auto& e : extra) res.push_back(e);
        json g = Fake::game(id, "Game " + id, "com.x." + id, res);
        g["price"] = price;
        g["rating_value"] = 4.5;
        return g;
    }
    // The fake must hold the games before the manager exists, since the manager fetches them
    // itself once frames run. On return the list is loaded, but icons and videos may still be on
    // their way. The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value.
    QuenvoManagers* start(json games) {
        fake.set_promoted(std::move(games));
        manager = GameObject::create("QuenvoManagers")->add_component<QuenvoManagers>();
        step();
        EXPECT_TRUE(pump([this] { return manager->hasLoadPromotGameList(); }));
        return manager;
    }
    // The title's More games button with its ready/not-ready looks and its badge.
    struct MoreGamesBadge {
        MoreGameButton* button;
        MoreGameAnimation* anim;
    };
    // Button and animation sit on the same object, each with its own pair of child objects for the
    // two states. The result is unpacked by position, button first.
    MoreGamesBadge more_games_badge() {
        GameObject* go = rect("MoreGames")->game_object();
        auto* button = go->add_component<MoreGameButton>();
        button->promotStateObject = GameObject::create("Ready", go->transform());
        button->unPromotStateObject = GameObject::create("NotReady", go->transform());
        auto* anim = go->add_component<MoreGameAnimation>();
        anim->hasObject = GameObject::create("Has", go->transform());
        anim->noObject = GameObject::create("No", go->transform());
        return {button, anim};
    }
    // A detail view with a name text, an icon and one free and one paid button.
    PromotDetailFillItem* view(GameObject* parent) {
        auto* r = rect("Detail", parent);
        auto* v = r->game_object()->add_component<PromotDetailFillItem>();
        v->gameName = rect("Name", r->game_object())->game_object()->add_component<engine::Text>();
        PromotDetailFillItem::ImageInfo icon;
        icon.image = rect("Icon", r->game_object())->game_object()->add_component<engine::Image>();
        v->imageInfos.push_back(icon);
        v->rating_value = rect("Stars", r->game_object())->game_object()->add_component<engine::Image>();
        v->freeDownLoadButtons.emplace_back(GameObject::create("Free", r->transform()));
        v->payforDownLoadButtons.emplace_back(GameObject::create("Paid", r->transform()));
        return v;
    }
    // Null until start() runs. Tests that skip start() must get their manager another way, as the
    // badge test does through Instance().
    QuenvoManagers* manager = nullptr;
};

// --- items -------------------------------------------------------------------------------------

TEST_F(PromotDisplayTest, ItemShowsAReadyGameFillsItsViewAndOpensItsStorePage) {
    start(json::array({game("a", "")}));
    GameObject* go = GameObject::create("Card");
    auto* item = go->add_component<PromotItem_UnSpecialItem>();
    // The item needs the icon alone, so it stays hidden while that download runs and appears once
    // it is done.
    item->resourceTypes = {PromotResourceType::Icon};
    item->itemRoot = GameObject::create("Root", go->transform());
    item->detailItem = view(item->itemRoot.get());
    item->CheckInfoState();  // icon still downloading: hidden
    EXPECT_FALSE(item->itemRoot->active_self());
    ASSERT_TRUE(pump([&] { return item->itemRoot->active_self(); }));
    PromotDetailFillItem* v = item->detailItem.get();
    EXPECT_EQ(v->gameName->text(), "Game a");
    // The fill is the rating over five stars: 4.5 / 5 = 0.9.
    EXPECT_FLOAT_EQ(v->rating_value->fill_amount(), 0.9f);
    EXPECT_TRUE(v->freeDownLoadButtons[0]->active_self());
    EXPECT_FALSE(v->payforDownLoadButtons[0]->active_self());
    EXPECT_EQ(v->resource_ids, std::vector<std::string>{"ra"});
    // The view's texts are filled when the item appears, but the sprite may come in a later frame,
    // so it gets its own wait.
    ASSERT_TRUE(pump([&] { return v->imageInfos[0].image->sprite() != nullptr; }));
    v->OpenPromotItem();
    ASSERT_FALSE(engine::Engine::current().application().opened_urls().empty());
    EXPECT_NE(engine::Engine::current().application().opened_urls().back().find("com.x.a"), std::string::npos);
    // One ready game: every re-pick shows it again.
    item->CheckInfoState();
    EXPECT_EQ(v->gameInfo->game_id, "a");
}

TEST_F(PromotDisplayTest, PaidGameShowsThePaidButtonAndANullGameIsLogged) {
    // The non-empty price is the one difference from the free game of the test above, and it swaps
    // which of the two download buttons is active.
    start(json::array({game("p", "$1.99")}));
    GameObject* go = GameObject::create("Holder");
    PromotDetailFillItem* v = view(go);
    v->FillInfo(manager->promotGames.front());
    EXPECT_FALSE(v->freeDownLoadButtons[0]->active_self());
    EXPECT_TRUE(v->payforDownLoadButtons[0]->active_self());
    // A null game must be survived and reported in the log, not dereferenced.
    v->FillInfo(nullptr);
    EXPECT_TRUE(logged("Null Game Info"));
}

TEST_F(PromotDisplayTest, HouseInterstitialsAreShownOnlyWhenReadyAndPromotionIsOn) {
    json g = game("a");
    // The flag marks the game as one that may be shown as an interstitial. Readiness below also
    // depends on the resource types asked for, here the icon that the game has.
    g["interstitial"] = true;
    start(json::array({g}));
    manager->promotInterstitialResourceTypes = {PromotResourceType::Icon};
    ASSERT_TRUE(pump([&] { return manager->IsPromotInterstitialReady(); }));
    // Promotion is switched off after the interstitial has become ready, so the refusal that
    // follows can come from the switch alone.
    manager->set_enablePromot(false);
    manager->ShowInterstitialAds();
    EXPECT_FALSE(manager->InShowingInterstitalTypePromotItem());
    manager->set_enablePromot(true);
    manager->ShowInterstitialAds();
    // This one is an ASSERT because the next line goes through currentPromotInterstital, which is
    // set when an item is showing.
    ASSERT_TRUE(manager->InShowingInterstitalTypePromotItem());
    EXPECT_EQ(manager->currentPromotInterstital->detailItem->gameInfo->game_id, "a");
}

// --- banner ------------------------------------------------------------------------------------

TEST_F(PromotDisplayTest, BannerLayoutFollowsItsPresetAndEdge) {
    GameObject* canvas = rect("Canvas")->game_object();
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    GameObject* go = rect("Banner", canvas)->game_object();
    auto* banner = go->add_component<PromotBanner>();
    banner->detailItem = rect("Detail", go)->game_object()->add_component<PromotDetailFillItem>();
    // The preset gives the width as a share of the canvas and the height in units: 0.6 of 1280 is
    // 768, by 100 high.
    banner->bannerSizeLandscapePreset = {{PromotBannerType::Banner, 0.6f, 100}};
    auto* r = banner->detailItem->game_object()->get_component<engine::RectTransform>();
    // The second width checks the rounding: 0.6 of 1280.9 is about 768.5, and the banner must
    // still come out at a whole 768.
    for (float width : {1280.0f, 1280.9f}) {
        scaler->set_reference_resolution({width, 720});
        // The banner keeps the scaler it found in this field. Emptying it makes the next layout
        // start without a kept one.
        banner->_canvasScaler = nullptr;
        banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Top);
        EXPECT_EQ(r->size_delta(), engine::Vector2(768, 100)) << width;
        EXPECT_EQ(r->anchor_min(), engine::Vector2(0.5f, 1));
        // The banner hangs from the top edge, so its centre lies half its height, 50 of 100, below
        // the anchor. At the bottom edge the same offset is positive.
        EXPECT_EQ(r->anchored_position(), engine::Vector2(0, -50));
    }
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Botton);
    EXPECT_EQ(r->anchor_max(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(r->anchored_position(), engine::Vector2(0, 50));
    banner->SetToTargetLayout(PromotBannerType::SmartBanner, PromotBannerPosition::Top);  // no preset: unchanged
    EXPECT_EQ(r->anchored_position(), engine::Vector2(0, 50));
}

TEST_F(PromotDisplayTest, BannerIsShownHiddenAndKeptHiddenWhileLocked) {
    start(json::array({game("a")}));
    // Showing needs a game whose banner resources have arrived, so the test waits for readiness
    // before it asks for the banner.
    ASSERT_TRUE(pump([&] { return manager->IsPromotBannerReady(); }));
    manager->ShowBannerAd(PromotBannerShowOptions());
    ASSERT_TRUE(manager->currentPromotBannerItem);
    PromotBanner* made = manager->currentPromotBannerItem.get();
    EXPECT_TRUE(QuenvoManagers::IsInShowingBanner());
    EXPECT_TRUE(made->itemRoot->active_self());
    manager->ShowBannerAd(PromotBannerShowOptions());  // same options: the same object again
    EXPECT_EQ(manager->currentPromotBannerItem.get(), made);
    // Hiding switches the object off but keeps it, so the pointer in made stays usable and later
    // calls work on the same banner.
    manager->HideBannerAd();
    EXPECT_FALSE(made->game_object()->active_self());

    GameObject* dialog = GameObject::create("Dialog");
    // A lock belongs to the object that asked for it, which is why the unlock by a different
    // object further down leaves the banner hidden.
    QuenvoManagers::LockBanner(dialog);
    // The request made under the lock is not lost: the banner stays hidden for now and appears at
    // the unlock by the dialog, without another call to show it.
    manager->ShowBannerAd();
    EXPECT_FALSE(made->game_object()->active_self());
    EXPECT_FALSE(QuenvoManagers::IsInShowingBanner());
    QuenvoManagers::UnLockBanner(GameObject::create("Other"));  // not listed: nothing
    EXPECT_FALSE(made->game_object()->active_self());
    QuenvoManagers::UnLockBanner(dialog);
    EXPECT_TRUE(made->game_object()->active_self());
    manager->DestroyBannerAd();
    EXPECT_FALSE(manager->currentPromotBannerItem);
}

// Locking and unlocking the house banner with no promotion manager in the
// scene does nothing: no manager is made for it.
TEST_F(PromotDisplayTest, TheBannerLocksMakeNoManager) {
    GameObject* dialog = GameObject::create("Dialog");
    QuenvoManagers::LockBanner(dialog);
    QuenvoManagers::UnLockBanner(dialog);
    // A manager created with a delay would turn up within these frames, so the search below does
    // not pass merely by looking too early.
    run_frames(2);
    EXPECT_EQ(engine::find_object_of_type<QuenvoManagers>(), nullptr);
}

// --- orientation -------------------------------------------------------------------------------

TEST_F(PromotDisplayTest, CanvasTurnsWithTheScreenAndSwitchesItsItems) {
    engine::Screen& screen = engine().screen();
    screen.set_orientation(engine::ScreenOrientation::LandscapeRight);
    // The two landscape sides count as one here: a screen set to LandscapeRight is reported as
    // LandscapeLeft, so code that compares orientations needs one landscape value.
    EXPECT_EQ(PromotCanvasOrientation::screenOrientation(), engine::ScreenOrientation::LandscapeLeft);
    GameObject* canvas = rect("Canvas")->game_object();
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    scaler->set_reference_resolution({1280, 720});
    GameObject* window = rect("Window", canvas)->game_object();
    GameObject* portrait = GameObject::create("PortraitOnly", window->transform());
    GameObject* landscape = GameObject::create("LandscapeOnly", window->transform());
    auto* o = window->add_component<PromotCanvasOrientation>();
    o->portraitStateItems.emplace_back(portrait);
    o->landscapeStateItems.emplace_back(landscape);
    int changes = 0;
    o->_canvasOrientationChangeEvent.add_listener([&] { ++changes; });
    // The canvas is already 1280 by 720 on a landscape screen, so this first pass sets the items
    // without raising the change event. The count of exactly 1 further down depends on that.
    step();
    EXPECT_EQ(scaler->reference_resolution(), engine::Vector2(1280, 720));
    EXPECT_FALSE(portrait->active_self());
    EXPECT_TRUE(landscape->active_self());

    screen.set_orientation(engine::ScreenOrientation::Portrait);
    run_for(1.1);  // following starts after its delay
    // Turning swaps the two sides of the reference resolution: 1280 by 720 becomes 720 by 1280.
    EXPECT_EQ(scaler->reference_resolution(), engine::Vector2(720, 1280));
    EXPECT_TRUE(portrait->active_self());
    EXPECT_FALSE(landscape->active_self());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(o->canvasOrientation(), engine::ScreenOrientation::Portrait);

    // The remaining permissions keep their defaults, and the second check shows that landscape
    // left is not allowed unless it is set.
    ScreenOrientationConfig only_portrait;
    only_portrait.autorotateToPortrait = true;
    EXPECT_TRUE(only_portrait.IsAvailableOrientation(engine::ScreenOrientation::Portrait));
    EXPECT_FALSE(only_portrait.IsAvailableOrientation(engine::ScreenOrientation::LandscapeLeft));
}

// --- video -------------------------------------------------------------------------------------

class PromotVideoTest : public PromotDisplayTest {
protected:
    // Made while the fixture is constructed, after the base class, whose data_dir() it needs. An
    // empty path means that no clip could be made, so a test that uses it checks for that first.
    std::string clip = testing_support::make_test_video(data_dir());
    // Builds the card with its picture, its video control and one state group, whose "Playing" and
    // "NoVideo" objects let a test see which state the player reports.
    PromotVideoPlayer* make_player() {
        GameObject* go = rect("VideoCard")->game_object();
        auto* p = go->add_component<PromotVideoPlayer>();
        p->videoRawImage = rect("Picture", go)->game_object()->add_component<engine::RawImage>();
        p->videoCtrl = GameObject::create("Ctrl", go->transform())->add_component<engine::VideoPlayer>();
        auto* states = go->add_component<PromotVideoPlayerStates>();
        states->availableItems.emplace_back(GameObject::create("Playing", go->transform()));
        states->unAvailableItems.emplace_back(GameObject::create("NoVideo", go->transform()));
        p->playerState.emplace_back(states);
        return p;
    }
};

TEST_F(PromotVideoTest, CachedVideoOfAViewPlaysIntoTheCardAndStopsOnAnEmptyPath) {
    ASSERT_FALSE(clip.empty());
    // The real clip is served as a second resource after the icon, so it passes through the same
    // download and cache as a game's own video would.
    start(json::array({game("v", "", json::array({fake.resource("vid", 4, "clip.mp4", read(clip))}))}));
    PromotVideoPlayer* player = make_player();
    PromotDetailFillItem* v = view(GameObject::create("Holder"));
    PromotDetailFillItem::VideoInfo entry;
    entry.resourceType = PromotResourceType::ShortVideo;
    // The listener lives in the view and could be called after the player is gone. The reference
    // is tested before use, which a plain pointer would not allow.
    engine::Ref<PromotVideoPlayer> p(player);
    entry.stateChangeEvent.add_listener([p](const std::string& path) {
        if (p) p->SetVideoFilePath(path);
    });
    v->videoInfos.push_back(std::move(entry));
    v->FillInfo(manager->promotGames.front());
    EXPECT_EQ(player->videoFilePath, "");  // first check while downloading
    EXPECT_TRUE(player->playerState[0]->unAvailableItems[0]->active_self());
    ASSERT_TRUE(pump([&] { return player->isPlaying(); }));
    // The player is given the path of the cached file, which carries the resource id, and not the
    // path of the local clip.
    EXPECT_NE(player->videoFilePath.find("vid"), std::string::npos);
    EXPECT_TRUE(player->playerState[0]->availableItems[0]->active_self());
    run_for(0.5);
    ASSERT_NE(player->videoRawImage->texture(), nullptr);
    EXPECT_EQ(player->videoRawImage->texture()->width(), 64);
    // The picture shows the video control's own texture, not a copy of it, so new frames reach the
    // card without another assignment.
    EXPECT_EQ(player->videoRawImage->texture(), player->videoCtrl->texture());
    // Setting the same path again must not restart the clip. No frame runs between the two
    // readings, so an unchanged count means that playback was left alone.
    const auto shown = player->videoCtrl->frames_shown();
    player->SetVideoFilePath(player->videoFilePath);  // same path: goes on
    EXPECT_EQ(player->videoCtrl->frames_shown(), shown);

    player->SetVideoFilePath("");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->videoRawImage->texture(), PromotVideoPlayer::BlackTexture());
    EXPECT_TRUE(player->playerState[0]->unAvailableItems[0]->active_self());
}

TEST_F(PromotVideoTest, AFileThatDoesNotDecodeLeavesTheBlankPicture) {
    const auto junk = data_dir() / "bad.mp4";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the player opens the file. The name looks like a video, so the failure has to come
    // from decoding it.
    std::ofstream(junk) << "no video here";
    PromotVideoPlayer* player = make_player();
    player->SetVideoFilePath(junk.string());
    run_frames(5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->videoRawImage->texture(), PromotVideoPlayer::BlackTexture());
    EXPECT_TRUE(logged("does not play"));
}

TEST_F(PromotVideoTest, DirectAudioOutputIsRefusedAndTracksAreMuted) {
    PromotVideoPlayer* player = make_player();
    auto* source = player->game_object()->add_component<engine::AudioSource>();
    // Muting works through the sources listed here, so without this entry the player would have no
    // track to silence.
    player->videoCtrl->target_audio_sources.emplace_back(source);
    player->set_mute(true);
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(PromotVideoPlayer::GetMute(player->videoCtrl.get()));
    player->videoCtrl->audio_output_mode = engine::VideoAudioOutputMode::Direct;
    // In Direct mode the call is refused as a whole: the source keeps the mute set earlier, and
    // the log names the mode as the reason.
    player->set_mute(false);
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(logged("Error videoCtrl.audioOutputMode of Direct"));
}

TEST_F(PromotVideoTest, AspectRulesSizeThePicture) {
    using T = PromotVideoAspectAdjust::AspectAdjustType;
    // The source is 200 by 100 and the area 100 by 100. Fitting inside halves it to 100 by 50,
    // fitting outside keeps 200 by 100, and the mode between takes the middle, 150 by 75.
    // NoScaling gives 100 by 100, although the case before it left the picture at 150 by 75.
    struct Case {
        T type;
        engine::Vector2 size;
    } cases[] = {{T::FitInside, {100, 50}}, {T::FitOutside, {200, 100}}, {T::FitBetweenInsideAndOutSide, {150, 75}},
                 {T::NoScaling, {100, 100}}};
    GameObject* area = rect("Area", nullptr, {100, 100})->game_object();
    auto* picture = rect("Picture", area)->game_object()->add_component<engine::RawImage>();
    picture->set_texture(std::make_shared<engine::Texture2D>("src", 200, 100));
    auto* adjust = area->add_component<PromotVideoAspectAdjust>();
    adjust->limitAreaRect = area->get_component<engine::RectTransform>();
    adjust->videoImage = picture;
    for (const auto& c : cases) {
        adjust->adjustType = c.type;
        adjust->FreshImageSize();
        EXPECT_EQ(adjust->targetSize, c.size) << static_cast<int>(c.type);
        EXPECT_EQ(picture->game_object()->get_component<engine::RectTransform>()->size_delta(), c.size);
    }
}

// --- scroll lists, pages and dots --------------------------------------------------------------

TEST_F(PromotDisplayTest, ScrollListsFillRowsSizeTheirContentAndLoadPages) {
    start(json::array({game("a"), game("b"), game("c")}));
    GameObject* view_go = rect("View", nullptr, {400, 300})->game_object();
    auto* scroll = view_go->add_component<engine::ScrollRect>();
    auto* content = rect("Content", view_go, {400, 300});
    scroll->set_content(content);
    scroll->set_horizontal(false);
    scroll->set_vertical(true);
    auto* layout = content->game_object()->add_component<engine::VerticalLayoutGroup>();
    layout->set_spacing(10);
    layout->padding() = {0, 0, 5, 5};
    auto* list = view_go->add_component<PromotScrollList_PromotGames>();
    list->scrollRect = scroll;
    list->itemParent = content;
    list->layoutGroup = layout;
    PromotDetailFillItem* row = view(content->game_object());
    auto* element = row->game_object()->add_component<engine::LayoutElement>();
    // The template's minimum size stands for the size of a row. The grid part below gets its 100
    // by 100 cells from the same element, once the minimum width is changed to 100.
    element->set_min_height(100);
    element->set_min_width(380);
    list->itemTemplate = row;
    auto* header = rect("Header", content->game_object(), {400, 40})->game_object()->add_component<engine::LayoutElement>();
    list->additionElements.emplace_back(header);
    list->emptyItemFlags.emplace_back(GameObject::create("Empty"));
    list->hasLoadAllContentFlags.emplace_back(GameObject::create("AllLoaded"));
    list->dragToLoadMoreContentFlags.emplace_back(GameObject::create("DragMore"));
    ASSERT_TRUE(pump([&] { return list->infos.size() == 3; }));
    // Rows are copies of the template, one per game and in the order of the list, so items[1]
    // below belongs to game "b".
    EXPECT_EQ(list->activeRowCount(), 3);
    EXPECT_FALSE(row->game_object()->active_self());  // the template stays hidden
    EXPECT_EQ(list->items[1]->gameName->text(), "Game b");
    EXPECT_FLOAT_EQ(content->size_delta().y, 370);
    EXPECT_FALSE(list->emptyItemFlags[0]->active_self());
    EXPECT_TRUE(list->dragToLoadMoreContentFlags[0]->active_self());

    // Limits: 10 at most, 8 shown and a page of 5: 2 are taken and the list is complete.
    list->maxCountLimit = 10;
    PromotGameList eight, five;
    // Three games are repeated to reach eight and five entries. The list counts entries and does
    // not merge equal games.
    for (int i = 0; i < 8; ++i) eight.push_back(manager->promotGames[i % 3]);
    for (int i = 0; i < 5; ++i) five.push_back(manager->promotGames[i % 3]);
    list->SetInfos(&eight);
    list->AddInfos(&five);
    EXPECT_EQ(list->infos.size(), 10u);
    EXPECT_TRUE(list->hasLoadAllContent);
    EXPECT_TRUE(list->hasLoadAllContentFlags[0]->active_self());
    EXPECT_FALSE(list->dragToLoadMoreContentFlags[0]->active_self());
    // SetInfos replaces the content where AddInfos appends to it. Going from ten entries to five
    // hides the surplus rows but does not destroy them, so items keeps its ten.
    list->SetInfos(&five);
    EXPECT_EQ(list->activeRowCount(), 5);  // spare rows wait hidden
    EXPECT_EQ(list->items.size(), 10u);

    // A vertical grid: 3 cells a row in 330, 7 games make 3 rows of 100 with 10 between.
    layout->set_enabled(false);
    // The grid sits on an object of its own and serves as a source of settings: the list reads
    // spacing from it, writes the cell size to it and still sizes its own content.
    auto* grid = GameObject::create("GridContent")->add_component<engine::GridLayoutGroup>();
    grid->set_spacing({10, 10});
    // Three cells and two gaps take 3 * 100 + 2 * 10 = 320 of the 330 units. A fourth cell would
    // need 430, so seven games fill three rows.
    content->set_size_delta({330, 300});
    element->set_min_width(100);
    list->layoutGroup = grid;
    // The header is dropped from the sum, so the height checked below comes from the grid's rows
    // and gaps alone.
    list->additionElements.clear();
    PromotGameList seven(eight.begin(), eight.begin() + 7);
    list->maxCountLimit = -1;
    list->SetInfos(&seven);
    EXPECT_FLOAT_EQ(content->size_delta().y, 320);
    EXPECT_EQ(grid->cell_size(), engine::Vector2(100, 100));
}

TEST_F(PromotDisplayTest, PagesFollowDragsFlicksAndTheirDots) {
    GameObject* view_go = rect("View", nullptr, {400, 300})->game_object();
    auto* scroll = view_go->add_component<engine::ScrollRect>();
    auto* content = rect("Content", view_go, {2000, 300});
    content->set_anchored_position({20, 0});  // a non-zero origin
    scroll->set_content(content);
    scroll->set_horizontal(true);
    scroll->set_vertical(false);
    auto* pages = view_go->add_component<PromotScrollListPageSelect>();
    pages->_scrollRect = scroll;
    step();
    // The page component turns inertia off itself and logs it, because free scrolling after a drag
    // would work against the snap to a page.
    EXPECT_FALSE(scroll->inertia());
    EXPECT_TRUE(logged("ScrollRect.inertia should be false"));
    run_frames(3);
    EXPECT_FLOAT_EQ(pages->nowValue(), 0);  // rests at page 0
    EXPECT_FLOAT_EQ(content->anchored_position().x, 20);
    // Pages lie 100 apart in these values, and a drag goes to the nearest one. Exact halves go to
    // the even page: 150 is 1.5 pages and gives 2, and 250 is 2.5 pages and also gives 2. A drag
    // before the start stays on page 0.
    struct Case {
        float drag;
        int page;
    } cases[] = {{49, 0}, {51, 1}, {149, 1}, {150, 2}, {250, 2}, {-30, 0}};
    for (const auto& c : cases) EXPECT_EQ(pages->GetPageOffset(c.drag), c.page) << c.drag;

    // A quick short drag steps one page; the same drag held longer snaps back.
    engine::PointerEventData data;
    data.dragging = true;
    // The two times lie on either side of a quarter of a second. The drag of 40 is less than half
    // a page, so by distance alone it would stay on page 1, and reaching page 2 shows the flick
    // rule at work.
    for (float seconds : {0.2f, 0.3f}) {
        pages->SetAndClampNowPageIndex(1, true);
        pages->on_drag(data);
        pages->set_nowValue(pages->nowValue() + 40);
        run_for(seconds, seconds / 4);
        pages->on_end_drag(data);
        EXPECT_EQ(pages->nowPage(), seconds < 0.25f ? 2 : 1) << seconds;
    }
    // The snap takes several frames, so the resting value and the cleared snapping flag are read
    // after it has had time to finish.
    run_for(2);
    EXPECT_NEAR(pages->nowValue(), 100, 0.001);  // snapped back onto page 1
    EXPECT_FALSE(pages->inSnapingPosition);

    int events = 0;
    pages->pageChangeEvent.add_listener([&] { ++events; });
    // Four pages have the indexes 0 to 3, so page 3 is the last and a further step has nowhere to
    // go.
    pages->set_maxPage(4);
    pages->SetAndClampNowPageIndex(3);
    pages->PageStep(1);  // the last page: kept, the event still comes
    EXPECT_EQ(pages->nowPage(), 3);
    // One event comes from the move to page 3 and one from the step that stays there. The check
    // allows more, since other changes may raise the event too.
    EXPECT_GE(events, 2);
    // The second argument caps the first, so seven pages become three. With zero for both, the
    // result is still one page: the count does not fall below that.
    pages->SetMaxPage(7, 3);
    EXPECT_EQ(pages->maxPage(), 3);
    pages->SetMaxPage(0, 0);
    EXPECT_EQ(pages->maxPage(), 1);

    // Dots: four pages in a middle-centre row 50 apart.
    pages->set_maxPage(4);
    GameObject* dots_go = rect("Dots")->game_object();
    auto* dots = dots_go->add_component<PromotScrollListPagePoint>();
    dots->scrollPageSelect = pages;
    // Dots can show their state by sprite or by colour. With sprites off and colour on, the
    // current page is recognised by colorOn alone.
    dots->spriteChangeState = false;
    dots->colorChangeState = true;
    dots->colorOn = {1, 0, 0, 1};
    dots->pointTemplate = rect("Dot", dots_go)->game_object()->add_component<engine::Image>();
    step();
    ASSERT_EQ(dots->activePointCount(), 4);
    // Four dots 50 apart span 150, so centring the row puts the first at -75 and the last at 75.
    const float xs[4] = {-75, -25, 25, 75};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(dots->pointList[i]->game_object()->get_component<engine::RectTransform>()->anchored_position().x,
                        xs[i]);
    pages->SetAndClampNowPageIndex(1);
    dots->FreshPointIndex();
    EXPECT_EQ(dots->pointList[1]->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(dots->pointList[0]->color(), engine::Color(1, 1, 1, 1));
    pages->set_maxPage(3);
    dots->FreshPointIndex();
    EXPECT_EQ(dots->activePointCount(), 4);  // until the row is rebuilt
    // Passing true rebuilds the row for the new page count. Without it the call just recolours the
    // dots that are there.
    dots->FreshPointIndex(true);
    EXPECT_EQ(dots->activePointCount(), 3);
}

// --- more-games list, panel and button ---------------------------------------------------------

TEST_F(PromotDisplayTest, MoreGamesListNeedsItsFirstGamesPicturesWhenAsked) {
    start(json::array({game("a"), game("b")}));
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gameTitles.at(0)->text(), engine().application().product_name);
    list->requireResourceReady = true;
    // Both settings ask for two games. In landscape an icon is enough, while portrait wants a
    // short video that neither game has, so turning the screen decides whether the list can become
    // ready.
    list->landscapeResourceReadyConfig = {{2, {PromotResourceType::Icon}}};
    list->portraitResourceReadyConfig = {{2, {PromotResourceType::ShortVideo}}};  // never in this fake
    engine().screen().set_orientation(engine::ScreenOrientation::Portrait);
    EXPECT_FALSE(list->CheckGameListReadyToShow());
    int fails = 0;
    list->InitWithCheckTimeout(5);
    list->ShowAndCheckRightNow([] {}, [&] { ++fails; });  // inside the time-out, still at once
    // The failure is counted before a frame has run, so the callback came from within the call and
    // did not wait for the five-second time-out.
    EXPECT_EQ(fails, 1);
    engine().screen().set_orientation(engine::ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(pump([&] { return list->CheckGameListReadyToShow(); }));
    // Fetched through Instance() again, so the rest does not depend on the earlier pointer still
    // being the live list.
    PromotMoreGamesList* again = PromotMoreGamesList::Instance();
    bool shown = false;
    again->ShowAndCheck([&] { shown = true; }, [] {}, false);
    step();
    EXPECT_TRUE(again->InShowingPromotMoregameList());
    again->CloseGameList();
    // Read after closing, so this shows that the success callback came, but not whether it came at
    // opening or at closing.
    EXPECT_TRUE(shown);
}

TEST_F(PromotDisplayTest, PanelOpensWithItsTabsAndSlidesBetweenThem) {
    start(json::array({game("a"), game("b")}));
    EXPECT_TRUE(manager->OpenPromotMoreGames(false));
    ASSERT_TRUE(manager->InShowingPromotMoregames());
    PromotMoregames* panel = manager->currentPromotMoregames.get();
    step();
    // The ASSERT protects the two references taken next. They point into the vector, so they hold
    // as long as no tab is added or removed.
    ASSERT_EQ(panel->taps.size(), 2u);
    PromotMoregamesTap& first = panel->taps[0];
    PromotMoregamesTap& second = panel->taps[1];
    EXPECT_EQ(panel->currentTap, 0);
    EXPECT_FALSE(second.tapWindow->game_object()->active_self());
    ASSERT_TRUE(pump([&] { return first.scrollList->infos.size() == 2; }));

    first.tapButton->InvokeClickEvent();  // the current tab: nothing
    EXPECT_TRUE(panel->inTweeningTweens.empty());
    second.tapButton->InvokeClickEvent();  // forward: the old window leaves to the left
    EXPECT_EQ(panel->currentTap, 1);
    // A slide is two tweens, one for the window that leaves and one for the window that arrives.
    // The list is empty again when both are done.
    EXPECT_EQ(panel->inTweeningTweens.size(), 2u);
    first.tapButton->InvokeClickEvent();  // during the slide: it completes first
    run_for(1);
    // Going back mirrors the move forward: the second window leaves to the right, and the first
    // returns to the centre. The click during the slide was therefore not dropped.
    EXPECT_EQ(second.tapWindow->anchored_position(), panel->rightSideHidePosition());  // backward: slid right
    EXPECT_TRUE(panel->inTweeningTweens.empty());
    EXPECT_EQ(first.tapWindow->anchored_position(), panel->centerShowPosition());
    EXPECT_FALSE(second.tapWindow->game_object()->active_self());
    // After the next frame the manager no longer reports the panel, so the panel pointer and the
    // references into it must not be used beyond this point.
    panel->Close();
    step();
    EXPECT_FALSE(manager->InShowingPromotMoregames());
}

TEST_F(PromotDisplayTest, TheOthersTabLoadsItsNextPageWhenPulledPastItsEnd) {
    json first = json::array(), second = json::array();
    for (const char* id : {"o1", "o2", "o3", "o4"}) first.push_back(game(id));
    for (const char* id : {"p1", "p2"}) second.push_back(game(id));
    // The empty third page is how the list learns that there is nothing left. These pages feed the
    // second tab, while the game given to start() belongs to the promoted list.
    fake.set_pages({first, second, json::array()});
    start(json::array({game("a")}));
    ASSERT_TRUE(manager->OpenPromotMoreGames(false));
    PromotMoregames* panel = manager->currentPromotMoregames.get();
    step();
    ASSERT_EQ(panel->taps.size(), 2u);
    panel->taps[1].tapButton->InvokeClickEvent();
    // The click starts a slide, and this second lets it finish, so the pulling below acts on a
    // window at rest.
    run_for(1);
    PromotScrollList* list = panel->taps[1].scrollList.get();
    ASSERT_TRUE(pump([&] { return list->infos.size() == 4; }));
    GameObject* pull = panel->taps[1].tapWindow->transform()->find("PullForMore")->game_object();
    EXPECT_TRUE(pull->active_self());

    // Left alone the list asks for nothing more.
    pump_for(0.5);
    EXPECT_EQ(list->infos.size(), 4u);
    engine::RectTransform* content = list->itemParent.get();
    auto hold_past_end = [&](double seconds) {
        // The position is written again before each step, because the scroll rect is free to bring
        // the content back once a frame has run. A single write would be a short tug, not a pull
        // held past the end.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            content->set_anchored_position({0, 200});
            step();
        }
    };
    // Pulled up past the last row and held there: the next page comes in, and once the list has all, no note offers more.
    hold_past_end(0.8);
    // Four games from the first page and two from the second make six, so the last one, "p2", is
    // at index 5.
    ASSERT_TRUE(pump([&] { return list->infos.size() == 6; }));
    EXPECT_EQ(list->items[5]->gameName->text(), "Game p2");
    // This second pull fetches the empty page. No row is added, but the list now counts as
    // complete and takes its note away.
    hold_past_end(0.8);
    ASSERT_TRUE(pump([&] { return list->hasLoadAllContent; }));
    EXPECT_FALSE(pull->active_self());
    EXPECT_EQ(list->infos.size(), 6u);
}

TEST_F(PromotDisplayTest, MoreGamesButtonShakesWhilePromotionsAreReady) {
    auto [button, anim] = more_games_badge();
    // A pause of one second between shakes keeps the test short and fixes how many fit into the
    // time run below.
    anim->timeDuration = 1;
    // Promotion goes off straight after the list has loaded, so the two seconds without a shake
    // are due to the switch and not to missing games.
    start(json::array({game("a")}))->set_enablePromot(false);  // the list's manager, promotion off
    run_for(2);
    EXPECT_FALSE(button->promotStateObject->active_self());
    EXPECT_TRUE(button->unPromotStateObject->active_self());
    EXPECT_EQ(anim->shakes, 0);

    manager->set_enablePromot(true);
    // Starts the list's own readiness check, and the next line waits for the flag it sets. The
    // button and animation are given time to react after that.
    PromotMoreGamesList::Instance()->InitWithCheckTimeout(5);
    ASSERT_TRUE(pump([&] { return PromotMoreGamesList::Instance()->readyToShow; }));
    run_for(3.5);
    EXPECT_TRUE(button->promotStateObject->active_self());
    EXPECT_TRUE(anim->hasObject->active_self());
    // In 3.5 seconds shakes can start at about 0, 1, 2 and 3 seconds. Asking for three leaves room
    // for the start to come a little late.
    EXPECT_GE(anim->shakes, 3);  // at once, then about every second
}

// The badge follows the list's readiness as it changes, with no splash check
// running: a fetch after the menu opened, promotion switched off and on again,
// and a fresh list after a shown one closed.
TEST_F(PromotDisplayTest, MoreGamesBadgeFollowsTheListsReadinessWhenItChanges) {
    // The fake is filled directly instead of through start(), because here the button's own lookup
    // has to bring the manager into being.
    fake.set_promoted(json::array({game("a")}));
    auto [button, anim] = more_games_badge();
    step();  // the button's first look makes the list and its manager, whose fetch is under way
    EXPECT_FALSE(button->promotStateObject->active_self());
    EXPECT_FALSE(anim->hasObject->active_self());

    // The games arrive later; the list itself is never asked to check.
    ASSERT_TRUE(pump([&] { return button->promotStateObject->active_self(); }));
    EXPECT_FALSE(button->unPromotStateObject->active_self());
    step();
    EXPECT_TRUE(anim->hasObject->active_self());

    QuenvoManagers* live = QuenvoManagers::Instance();  // the one the list asks
    ASSERT_NE(live, nullptr);
    live->set_enablePromot(false);
    // A single frame is enough for the badge to follow the switch, in both directions.
    step();
    EXPECT_FALSE(button->promotStateObject->active_self());
    EXPECT_TRUE(anim->noObject->active_self());
    live->set_enablePromot(true);
    step();
    EXPECT_TRUE(button->promotStateObject->active_self());

    // Shown and closed: the list is destroyed, and the next one is ready at once.
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    // Both callbacks may be null, so a caller that wants no answer can pass nothing.
    list->ShowAndCheckRightNow(nullptr, nullptr);
    step();
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    // Without a delay the closed list goes away at once, and the two steps below are enough for
    // the button to find its replacement.
    list->hideItemDelay = 0;
    list->CloseGameList();
    step();
    step();
    EXPECT_TRUE(button->promotStateObject->active_self());
    EXPECT_TRUE(PromotMoreGamesList::Instance()->readyToShow);
}

// The more-games panel's tabs and Close stand below the top banner (60 units
// of the 720-unit canvas), so the banner covers none of them.
TEST_F(PromotDisplayTest, TheMoreGamesPanelsTopRowStandsBelowTheBanner) {
    GameObject* copy = engine::instantiate(*engine().resources().load_template("PromotMoregames"));
    copy->set_active(true);
    step();
    for (const char* path : {"Panel/Promoted", "Panel/Others", "Panel/Close"}) {
        auto* rect = copy->transform()->find(path)->game_object()->get_component<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        // The position is that of the element's middle, so half the height is added to get its
        // upper edge.
        const float top = rect->anchored_position().y + rect->size_delta().y * 0.5f;
        // Measured from the centre, the canvas reaches up to 720 / 2 = 360. Taking off the
        // banner's 60 leaves 300 as the highest allowed edge.
        EXPECT_LE(top, 360.0f - 60.0f) << path;
    }
    // The copy is removed and a frame is run so that the destruction takes place before the test
    // ends.
    engine::destroy(copy);
    step();
}

// The dots of the game's own list templates follow every page change of their list.
TEST_F(PromotDisplayTest, TemplateDotsFollowThePagesOfTheirList) {
    // The panel's template appears twice because each of its two tabs has its own list with its
    // own dots.
    struct Case {
        const char* template_name;
        const char* list_path;
        const char* dots_path;
    } cases[] = {
        {"PromotMoreGamesList", "Root/Games", "Root/Dots"},
        {"PromotMoregames", "Panel/PromotedWindow/List", "Panel/PromotedWindow/Dots"},
        {"PromotMoregames", "Panel/OthersWindow/List", "Panel/OthersWindow/Dots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.template_name) + " " + c.list_path);
        GameObject* copy = engine::instantiate(*engine().resources().load_template(c.template_name));
        copy->set_active(true);
        // As the list and the panel show it: the list's window and its parents active (the
        // panel hides the second tab's window when it starts).
        step();
        for (engine::Transform* at = copy->transform()->find(c.list_path); at; at = at->parent())
            at->game_object()->set_active(true);
        auto* pages = copy->transform()->find(c.list_path)->game_object()->get_component<PromotScrollListPageSelect>();
        auto* dots = copy->transform()->find(c.dots_path)->game_object()->get_component<PromotScrollListPagePoint>();
        ASSERT_NE(pages, nullptr);
        ASSERT_NE(dots, nullptr);
        // Components in a window that was hidden have not started yet, so they get a frame after
        // activation before their pages are changed.
        step();
        pages->set_maxPage(3);
        pages->SetAndClampNowPageIndex(0);
        // The test never refreshes the dots itself, unlike the hand-built scene in the pages test.
        // A count of three therefore proves that the template connects the list's page event to
        // its dots.
        ASSERT_EQ(dots->activePointCount(), 3);
        // Going to page 2 and then back to 1 also checks that the dot of the page just left is
        // switched off again.
        for (int page : {2, 1}) {
            pages->SetAndClampNowPageIndex(page);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(dots->pointList[i]->color(), i == page ? dots->colorOn : dots->colorOff) << page << " " << i;
        }
        engine::destroy(copy);
        step();
    }
}

// The more-games list's rows carry a video card: a downloaded video plays in it
// with its sound, and the card's mute silences the sound.
TEST_F(PromotDisplayTest, TheListsVideoCardKeepsItsVideosShape) {
    GameObject* list = engine::instantiate(*engine().resources().load_template("PromotMoreGamesList"));
    auto* games = list->transform()->find("Root/Games")->game_object()->get_component<PromotScrollList>();
    ASSERT_NE(games, nullptr);
    // The row is copied straight from the list's own template, so no server or game is needed: the
    // test hands the video path to the row's view itself.
    GameObject* row = engine::instantiate(*games->itemTemplate->game_object());
    row->set_active(true);
    step();
    auto* view = row->get_component<PromotDetailFillItem>();
    auto* card = row->get_component_in_children<PromotVideoPlayer>();
    ASSERT_NE(card, nullptr);
    // Each clip as large as the 144 x 81 card holds it, in its own shape.
    struct Case {
        const char* size;
        engine::Vector2 picture;
    } cases[] = {{"48x48", {81, 81}}, {"64x36", {144, 81}}, {"96x32", {144, 48}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The size is part of the file name, so the cases get different paths. The player goes on
        // with its current clip when given the same path again, and the new shape would never be
        // loaded.
        const std::string clip = testing_support::make_test_video(data_dir(), std::string("clip_") + c.size + ".mp4", 10, c.size);
        ASSERT_FALSE(clip.empty());
        view->videoInfos[0].stateChangeEvent.invoke(clip);
        run_for(0.5, 0.05);
        ASSERT_TRUE(card->isPlaying());
        const engine::Vector2 picture = card->videoRawImage->rect_transform()->rect().size();
        EXPECT_FLOAT_EQ(picture.x, c.picture.x);
        EXPECT_FLOAT_EQ(picture.y, c.picture.y);
    }
}

TEST_F(PromotDisplayTest, TheListsVideoCardPlaysItsVideoWithSound) {
    const std::string clip = testing_support::make_test_video_with_sound(data_dir());
    ASSERT_FALSE(clip.empty());
    GameObject* list = engine::instantiate(*engine().resources().load_template("PromotMoreGamesList"));
    auto* games = list->transform()->find("Root/Games")->game_object()->get_component<PromotScrollList>();
    ASSERT_NE(games, nullptr);
    GameObject* row = engine::instantiate(*games->itemTemplate->game_object());
    row->set_active(true);
    step();
    auto* view = row->get_component<PromotDetailFillItem>();
    auto* card = row->get_component_in_children<PromotVideoPlayer>();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(view->videoInfos.size(), 1u);
    // The template puts the audio source on the same object as the video control, which is where a
    // maintainer changing the card has to keep it for this lookup.
    auto* sound = card->videoCtrl->game_object()->get_component<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    // Without a video the picture is off.
    EXPECT_FALSE(card->videoRawImage->enabled());
    // Raising the event by hand stands in for the moment the view reports a downloaded video, and
    // the template's own listeners must carry the path to the player.
    view->videoInfos[0].stateChangeEvent.invoke(clip);
    run_for(0.5, 0.05);
    EXPECT_TRUE(card->isPlaying());
    EXPECT_TRUE(card->videoRawImage->enabled());
    EXPECT_GT(sound->played_frames(), 0);
    // Unmuted, each played frame is also an audible one. Under mute the audible count stands
    // still, which is what the next checks measure.
    EXPECT_EQ(sound->audible_frames(), sound->played_frames());
    // The engine's mix, which the window's sound device plays, carries it.
    auto& mix = engine().service<engine::AudioSystem>();
    EXPECT_GT(mix.mix_peak(), 0.0f);
    card->set_mute(true);
    // Both counts are read after muting and before more frames run, so they must be unchanged at
    // the end if nothing gets through to the source or the mix.
    const std::int64_t audible = sound->audible_frames();
    const std::int64_t mixed_audible = mix.audible_frames();
    run_for(0.3, 0.05);
    EXPECT_EQ(sound->audible_frames(), audible);
    EXPECT_EQ(sound->output_peak(), 0.0f);
    EXPECT_EQ(mix.audible_frames(), mixed_audible);
    card->set_mute(false);
    // Here the counts have to grow past the values from before, which shows that muting did not
    // stop the clip for good.
    run_for(0.2, 0.05);
    EXPECT_GT(sound->audible_frames(), audible);
    EXPECT_GT(mix.audible_frames(), mixed_audible);
    // The game's sound switch silences the card as it does every other sound, and gives it back.
    SoundSetting::set_MixerMuted(true);
    run_for(0.2, 0.05);
    // The switch is given 0.2 seconds to take hold before the count is read. The 0.3 seconds after
    // that must add nothing audible to the mix.
    const std::int64_t before_off = mix.audible_frames();
    run_for(0.3, 0.05);
    EXPECT_EQ(mix.audible_frames(), before_off);
    EXPECT_EQ(sound->output_peak(), 0.0f);
    SoundSetting::set_MixerMuted(false);
    run_for(0.2, 0.05);
    EXPECT_GT(mix.audible_frames(), before_off);
}

} // namespace
} // namespace promotion_tests

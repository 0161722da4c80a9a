// The screenshot browser: its page pool, paging with loops and laps, move
// timings, arrows, index text, the picture window and missing files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/Transform.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/tools/screenshots/ScreenshotFixture.h"
#include "tools/screenshots/MobileScreenshotElement.h"
#include "support/DeclaredSizePng.h"
#include "tools/screenshots/TextureUtility.h"

namespace tools_tests {
namespace {

using MobileScreenshot::MobileScreenshotElement;
using MobileScreenshot::MobileScreenshotScrollView;
using MobileScreenshot::ScreenshotData;

class ScreenshotBrowserTest : public ScreenshotFixture {
protected:
    // Records named 00..n-1, newest first; no files behind them.
    static std::vector<ScreenshotData::Ptr> records(int n) {
        std::vector<ScreenshotData::Ptr> list;
        for (int i = 0; i < n; ++i) list.push_back(std::make_shared<ScreenshotData>("/shots/" + std::to_string(i)));
        return list;
    }
    // A real shot file of one colour.
    std::string shot(const std::string& name, engine::Color c) {
        auto t = TextureUtility::CreateColorTexture(c, 8, 6);
        std::filesystem::create_directories(folder());
        const std::string path = (folder() / name).string();
        EXPECT_TRUE(engine::ImageConversion::save_png(*t, path));
        return path;
    }
    MobileScreenshotScrollView& open(const std::vector<ScreenshotData::Ptr>& list, int index = 0) {
        MobileScreenshotScrollView& v = browser();
        v.game_object()->set_active(true);
        v.Load(list, index);
        return v;
    }
    std::string indexText() { return browser().pageIndexText->text(); }
    std::vector<std::string> pageNames() {
        std::vector<std::string> names;
        for (auto& p : browser().screenshotElementList) names.push_back(p->game_object()->name());
        return names;
    }
};

TEST_F(ScreenshotBrowserTest, ThePoolHoldsTwicePreloadPlusOnePagesNamedWithLeadingZeros) {
    open(records(4));
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"Element_0", "Element_1", "Element_2"}));
    EXPECT_FALSE(browser().elementTemplate->game_object()->active_self());
    restart_engine();
    engine().screen().set_size(1280, 720);
    engine::GameObject* c = engine::GameObject::create("Canvas");
    c->add_component<engine::RectTransform>();
    content::build_screenshot_ui(*c);
    browser().preLoadCountInSidee = 5;
    open(records(2));
    ASSERT_EQ(pageNames().size(), 11u);
    EXPECT_EQ(pageNames().front(), "Element_00");
    EXPECT_EQ(pageNames().back(), "Element_10");
}

TEST_F(ScreenshotBrowserTest, APreloadLimitIsMadeOddAndShrinksThePool) {
    browser().preLoadCountInSidee = 2;
    browser().preLoadDataLimit = 4;
    open(records(8));
    EXPECT_EQ(browser().preLoadDataLimit, 5);
    EXPECT_EQ(browser().preLoadCountInSidee, 1);
    EXPECT_EQ(pageNames().size(), 3u);
}

TEST_F(ScreenshotBrowserTest, SteppingLoopsAroundAndLapsAreShiftedBack) {
    auto& v = open(records(12));
    EXPECT_EQ(indexText(), "01 / 12");
    v.PageStep(-1);  // left of the newest is the oldest
    EXPECT_EQ(indexText(), "12 / 12");
    run_for(1.1);
    EXPECT_EQ(v.currentData()->path, "/shots/11");
    v.ShowPageElement(0, true);
    EXPECT_FLOAT_EQ(v.pageMoveSpeed, 0.0f);  // a jump leaves nothing to move
    const float d = v.pageDistance();
    EXPECT_FLOAT_EQ(d, 650.0f);
    v.PageStep(61);
    // 61 pages ahead is one page ahead, 60 pages (5 laps) nearer.
    EXPECT_FLOAT_EQ(v.targetPagePosition, -d);
    EXPECT_FLOAT_EQ(v.PagePosition(), 60 * d);
    EXPECT_EQ(indexText(), "02 / 12");
    // Every move takes pageMoveDuration, whatever its length.
    EXPECT_FLOAT_EQ(v.pageMoveSpeed, 61 * d / v.pageMoveDuration);
    run_for(0.9);
    EXPECT_NE(v.PagePosition(), v.targetPagePosition);
    run_for(0.2);
    EXPECT_FLOAT_EQ(v.PagePosition(), -d);
    EXPECT_EQ(v.currentData()->path, "/shots/1");
    EXPECT_EQ(v.CaculatePageIndex(-1.5f * d), 1);
    EXPECT_EQ(v.CaculatePageIndex(-1.6f * d), 2);
    EXPECT_EQ(v.CaculatePageIndex(0.5f * d), 0);
    EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(-1, 12), 11);
    EXPECT_EQ(MobileScreenshotScrollView::RepeatIndex(5, 0), 0);
}

TEST_F(ScreenshotBrowserTest, TheArrowsPageByTheirButtonsAndStopAtTheEndsWithoutLoop) {
    auto& v = browser();
    v.loop = false;
    open(records(3));
    EXPECT_FALSE(v.leftButton->interactable());
    EXPECT_TRUE(v.rightButton->interactable());
    ASSERT_TRUE(click("Canvas/ScreenshotBrowser/Right"));
    ASSERT_TRUE(click("Canvas/ScreenshotBrowser/Right"));
    EXPECT_EQ(indexText(), "3 / 3");
    EXPECT_TRUE(v.leftButton->interactable());
    EXPECT_FALSE(v.rightButton->interactable());
    ASSERT_TRUE(click("Canvas/ScreenshotBrowser/Left"));
    EXPECT_EQ(indexText(), "2 / 3");
}

TEST_F(ScreenshotBrowserTest, ADragMovesTheStripAndLettingGoGlidesToTheNearestPage) {
    auto& v = open(records(5));
    step();
    // 400 pixels to the left: past half a page, so the next page comes.
    engine::UiTestDriver::drag({840, 380}, {440, 380}, 10);
    EXPECT_FALSE(v.onDraging);
    EXPECT_EQ(v.TargetDataIndex(), 1);
    run_for(1.1);
    EXPECT_FLOAT_EQ(v.PagePosition(), -v.pageDistance());
    EXPECT_EQ(indexText(), "2 / 5");
    // A short drag back falls back to the same page.
    engine::UiTestDriver::drag({640, 380}, {740, 380}, 5);
    EXPECT_EQ(v.TargetDataIndex(), 1);
}

TEST_F(ScreenshotBrowserTest, AnEmptyListShowsTheTipNoArrowsAndNoLoadingMark) {
    auto& v = open({});
    EXPECT_TRUE(v.emptyListTip->active_self());
    EXPECT_FALSE(v.leftButton->game_object()->active_self());
    EXPECT_FALSE(v.rightButton->game_object()->active_self());
    EXPECT_EQ(indexText(), "0 / 0");
    step();
    EXPECT_EQ(v.loadingFlag->local_scale().x, 0.0f);
    EXPECT_EQ(v.Element(3) != nullptr, true);
    EXPECT_EQ(v.Data(3), ScreenshotData::Empty());
}

TEST_F(ScreenshotBrowserTest, OpeningShowsTheStoredShotsNewestFirstAndAShotDeletedMeanwhileStaysGrey) {
    const std::string older = shot("20260101000000.png", engine::Color(1, 0, 0, 1));
    const std::string newer = shot("20260102000000.png", engine::Color(0, 0, 1, 1));
    manager().Show(0);
    auto& v = browser();
    ASSERT_TRUE(v.game_object()->active_self());
    ASSERT_EQ(manager().dataList.size(), 2u);
    EXPECT_EQ(manager().dataList[0]->path, newer);
    step();
    MobileScreenshotElement* page = v.currentElement();
    ASSERT_TRUE(page && page->image->sprite());
    EXPECT_EQ(page->image->sprite()->texture()->get_pixel(0, 0), engine::Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);  // the game is frozen under the browser
    // The older shot is deleted outside the game while the browser shows.
    std::filesystem::remove(older);
    manager().dataList[1]->Dispose();
    v.PageStep(1, true);
    step();
    page = v.currentElement();
    EXPECT_FALSE(page->image->sprite());
    EXPECT_EQ(page->image->color(), v.elementEmptyColor);
    EXPECT_EQ(v.loadingFlag->local_scale().x, 1.0f);
    // Opening again drops the record of the missing file, keeps the other one's picture.
    auto kept = manager().dataList[0];
    ASSERT_TRUE(click("Canvas/ScreenshotBrowser/Close"));
    EXPECT_FALSE(v.game_object()->active_self());
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    manager().Show(0);
    ASSERT_EQ(manager().dataList.size(), 1u);
    EXPECT_EQ(manager().dataList[0], kept);
    EXPECT_TRUE(kept->tex);
    EXPECT_EQ(indexText(), "1 / 1");
}

TEST_F(ScreenshotBrowserTest, PicturesOutsideThePreloadWindowAreDisposed) {
    std::vector<ScreenshotData::Ptr> list;
    for (int i = 0; i < 7; ++i) list.push_back(std::make_shared<ScreenshotData>(shot("2026010" + std::to_string(i) + ".png", engine::Color::white())));
    auto& v = browser();
    v.preLoadDataLimit = 5;  // two on each side of the current page stay loaded
    open(list, 0);
    run_frames(3);  // the shots ahead of the pages come one a frame
    for (int i : {0, 1, 2, 5, 6}) EXPECT_TRUE(list[i]->tex) << i;
    for (int i : {3, 4}) EXPECT_FALSE(list[i]->tex) << i;
    EXPECT_TRUE(v.InPreLoadRange(6, 0));
    EXPECT_FALSE(v.InPreLoadRange(3, 0));
}

// A folder of thousands of shots opens reading only the pictures around the
// current one, each at most the page's size; paging keeps that window and
// disposes what leaves it.
TEST_F(ScreenshotBrowserTest, AFolderOfThousandsOfShotsReadsOnlyTheWindowAtThePagesSize) {
    const std::string first = shot("0000.png", engine::Color(0, 1, 0, 1));
    {
        auto big = TextureUtility::CreateColorTexture(engine::Color(0, 1, 0, 1), 1920, 1080);
        ASSERT_TRUE(engine::ImageConversion::save_png(*big, first));
    }
    for (int i = 1; i < 3000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%04d.png", i);
        std::filesystem::copy_file(first, folder() / name);
    }
    manager().Show(0);
    auto& v = browser();
    ASSERT_EQ(manager().dataList.size(), 3000u);
    const engine::Vector2 page = v.elementTemplate->Size();
    auto read = [&] {
        std::set<int> indices;
        for (int i = 0; i < 3000; ++i) {
            const auto& record = manager().dataList[i];
            if (!record->tex) continue;
            indices.insert(i);
            EXPECT_LE(record->tex->width(), page.x) << i;
            EXPECT_LE(record->tex->height(), page.y) << i;
        }
        return indices;
    };
    // Opening reads the pages' shots (the newest and one on each side, around
    // the loop) and one ahead; the others ahead come one a frame, two each way.
    EXPECT_EQ(read(), (std::set<int>{0, 1, 2, 2999}));
    run_frames(3);
    EXPECT_EQ(read(), (std::set<int>{0, 1, 2, 3, 2997, 2998, 2999}));
    ASSERT_TRUE(v.currentElement()->image->sprite());
    EXPECT_EQ(v.currentElement()->image->sprite()->texture()->get_pixel(5, 5), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(indexText(), "0001 / 3000");
    for (int i = 0; i < 10; ++i) {
        v.PageStep(1, true);
        step();
    }
    run_frames(3);
    EXPECT_EQ(read(), (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(indexText(), "0011 / 3000");
}

// Files too large to read, or whose pictures are too large to decode, are
// refused with one line each and leave their page grey.
TEST_F(ScreenshotBrowserTest, ShotsPastTheFileOrPictureSizeAreRefusedOnceWithALogLine) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"a file past the size a shot may take",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << testing_support::png_declaring(8, 8);
             std::filesystem::resize_file(path, ScreenshotData::kMaxFileBytes + 1);  // sparse: costs no disk
         },
         "bytes, more than the 67108864 a shot may take: it is not opened"},
        {"a picture past the sides the decoder takes",
         [](const std::string& path) { std::ofstream(path, std::ios::binary) << testing_support::png_declaring(5000, 5000); },
         "is 5000 x 5000 pixels, larger than 4096 x 4096: not decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        c.make((folder() / "20260101000000.png").string());
        manager().Show(0);
        for (int i = 0; i < 5; ++i) step();
        ASSERT_EQ(manager().dataList.size(), 1u);
        EXPECT_FALSE(manager().dataList[0]->tex);
        EXPECT_FALSE(browser().currentElement()->image->sprite());
        EXPECT_EQ(browser().currentElement()->image->color(), browser().elementEmptyColor);
        const auto& entries = log().entries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&](const auto& e) { return e.text.find(c.logged) != std::string::npos; }),
                  1);
        ASSERT_TRUE(click("Canvas/ScreenshotBrowser/Close"));
    }
}

} // namespace
} // namespace tools_tests

// Toasts and black fades of the hint overlay, on unscaled time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/hints/HintBlackScreen.h"
#include "ui/hints/HintInfo.h"
#include "ui/hints/HintInfoManage.h"

namespace ui_tests {
namespace {

using KeshHintInfo::HintBlackScreen;
using KeshHintInfo::HintInfo;
using KeshHintInfo::HintInfoManage;

// Each test asks HintInfoManage for a toast or a fade, runs a known number of frames and reads the
// result from the component or from the manager's static lists. Finished toasts and fades go back
// to pools and are handed out again, so a pointer may later stand for a new message. With these
// frames 4 make half a second, 8 make one second and 40 make five.
class HintOverlayTest : public testing_support::EngineTest {
protected:
    // Frames of 1/8 s: exact in binary, so the limits fall on known frames.
    static constexpr double kFrame = 0.125;
    HintOverlayTest() { content::register_content(engine()); }
    void frames(int n) { run_frames(n, kFrame); }
    static engine::Vector2 Size(HintInfo* h) { return h->rect->size_delta(); }
    static engine::Vector2 At(HintInfo* h) { return h->rect->anchored_position(); }
};

TEST_F(HintOverlayTest, TheOverlayIsMadeOnceAsATopCanvasAndSurvivesASceneLoad) {
    engine().scenes().add_to_build_list("First", [](engine::Scene&) {});
    engine().scenes().add_to_build_list("Second", [](engine::Scene&) {});
    engine().scenes().load_scene("First");
    step();
    // The overlay is first requested after "First" has loaded. Loading "Second" would then take it
    // away with the old scene unless it is kept across loads.
    engine::Ref<HintInfoManage> overlay(HintInfoManage::Instance());
    EXPECT_EQ(HintInfoManage::Instance(), overlay.get());
    EXPECT_EQ(overlay->game_object()->name(), "Kesh信息提示面板");
    EXPECT_EQ(overlay->get_component<engine::Canvas>()->sorting_order(), 99);
    // The toast is tracked as well, because a message on screen must live through the load
    // together with its overlay.
    engine::Ref<HintInfo> toast(HintInfoManage::ShowHint("Saved", engine::Color::white(), 5));
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->showinfo->font());  // "HintFont"
    engine().scenes().load_scene("Second");
    step();
    EXPECT_TRUE(overlay);
    EXPECT_TRUE(toast);
    EXPECT_EQ(HintInfoManage::Instance(), overlay.get());
}

// The expected sizes follow from 6 units for a Latin letter, 15 for a Chinese character, at most
// 180 per row and 20 per row of height. "Hello" is 5 x 6 = 30 wide. Thirty letters or twelve
// Chinese characters fill a row exactly, and one more starts a second row.
TEST_F(HintOverlayTest, ToastSizesAreEstimatedByCharacterKindAndRows) {
    struct Case {
        std::string text;
        engine::Vector2 size;
    };
    std::string cjk12, cjk13;
    // This character takes three bytes in UTF-8, so twelve of them are 36 bytes. Counting bytes as
    // letters would give 216 units and a wrong second row.
    for (int i = 0; i < 12; ++i) cjk12 += "汉";
    cjk13 = cjk12 + "汉";
    const std::vector<Case> cases = {
        {"Hello", {30, 20}},
        {std::string(30, 'a'), {180, 20}},
        {std::string(31, 'a'), {180, 40}},
        {cjk12, {180, 20}},
        {cjk13, {180, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing first makes each toast the only one on screen and returns the previous one to
        // the pool, so reused toasts must be measured afresh.
        HintInfoManage::CleanHint();
        HintInfo* toast = HintInfoManage::ShowHint(c.text, engine::Color::white(), 5);
        EXPECT_EQ(Size(toast), c.size);
        // A toast of several rows keeps its lowest row at the start position.
        EXPECT_EQ(At(toast), engine::Vector2(50, 90 + c.size.y - 20));
    }
}

TEST_F(HintOverlayTest, NewToastsPushOlderOnesUpExceptFixedOnes) {
    HintInfo* first = HintInfoManage::ShowHint("one", engine::Color::white(), 5);
    HintInfo* fixed = HintInfoManage::ShowHint("fixed", engine::Color::white(), 5);
    // Placing a toast by hand takes it out of the stack from then on. It had already pushed "one"
    // from 90 to 110 when it appeared, and "two" adds another 20, which gives the 130 below.
    fixed->SetAnchoredPosition({300, 300});
    HintInfo* second = HintInfoManage::ShowHint("two", engine::Color::white(), 5);
    EXPECT_EQ(At(first), engine::Vector2(50, 130));
    EXPECT_EQ(At(fixed), engine::Vector2(300, 300));
    EXPECT_EQ(At(second), engine::Vector2(50, 90));
    // The push equals the height of the new toast: two rows are 40, so "two" goes from 90 to 130
    // and "one" from 130 to 170.
    HintInfoManage::ShowHint(std::string(31, 'x'), engine::Color::white(), 5);  // two rows
    EXPECT_EQ(At(second), engine::Vector2(50, 130));
    EXPECT_EQ(At(first), engine::Vector2(50, 170));
}

TEST_F(HintOverlayTest, ToastsRunOnUnscaledTimeWhileTheGameClockIsFrozenAndArePooled) {
    engine::Time::set_time_scale(0);
    engine::Ref<HintInfo> toast(HintInfoManage::ShowHint("Frozen", engine::Color(1, 0, 0, 1), 5));
    EXPECT_EQ(toast->game_object()->name(), "Hint_［0]");
    EXPECT_TRUE(log().has(engine::LogLevel::Info, "Frozen"));
    frames(40);  // exactly 5 s
    // The limit itself still counts as showing time. Fading starts with the first frame beyond it,
    // the 41st.
    EXPECT_FALSE(toast->ishide);
    EXPECT_EQ(toast->showinfo->color().a, 1.0f);
    frames(1);
    EXPECT_TRUE(toast->ishide);
    EXPECT_LT(toast->showinfo->color().a, 1.0f);
    EXPECT_EQ(toast->showinfo->color().r, 1.0f);
    // The bound of 200 frames, 25 seconds, makes a fade that never finishes fail the test instead
    // of hanging it.
    for (int i = 0; i < 200 && toast->isActivate; ++i) frames(1);
    EXPECT_FALSE(toast->isActivate);
    EXPECT_FALSE(toast->game_object()->active_self());
    EXPECT_TRUE(HintInfoManage::showhintList.empty());
    EXPECT_EQ(HintInfoManage::historyInfo, std::vector<std::string>{"Frozen"});
    EXPECT_EQ(engine::Time::time(), 0.0);

    HintInfo* next = HintInfoManage::ShowHint("Again", engine::Color::white(), 1);
    // The pooled toast comes back with its old number, active again and with the alpha lost in the
    // fade restored.
    EXPECT_EQ(next, toast.get());
    EXPECT_EQ(next->game_object()->name(), "Hint_［0]");
    EXPECT_TRUE(next->game_object()->active_self());
    EXPECT_EQ(next->showinfo->color(), engine::Color::white());

    HintInfoManage::ShowHint("Other", 5.0f);
    HintInfoManage::CleanHint();
    EXPECT_TRUE(HintInfoManage::showhintList.empty());
    // CleanHint pools the two toasts on screen at once, without a fade. The history is separate
    // and keeps all three texts: "Frozen", "Again" and "Other".
    EXPECT_EQ(HintInfoManage::BackInfo.size(), 2u);
    EXPECT_EQ(HintInfoManage::historyInfo.size(), 3u);

    HintInfoManage::isShowHint = false;
    // With hints switched off no toast is made and the result is null, so a caller that uses the
    // return value has to check it.
    EXPECT_EQ(HintInfoManage::ShowHint("Hidden", engine::Color::white(), 5), nullptr);
}

TEST_F(HintOverlayTest, ABlackFadeCallsBackAtFullBlackAndAtTheEndOnUnscaledTime) {
    engine::Time::set_time_scale(0);
    std::vector<std::string> calls;
    // The arguments are the callback at full black, the callback at the end, the hold of 1 second
    // and the fade of 0.5 seconds. The fade time applies to each direction, so the whole run is 4
    // + 8 + 4 = 16 frames.
    HintInfoManage::PlayBlackEffect([&] { calls.push_back("black"); }, [&] { calls.push_back("end"); }, 1, 0.5f);
    ASSERT_EQ(HintInfoManage::Instance()->transform()->child_count(), 1);
    engine::Ref<HintBlackScreen> screen(
        HintInfoManage::Instance()->transform()->get_child(0)->game_object()->get_component<HintBlackScreen>());
    EXPECT_EQ(screen->game_object()->name(), "黑屏特效_0");
    EXPECT_TRUE(log().contains("Play Black -0"));
    // Two frames are 0.25 of the 0.5 seconds, so the alpha is exactly half.
    frames(2);
    EXPECT_FLOAT_EQ(screen->blackimage->color().a, 0.5f);
    EXPECT_TRUE(calls.empty());
    frames(2);  // 0.5 s: full black
    EXPECT_EQ(calls, std::vector<std::string>{"black"});
    EXPECT_EQ(screen->blackimage->color(), engine::Color(0, 0, 0, 1));
    frames(8);  // held 1 s
    EXPECT_FLOAT_EQ(screen->fadePre, 1);
    frames(1);
    EXPECT_LT(screen->fadePre, 1);
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"black", "end"}));
    EXPECT_FALSE(screen->isActivate);
    // The image is switched off at the end, not just left transparent, and the screen goes to the
    // pool.
    EXPECT_FALSE(screen->blackimage->enabled());
    EXPECT_EQ(HintInfoManage::_blackScreen.size(), 1u);

    // The callbacks ran once: a new fade on the pooled screen runs only its own.
    calls.clear();
    HintInfoManage::PlayBlackEffect([&] { calls.push_back("at end"); }, true);
    frames(20);
    EXPECT_EQ(calls, std::vector<std::string>{"at end"});
}

TEST_F(HintOverlayTest, TwoFadesUseTwoScreensAndAFadeJoinedWhileRunningExtendsTheHold) {
    HintInfoManage::PlayBlackEffect();
    // The first screen is still busy, so the second fade cannot borrow it and gets its own. Both
    // are in the pool once they finish.
    HintInfoManage::PlayBlackEffect();
    EXPECT_EQ(HintInfoManage::Instance()->transform()->child_count(), 2);
    frames(20);
    EXPECT_EQ(HintInfoManage::_blackScreen.size(), 2u);

    HintBlackScreen* screen = HintInfoManage::GetBlackScreen();
    bool called = false;
    EXPECT_TRUE(screen->PlayBlack(1, 0.5f));
    // A running screen refuses to restart and returns false, but the request is not lost. Its hold
    // is added, 1 + 2 = 3 seconds, and its callback is kept, while the fade time stays 0.5 and the
    // 0.25 is ignored.
    EXPECT_FALSE(screen->PlayBlack([&] { called = true; }, false, 2, 0.25f));
    EXPECT_TRUE(log().contains("已经启动？-<"));
    EXPECT_FLOAT_EQ(screen->showtime, 3);
    EXPECT_FLOAT_EQ(screen->fadeTime, 0.5f);
    frames(4);
    EXPECT_TRUE(called);
}

TEST_F(HintOverlayTest, TheHeldScreenStaysBlackUntilReleasedAndIsNeverPooled) {
    HintInfoManage::HideBlackScreen();
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "还没有显示的黑屏!"));
    bool black = false;
    HintInfoManage::ShowBlackScreen([&] { black = true; });
    HintInfoManage::ShowBlackScreen();
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "黑屏已经显示!"));
    HintBlackScreen* held = HintInfoManage::blackScreen.get();
    EXPECT_EQ(held->game_object()->name(), "黑幕遮罩");
    frames(4);
    EXPECT_TRUE(black);
    // The release comes just as full black is reached. The minimum hold still runs its 8 frames,
    // and only then do 4 frames of fading bring the value to 0.
    HintInfoManage::HideBlackScreen();  // before the 1 s hold is over
    frames(8);
    EXPECT_FLOAT_EQ(held->fadePre, 1);
    frames(4);
    EXPECT_FLOAT_EQ(held->fadePre, 0);
    EXPECT_FALSE(held->isActivate);
    EXPECT_TRUE(HintInfoManage::_blackScreen.empty());

    // Held with no release: black for good.
    HintInfoManage::ShowBlackScreen();
    // Forty frames are far more than the 4 of fading in and the 8 of the minimum hold, so only the
    // missing release keeps the screen black.
    frames(40);
    EXPECT_FLOAT_EQ(held->fadePre, 1);
    HintInfoManage::HideBlackScreen();
    // The minimum hold is long over, so the fade starts without waiting: 4 frames to clear, with
    // one to spare. The same screen object was shown again, which is why the earlier pointer still
    // serves.
    frames(5);
    EXPECT_FALSE(held->isActivate);
}

} // namespace
} // namespace ui_tests

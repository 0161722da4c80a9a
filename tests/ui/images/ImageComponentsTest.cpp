// Image state groups, gauges, fill bars and anchors.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/Clipboard.h"
#include "engine/render/Sprite.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/images/ChangeImage.h"
#include "ui/images/FillImage.h"
#include "ui/images/FillInfo.h"
#include "ui/images/FinalPosition.h"
#include "ui/images/ImageSlot.h"
#include "ui/images/SetStarFill.h"
#include "ui/tween/UITween.h"

namespace ui_tests {
namespace {

// Builds small image components on bare rects and checks what they do to sprites, fills, texts and
// scales as frames pass. Most tests configure a component, call its refresh method or run some
// frames, and then read the result from the engine objects it drives. A frame here lasts 0.1 s of
// game time, so frame counts stand for durations. ChangeImage and FinalPosition also keep static
// registries, which is why components of those kinds are set up on inactive objects and switched
// on only once their keys are in place.
class ImageComponentsTest : public UiFixture {
protected:
    ::UITween* Tween(const std::string& name, const std::string& id) {
        // The tween gets an object of its own, apart from the member it belongs to. The group test
        // relies on this: it destroys a member's object and still reads that member's tween
        // afterwards.
        engine::RectTransform* rt = Rect(name + "Tween");
        auto* tween = rt->game_object()->add_component<::UITween>();
        tween->tweenType = ::UITween::UITweenType::uiScale;
        tween->tweenName = id;
        // Two frames are enough for either direction, so the frames(5) calls in the tests outlast
        // a tween.
        tween->showTime = tween->hideTime = 0.2f;
        tween->showTargetScale = {1, 1, 1};
        return tween;
    }
    engine::Text* TextObject(const std::string& name, const std::string& text = "") {
        auto* t = Rect(name)->game_object()->add_component<engine::Text>();
        t->set_text(text);
        return t;
    }
};

TEST_F(ImageComponentsTest, ChangeImageStateActivatesTheNamedMemberOfAGroupAndPlaysItsTween) {
    auto active = std::make_shared<engine::Sprite>("On", engine::Vector2(40, 20));
    auto inactive = std::make_shared<engine::Sprite>("Off", engine::Vector2(30, 30));
    std::vector<ChangeImage*> members;
    std::vector<::UITween*> tweens;
    for (const char* name : {"a", "b", "c"}) {
        engine::GameObject* go = Rect(std::string("Tab_") + name)->game_object();
        go->set_active(false);  // configure before the creation hook runs
        auto* member = go->add_component<ChangeImage>();
        member->TypeName = "Tabs";
        member->ImageName = name;
        // No pointer joins a member to its tween. The same id, such as "Tab_a", is given to both,
        // and that is the only link set up here.
        member->UiAimaName = std::string("Tab_") + name;
        member->isImageChange = true;
        member->ActivateImage = active;
        member->NoActivateImage = inactive;
        // Only "a" starts active, so one switch to "b" covers three cases: a member turned off,
        // one turned on and one that was off already.
        member->isActivate = std::string(name) == "a";
        go->set_active(true);
        members.push_back(member);
        tweens.push_back(Tween(name, member->UiAimaName));
    }
    // Each object entered the group when it was activated, under the TypeName it had been given by
    // then.
    ASSERT_EQ(ChangeImage::allChangeImage["Tabs"].size(), 3u);
    // The test assigns neither reference; the member has found both by itself.
    EXPECT_TRUE(members[1]->_image);
    EXPECT_TRUE(members[1]->button);

    ChangeImage::ChangeImageState("Tabs", "b");
    EXPECT_TRUE(log().has(engine::LogLevel::Info, "变化状态b"));
    EXPECT_FALSE(members[0]->isActivate);
    EXPECT_TRUE(members[1]->isActivate);
    EXPECT_FALSE(members[2]->isActivate);
    EXPECT_EQ(members[1]->_image->sprite(), active);
    // The rect takes the size of the sprite it now shows, 40 by 20, so the two states may differ
    // in size.
    EXPECT_EQ(members[1]->_image->rect_transform()->size_delta(), engine::Vector2(40, 20));
    EXPECT_EQ(members[0]->_image->sprite(), inactive);
    EXPECT_EQ(members[2]->_image->sprite(), nullptr);  // already inactive: untouched
    EXPECT_TRUE(tweens[1]->isShow);
    // Only a member that really changes state plays a tween: "a" was on and hides, while "c" was
    // off before the call and must stay quiet.
    EXPECT_TRUE(tweens[0]->isHide);
    EXPECT_FALSE(tweens[2]->isHide);
    // Half a second lets the 0.2 s tweens run out before isShow is cleared by hand below. With the
    // flag cleared, a true value could only come from the second call.
    frames(5);

    // The same call again changes nothing and plays no tween.
    tweens[1]->isShow = false;
    ChangeImage::ChangeImageState("Tabs", "b");
    EXPECT_FALSE(tweens[1]->isShow);

    // A destroyed member stays in its group and still plays its tween.
    engine::destroy(members[2]->game_object());
    // A frame passes first, so the next call meets a group entry whose object is already gone.
    step();
    ChangeImage::ChangeImageState("Tabs", "c");
    EXPECT_TRUE(tweens[2]->isShow);
    // "b" was the active one until now, so its tween hides, just as for a switch between living
    // members.
    EXPECT_TRUE(tweens[1]->isHide);

    log_from_here();
    // An unknown group is logged as an error with its name at the end, and the call returns
    // normally.
    ChangeImage::ChangeImageState("Nothing", "a");
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "不存在该类型--->Nothing"));
}

TEST_F(ImageComponentsTest, AGaugeShowsItsTextAtOnceAndCountsItsBarTowardTheTarget) {
    auto* slot = Rect("Gauge")->game_object()->add_component<ImageSlot>();
    slot->text = TextObject("Label");
    slot->currentImage = ImageAt("Fill", {0, 0});
    slot->currentTargetImage = ImageAt("Target", {0, 0});
    slot->targetMaxImage = ImageAt("Max", {0, 0});
    slot->colorChangeImage = ImageAt("Tint", {0, 0});
    slot->normalColor = {0, 1, 0, 1};
    slot->warningColor = {1, 0, 0, 1};
    slot->currentPoleImage = ImageAt("Pole", {0, 0});
    slot->targetPoleEndLocalPosition = {100, 0, 0};
    slot->maxDelataSpeed = 1;  // a full bar a second
    // The first number is the full scale and the second the goal: the goal mark stands at 10 / 20
    // = 0.5, while the text counts toward 10.
    slot->Init(20, 10);
    EXPECT_EQ(slot->text->text(), "0/10t");
    EXPECT_FLOAT_EQ(slot->targetMaxImage->fill_amount(), 0.5f);
    slot->FreshInfo(5);
    // 5 of 20 is 0.25. The target bar shows it at once, while the current bar stays at 0 until
    // frames pass.
    EXPECT_FLOAT_EQ(slot->currentTargetImage->fill_amount(), 0.25f);
    EXPECT_FLOAT_EQ(slot->currentImage->fill_amount(), 0);
    frames(1);
    EXPECT_EQ(slot->text->text(), "5/10t");
    // One frame of 0.1 s at a speed of 1 bar a second moves the bar by 0.1.
    EXPECT_NEAR(slot->currentPercent, 0.1f, 1e-5);
    frames(2);
    // Two more frames would reach 0.3, but the count stops at the target and does not run past it.
    EXPECT_FLOAT_EQ(slot->currentPercent, 0.25f);
    EXPECT_FLOAT_EQ(slot->currentImage->fill_amount(), 0.25f);
    // Pole and tint follow the same fraction: 0.25 of the way from 0 to 100 is 25, and red goes a
    // quarter of the way from normalColor's 0 to warningColor's 1.
    EXPECT_NEAR(slot->currentPoleImage->transform()->local_position().x, 25, 1e-4);
    EXPECT_NEAR(slot->colorChangeImage->color().r, 0.25f, 1e-5);

    slot->onlyShowPercent = true;
    slot->strFormat = "f2";
    slot->trail = "%";
    slot->FreshPercentInfo();
    // The fraction itself is formatted, not multiplied by 100, and the trail is just appended:
    // 0.25 with "f2" and "%" reads "0.25%".
    EXPECT_EQ(slot->text->text(), "0.25%");
}

TEST_F(ImageComponentsTest, AGaugeInItsWarningRangeShowsItsImageAtOnceAndItsTweenOnceAfterTwoSeconds) {
    auto* slot = Rect("Gauge")->game_object()->add_component<ImageSlot>();
    slot->warningImage = ImageAt("Warning", {0, 0});
    slot->warningFillValue = {0, 0.2f};
    ::UITween* warning = Tween("Warn", "Warn");
    slot->warningTween = warning;
    // Init is not called here; the full scale is set directly, so 1 of 10 gives 0.1, inside the
    // range of 0 to 0.2.
    slot->maxSlot = 10;
    slot->FreshInfo(1, true);  // 0.1
    frames(1);
    // The warning image is shown and hidden through its scale, one or zero, so the check reads the
    // scale and not the active flag.
    EXPECT_EQ(slot->warningImage->transform()->local_scale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(warning->isShow);
    frames(19);  // 2 s of game time
    EXPECT_TRUE(warning->isShow);
    frames(5);
    // Cleared by hand so that a second play would be noticed. The 30 frames that follow are 3 s,
    // longer than the 2 s delay, with the value still in the warning range.
    warning->isShow = false;
    frames(30);
    EXPECT_FALSE(warning->isShow);  // at most once
    // 5 of 10 is 0.5, above the upper bound of 0.2, so the image goes away within a frame.
    slot->FreshInfo(5, true);
    frames(1);
    EXPECT_EQ(slot->warningImage->transform()->local_scale(), engine::Vector3(0, 0, 0));
}

TEST_F(ImageComponentsTest, FillBarsScaleTheirValueAndStarBarsReadTheirTexts) {
    engine::Image* bar = ImageAt("Bar", {0, 0});
    bar->game_object()->add_component<engine::Mask>();
    auto* fill = bar->game_object()->add_component<FillImage>();
    // Reset looks up the Image and the Mask on the component's own object, so both must have been
    // added before it.
    fill->Reset();
    ASSERT_TRUE(fill->maskImage);
    EXPECT_TRUE(fill->mask);
    fill->ChangeValue(0.5f);
    // The value is not copied one to one: 0.5 comes out as a fill of 0.4.
    EXPECT_FLOAT_EQ(bar->fill_amount(), 0.4f);

    engine::Image* stars = ImageAt("Stars", {0, 0});
    auto* star_fill = stars->game_object()->add_component<SetStarFill>();
    star_fill->CurValueText = TextObject("Cur", "18");
    // The maximum may carry a leading slash, as in a "18/36" label split over two texts. It is
    // skipped when the number is read, which gives 18 / 36 = 0.5.
    star_fill->maxValueText = TextObject("Max", "/36");
    frames(1);
    EXPECT_FLOAT_EQ(stars->fill_amount(), 0.5f);
    star_fill->maxValueText->set_text("24");
    // Text that is no number counts as 0, so the fill is 0 / 24. The maximum is read again too,
    // this time without a slash.
    star_fill->CurValueText->set_text("six");
    frames(1);
    EXPECT_FLOAT_EQ(star_fill->maxValue, 24);
    EXPECT_FLOAT_EQ(stars->fill_amount(), 0);
}

TEST_F(ImageComponentsTest, AnchorsAreLookedUpByKindNewestEnabledFirst) {
    auto anchor = [&](const std::string& name, FinalPosition::PositionType kind) {
        engine::GameObject* go = Rect(name)->game_object();
        // The kind is set while the object is inactive, so it is in place when the anchor is
        // enabled and becomes available to lookups.
        go->set_active(false);
        auto* p = go->add_component<FinalPosition>();
        p->positionType = kind;
        go->set_active(true);
        return p;
    };
    using Kind = FinalPosition::PositionType;
    // With no anchor at all, both lookups return null.
    EXPECT_EQ(FinalPosition::GetFinalPosition(Kind::Money), nullptr);
    EXPECT_EQ(FinalPosition::GetFWindow(), nullptr);
    FinalPosition* first = anchor("Coins1", Kind::Money);
    FinalPosition* second = anchor("Coins2", Kind::Money);
    FinalPosition* gold = anchor("Gold", Kind::Gold);
    EXPECT_EQ(FinalPosition::GetFinalPosition(Kind::Money), second);
    EXPECT_EQ(FinalPosition::GetFinalPosition(Kind::Gold), gold);
    second->set_enabled(false);
    EXPECT_EQ(FinalPosition::GetFinalPosition(Kind::Money), first);
    // Enabling makes an anchor the newest, so "second" leads again here. Toggling the first object
    // then moves "first" ahead of it, which shows that activating the object counts like enabling
    // the component.
    second->set_enabled(true);
    first->game_object()->set_active(false);
    first->game_object()->set_active(true);
    EXPECT_EQ(FinalPosition::GetFinalPosition(Kind::Money), first);
    // Anchors that leave and come back are not entered twice: the list holds first, second and
    // gold.
    EXPECT_EQ(FinalPosition::positionList.size(), 3u);
    engine::destroy(first->game_object());
    step();
    // The destroyed anchor was the newest, so the lookup must drop it and fall back to the next
    // one of its kind.
    EXPECT_EQ(FinalPosition::GetFinalPosition(Kind::Money), second);

    engine::GameObject* named = Rect("FWindow")->game_object();
    // With no anchor of this kind, an object named "FWindow" is found by its name. The null
    // returned earlier in this test was not kept as an answer.
    EXPECT_EQ(FinalPosition::GetFWindow(), named->transform());
    FinalPosition* window = anchor("Dialogs", Kind::FWindow);
    // A registered anchor wins over the object found by name, though that object still exists.
    EXPECT_EQ(FinalPosition::GetFWindow(), window->transform());
}

TEST_F(ImageComponentsTest, TheContactPanelCopiesItsTextAndClosesItself) {
    auto* info = Rect("Contact")->game_object()->add_component<FillInfo>();
    info->contactText = TextObject("Mail", "help@example.org");
    info->CopyToBoard();
    EXPECT_EQ(engine::clipboard().text(), "help@example.org");
    // The raw pointer may not be used once the object is destroyed, but the Ref can still be asked
    // and then reads as false.
    engine::Ref<FillInfo> ref(info);
    info->ClosePanel();
    step();
    EXPECT_FALSE(ref);
    info = Rect("Opener")->game_object()->add_component<FillInfo>();
    // The panel is built from a template that is absent here, so the call logs an error that names
    // it.
    info->OpenInfo();
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "The template \"InfoContact\" is missing"));
}

} // namespace
} // namespace ui_tests

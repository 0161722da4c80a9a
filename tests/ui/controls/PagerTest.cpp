// The drag pager, its page dots and the pointer-event relay.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "support/EngineTest.h"
#include "ui/controls/EventTriggerListener.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/SelectType1.h"

namespace pager_test {
namespace {

using namespace engine;

// Each test gets a screen of 800 x 600 with a canvas and a strip to be paged. The strip starts
// away from the origin, so a position computed without regard to its start would be noticed.
class PagerTest : public testing_support::EngineTest {
protected:
    GameObject* canvas = nullptr;
    RectTransform* strip = nullptr;

    PagerTest() { prepare(); }
    // The user row has to be registered before a pager wakes, because the pager picks its opening
    // page from nowlevel.
    void prepare(int nowlevel = 1) {
        engine().screen().set_size(800, 600);
        engine().resources().register_text(
            "game_data", "{ \"UserData\": { \"_schema\": \"UserData\", \"nowlevel\": " + std::to_string(nowlevel) +
                             " } }");
        canvas = GameObject::create("Canvas");
        canvas->add_component<RectTransform>();
        canvas->add_component<Canvas>();
        canvas->add_component<GraphicRaycaster>();
        GameObject* strip_object = GameObject::create("Strip", canvas->transform());
        strip = strip_object->add_component<RectTransform>();
        strip->set_anchored_position({100, 50});
    }
    // Starts over with a new engine and scene. The canvas and strip members are set again, but a
    // pager made earlier belongs to the old scene and must be made anew.
    void renew(int nowlevel) {
        restart_engine();
        prepare(nowlevel);
    }
    // A full-screen drag area with the pager on it, woken after `configure`.
    template <class F>
    SelectType1* make_pager(F configure) {
        GameObject* area = GameObject::create("DragArea", canvas->transform());
        // The object stays inactive while it is put together, so the pager wakes only when its
        // strip and the fields set by configure are in place.
        area->set_active(false);
        auto* rect = area->add_component<RectTransform>();
        rect->set_anchors({0, 0}, {1, 1});
        rect->set_size_delta({0, 0});
        // The image gives the raycaster something to hit; without it simulated drags would not
        // reach the pager.
        area->add_component<Image>();
        auto* pager = area->add_component<SelectType1>();
        pager->rectTransfrom = strip;
        configure(*pager);
        area->set_active(true);
        return pager;
    }
    SelectType1* make_pager() {
        return make_pager([](SelectType1&) {});
    }
    // One drag step of the pointer by `delta` pixels.
    static void drag(SelectType1* pager, Vector2 delta) {
        // Calls the handler directly, without the event system, so one call is exactly one step.
        // The pager stays in its dragging state afterwards, since no release follows.
        PointerEventData data;
        data.delta = delta;
        data.dragging = true;
        pager->OnDrag(data);
    }
    Vector2 offset() const { return strip->anchored_position() - Vector2(100, 50); }
};

TEST_F(PagerTest, PageFollowsTheDragOffsetWithHalvesToEven) {
    SelectType1* pager = make_pager();
    EXPECT_FLOAT_EQ(pager->screenScale, 1);
    EXPECT_EQ(pager->oldAnchoredPosition, Vector2(100, 50));
    struct Case {
        float offset;
        int page;
    };
    // Pages are 1280 apart and the offset is divided by that: -1920 gives 1.5 and goes to 2, while
    // -640 gives 0.5 and goes to 0, and -3200 gives 2.5 and goes to 2. Offsets beyond the ends are
    // held to pages 0 and 4.
    for (Case c : {Case{-1900, 1}, Case{-1920, 2}, Case{-640, 0}, Case{-1919, 1}, Case{-3200, 2}, Case{-3201, 3},
                   Case{500, 0}, Case{-99999, 4}}) {
        SCOPED_TRACE(c.offset);
        strip->set_anchored_position({100 + c.offset, 50});
        // A step of zero leaves the strip where it was put and only makes the pager work out its
        // page.
        drag(pager, {0, 0});
        EXPECT_EQ(pager->nowPage, c.page);
    }
    // The strip moves by the pointer's step times the scale, along x only.
    strip->set_anchored_position({100, 50});
    drag(pager, {-10, 7});
    // At scale 1 the strip moves three units for each pixel, so -10 gives -30. The vertical part
    // of the step is dropped here but kept in vec.
    EXPECT_EQ(offset(), Vector2(-30, 0));
    EXPECT_TRUE(pager->draging);
    EXPECT_EQ(pager->vec, Vector2(-10, 7));

    // On a wider screen a pixel moves the strip less.
    renew(1);
    // The size is changed before the pager is made, since the scale follows from the width: 800 /
    // 1600 = 0.5. The same ten pixels then move the strip by 10 * 3 * 0.5 = 15.
    engine().screen().set_size(1600, 900);
    pager = make_pager();
    EXPECT_FLOAT_EQ(pager->screenScale, 0.5f);
    drag(pager, {-10, 0});
    EXPECT_EQ(offset(), Vector2(-15, 0));
}

TEST_F(PagerTest, AFlickTurnsOnePageWhenTheDragStayedOnItsPage) {
    struct Case {
        float last_step;
        bool crossed;
        int page;
    };
    // The last step has to be longer than 50 pixels to count as a flick; 50 itself does not. To
    // the left it turns to the next page, to the right to the previous one. In the last case the
    // drag had already changed the page, so the flick adds nothing and the page stays 2.
    const Case cases[] = {{-60, false, 2}, {-40, false, 1}, {60, false, 0}, {50, false, 1}, {-60, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last_step << (c.crossed ? " crossed" : ""));
        renew(1);
        SelectType1* pager = make_pager();
        pager->nowPage = 1;
        // The strip is placed to match page 1. The extra 180 units of a 60 pixel step are too few
        // to change the page by rounding, so a change comes from the flick alone.
        strip->set_anchored_position({100 - 1280, 50});
        PointerEventData data;
        // The handlers are called in the order of a real gesture: press, drag, release, end of
        // drag.
        pager->OnPointerDown(data);
        if (c.crossed) strip->set_anchored_position({100 - 2560, 50});  // dragged on to page 2
        drag(pager, {c.last_step, 0});
        pager->OnPointerUp(data);
        pager->OnEndDrag(data);
        EXPECT_FALSE(pager->draging);
        EXPECT_EQ(pager->nowPage, c.page);
    }
}

TEST_F(PagerTest, FixedLimitsKeepTheStripOnItsPages) {
    SelectType1* pager = make_pager([](SelectType1& p) { p.fixLimit = true; });
    drag(pager, {-4000, 0});
    // The step asks for 4000 * 3 = 12000 units but is stopped at the fifth page, 4 * 1280 = 5120
    // to the left.
    EXPECT_EQ(offset(), Vector2(-4 * 1280, 0));
    drag(pager, {-100, 0});
    EXPECT_EQ(offset(), Vector2(-4 * 1280, 0));
    drag(pager, {5000, 0});
    // In the other direction the strip stops at its start position, not at the origin.
    EXPECT_EQ(offset(), Vector2(0, 0));
    drag(pager, {30, 0});
    EXPECT_EQ(offset(), Vector2(0, 0));
}

TEST_F(PagerTest, StripGlidesToThePageOnGameTime) {
    SelectType1* pager = make_pager();
    pager->PageStep(2);
    // A step covers speed times time of the distance left: 5 * 0.1 = 0.5, so half of 2560.
    step(0.1);  // half the way in the first step (5 per second)
    EXPECT_NEAR(offset().x, -2560 * 0.5f, 0.01f);
    engine().time().set_time_scale(0);
    run_for(1);
    EXPECT_NEAR(offset().x, -2560 * 0.5f, 0.01f);
    engine().time().set_time_scale(1);
    // Each frame takes 5 / 60 of what is left, so the strip nears its page without a fixed end.
    // After 180 frames far less than the tolerance of 0.01 remains.
    run_for(3);
    EXPECT_NEAR(offset().x, -2560, 0.01f);
    EXPECT_EQ(offset().y, 0);

    // A vertical pager glides down and keeps its x.
    renew(1);
    strip->set_anchored_position({100, 50});
    SelectType1* vertical = make_pager([](SelectType1& p) {
        p.moveX = false;
        p.moveY = true;
        p.pageDistance = 600;
    });
    vertical->nowPage = 3;
    run_for(3);
    // Three pages of 600 below the start at 50 give -1750.
    EXPECT_NEAR(strip->anchored_position().y, 50 - 1800, 0.01f);
    EXPECT_EQ(strip->anchored_position().x, 100);
    // While dragged it does not glide.
    drag(vertical, {0, 20});
    float dragged = strip->anchored_position().y;
    run_for(1);
    EXPECT_EQ(strip->anchored_position().y, dragged);
}

TEST_F(PagerTest, PageStepsAndTheirQueries) {
    SelectType1* pager = make_pager();
    // With five pages the index runs from 0 to 4: there is nothing before 0 and nothing after 4.
    EXPECT_FALSE(pager->IsPrePageActionAble());
    EXPECT_TRUE(pager->IsNextPageActionAble());
    pager->PageStep(4);
    EXPECT_TRUE(pager->IsPrePageActionAble());
    EXPECT_FALSE(pager->IsNextPageActionAble());
    pager->PageStep(1);  // no bound
    // PageStep adds to the page without checking the range, so the caller has to ask the two
    // queries first if it must stay on a page.
    EXPECT_EQ(pager->nowPage, 5);
}

TEST_F(PagerTest, OpensOnThePageOfTheCurrentLevel) {
    // Ten levels share a page, so 10 is the last level of page 0 and 11 the first of page 1. Level
    // 0 also opens on page 0.
    for (auto [level, page] : {std::pair{1, 0}, std::pair{10, 0}, std::pair{11, 1}, std::pair{20, 1},
                               std::pair{21, 2}, std::pair{0, 0}}) {
        SCOPED_TRACE(level);
        renew(level);
        EXPECT_EQ(make_pager()->nowPage, page);
    }
    renew(1);
    // The text is replaced before the pager is made, so it finds no user row when it wakes.
    engine().resources().register_text("game_data", "not a game-data file");
    EXPECT_EQ(make_pager()->nowPage, 0);
    EXPECT_TRUE(log().has(LogLevel::Warning, "SelectType1: there is no user row; the pager opens on its first page"));
}

TEST_F(PagerTest, PlayersDragTurnsThePage) {
    SelectType1* pager = make_pager();
    // The pointer goes 600 pixels left, which moves the strip 1800 units: 1800 / 1280 is about
    // 1.4, so page 1. Spread over 10 steps, the last one is 60 pixels, yet it turns no further
    // page because the drag has already left page 0.
    UiTestDriver::drag({700, 300}, {100, 300}, 10);
    EXPECT_FALSE(pager->draging);
    EXPECT_EQ(pager->nowPage, 1);
    run_for(3);
    // After the release the strip glides back from 1800 to the exact place of page 1.
    EXPECT_NEAR(offset().x, -1280, 0.01f);
}

// --- page dots -------------------------------------------------------------------------

class PagePointTest : public PagerTest {
protected:
    std::shared_ptr<Sprite> on = std::make_shared<Sprite>("dot_on", Vector2(20, 20));
    // The two sprites differ in size, and this one is not square, so the size of a dot shows
    // whether it was taken from the sprite in use.
    std::shared_ptr<Sprite> off = std::make_shared<Sprite>("dot_off", Vector2(10, 12));
    // A plain page selector without a pager, so the tests set the page and the page count by hand.
    PageSelect* pages = nullptr;
    PagePoint1* dots = nullptr;
    // All fields are set before the first frame runs, because the dots are made a moment later
    // from what they hold then.
    void make_dots(bool runtime_positions = false) {
        pages = GameObject::create("Pages")->add_component<PageSelect>();
        GameObject* go = GameObject::create("Dots", canvas->transform());
        go->add_component<RectTransform>();
        dots = go->add_component<PagePoint1>();
        dots->choosePoint = on;
        dots->noChoosePoint = off;
        dots->selector = pages;
        dots->positionOffset = {-20, 5};
        dots->freashPositionInRuntime = runtime_positions;
    }
};

TEST_F(PagePointTest, OneDotPerPageAndTheCurrentOneMarked) {
    make_dots();
    pages->nowPage = 2;
    run_for(0.05);
    // The dots come with a delay: there are none after 0.05 s, and all of them are there after
    // 0.15 s.
    EXPECT_TRUE(dots->points.empty());
    run_for(0.1);
    ASSERT_EQ(dots->points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Image* dot = dots->points[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(dot->game_object()->name(), "point" + std::to_string(i));
        EXPECT_EQ(dot->transform()->parent(), dots->transform());
        // Dots stand 10 apart from the offset of -20, so dot 3 is at 10 * 3 - 20 = 10.
        EXPECT_EQ(dot->get_component<RectTransform>()->anchored_position(), Vector2(10.0f * i - 20, 5));
        EXPECT_EQ(dot->sprite(), i == 2 ? on : off);
        EXPECT_EQ(dot->get_component<RectTransform>()->size_delta(), i == 2 ? Vector2(20, 20) : Vector2(10, 12));
    }
    // The mark follows the page.
    pages->nowPage = 4;
    step();
    EXPECT_EQ(dots->points[4]->sprite(), on);
    EXPECT_EQ(dots->points[2]->sprite(), off);
    // A page stepped past the dots marks none.
    pages->nowPage = 5;
    step();
    for (auto& dot : dots->points) EXPECT_EQ(dot->sprite(), off);
    // A later page count is not followed.
    pages->maxPage = 7;
    run_for(1);
    // The number of dots is settled when they are made, so a page count changed later leaves five.
    EXPECT_EQ(dots->points.size(), 5u);
}

TEST_F(PagePointTest, DotsArePlacedAgainOnlyWhenAsked) {
    for (bool runtime : {false, true}) {
        SCOPED_TRACE(runtime);
        renew(1);
        make_dots(runtime);
        run_for(0.2);
        // The distance is changed once the dots exist. Dot 3 moves to 3 * 30 - 20 = 70 if
        // positions are refreshed at run time and otherwise stays at 10.
        dots->xDistance = 30;
        step();
        EXPECT_EQ(dots->points[3]->get_component<RectTransform>()->anchored_position().x, runtime ? 70 : 10);
    }
}

TEST_F(PagePointTest, DotsWithoutASelectorLogAnError) {
    make_dots();
    // The selector is taken away before the delay is over, so its absence is met when the dots are
    // due.
    dots->selector = nullptr;
    run_for(0.2);
    EXPECT_TRUE(dots->points.empty());
    EXPECT_TRUE(log().has(LogLevel::Error, "PagePoint1: no page selector is set; there are no dots"));
}

// --- pointer-event relay ---------------------------------------------------------------------

TEST_F(PagerTest, ListenerRelaysPressesOfItsObject) {
    GameObject* button = GameObject::create("Plus", canvas->transform());
    button->add_component<RectTransform>()->set_size_delta({100, 100});
    button->add_component<Image>();
    EventTriggerListener* listener = EventTriggerListener::Get(button);
    // A second Get returns the listener already on the object; another one would relay each event
    // twice.
    EXPECT_EQ(EventTriggerListener::Get(button), listener);
    EXPECT_EQ(button->get_components<EventTriggerListener>().size(), 1u);

    std::vector<std::string> calls;
    // Makes a delegate that notes its label and checks that it is handed the object the listener
    // sits on. The label and the object are captured by value because the delegate outlives this
    // call.
    auto record = [&](const char* what) {
        return [&calls, what, button](GameObject* go) {
            EXPECT_EQ(go, button);
            calls.emplace_back(what);
        };
    };
    listener->onDown = record("down");
    listener->onUp = record("up");
    listener->onClick = record("click");
    listener->onEnter = record("enter");
    listener->onExit = record("exit");
    listener->onSelect = record("select");
    listener->onUpdateSelect = record("update");
    ASSERT_TRUE(UiTestDriver::click(*button));
    // The press is relayed before the enter, and the click comes last, after the release.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "enter", "up", "click"}));

    calls.clear();
    // A click does not produce these kinds, so they are sent to the object directly.
    UiTestDriver::send(*button, EventTriggerType::Select);
    UiTestDriver::send(*button, EventTriggerType::UpdateSelected);
    UiTestDriver::send(*button, EventTriggerType::PointerExit);
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "update", "exit"}));

    // Other kinds go through the trigger's own entries; unset delegates are skipped.
    int dragged = 0;
    // The listener has no delegate for drags in use here, so the handler is added as an entry of
    // the trigger itself.
    listener->add_entry(EventTriggerType::Drag).add_listener([&](PointerEventData&) { ++dragged; });
    EXPECT_TRUE(UiTestDriver::send(*button, EventTriggerType::Drag));
    EXPECT_EQ(dragged, 1);
    // A kind with neither an entry nor a delegate is reported as not handled.
    EXPECT_FALSE(listener->handles_event(EventTriggerType::Scroll));
    // A delegate may be cleared at any time; the event is then passed over without a call.
    listener->onDown = nullptr;
    calls.clear();
    UiTestDriver::send(*button, EventTriggerType::PointerDown);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace pager_test

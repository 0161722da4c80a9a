// The minimap window: markers at their map positions and headings, clamped
// to the limits box or the range circle, the big map's open and close with
// its pause, drag switch and ignored presses, and marker and block images.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"
#include "world/minimap/MiniMap.h"
#include "world/minimap/MiniMapKuai.h"
#include "world/minimap/MiniMapPoint.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Needs a live parent, since its transform is read. Position and size are in the parent's canvas
// units, so nested parts are placed relative to one another.
RectTransform* Rect(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* r = go->add_component<RectTransform>();
    r->set_anchored_position(at);
    r->set_size_delta(size);
    return r;
}

// The tree built here is canvas, window, centre, map, picture. The map is the part that moves and
// is dragged, and the images of markers and blocks are added under it beside the picture.
class MiniMapTest : public testing_support::EngineTest {
protected:
    MiniMapTest() {
        engine().screen().set_size(1280, 720);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<RectTransform>();
        canvas->add_component<engine::Canvas>();
        canvas->add_component<engine::GraphicRaycaster>();
        window = Rect("MiniMap", canvas, {0, 0}, {160, 160})->game_object();
        // Held inactive while the parts are wired, so that the minimap first becomes active with
        // its references filled in.
        window->set_active(false);
        window->add_component<engine::Image>();
        minimap = window->add_component<MiniMap>();
        minimap->center = Rect("Center", window, {0, 0}, {160, 160});
        minimap->map = Rect("Map", minimap->center->game_object(), {0, 0}, {0, 0});
        minimap->mapImageRoot = Rect("Picture", minimap->map->game_object(), {0, 0}, {400, 400});
        const Vector2 edges[] = {{0, 80}, {0, -80}, {-80, 0}, {80, 0}};
        // The edges come in the order top, bottom, left, right, each 80 from the centre, which is
        // half of the 160 window.
        for (int i = 0; i < 4; ++i) minimap->limits[static_cast<std::size_t>(i)] = Rect("Limit", window, edges[i], {1, 1})->transform();
        // Its distance from the centre, 70, is what the minimap takes as the radius of its range
        // circle.
        minimap->rangePoint = Rect("RangePoint", window, {0, 70}, {1, 1})->transform();
        auto* drag = window->add_component<engine::ScrollRect>();
        drag->set_content(minimap->map.get());
        minimap->drager = drag;
        GameObject* close = Rect("Close", window, {70, 70}, {20, 20})->game_object();
        close->add_component<engine::Image>();
        minimap->closeButton = close->add_component<engine::Button>();
        minimap->openButton = Rect("OpenHint", window, {-70, 70}, {20, 20})->game_object();
        window->set_active(true);
    }

    // Height is y and the heading is a turn about y, so the map uses only x and z of the position.
    MiniMapPoint* Marker(const char* name, Vector3 at, float yaw, MiniPointType type = MiniPointType::Other) {
        GameObject* go = GameObject::create(name);
        go->transform()->set_position(at);
        go->transform()->set_euler_angles({0, yaw, 0});
        auto* p = go->add_component<MiniMapPoint>();
        p->type = type;
        return p;
    }
    // Null until the minimap has made the marker's image, so callers step at least one frame
    // first.
    static RectTransform* Icon(MiniMapPoint* p) {
        return p->inMiniMapUI ? p->inMiniMapUI->game_object()->get_component<RectTransform>() : nullptr;
    }

    GameObject* window = nullptr;
    MiniMap* minimap = nullptr;
};

// A map point is world x, z plus the centre offset, times the scale. For the bus that is (100 +
// 10) * 0.5 = 55 and -40 * 0.5 = -20; for the stop (-20 + 10) * 0.5 = -5 and 60 * 0.5 = 30.
TEST_F(MiniMapTest, MarkersSitAtTheirMapPointsTurnedByTheirHeading) {
    MiniMapPoint* bus = Marker("Bus", {100, 5, -40}, 90);
    MiniMapPoint* stop = Marker("Stop", {-20, 0, 60}, 0);
    minimap->centeroffset = {10, 0};
    step();
    EXPECT_FLOAT_EQ(minimap->scale, 0.5f);  // the small map's scale
    ASSERT_NE(Icon(bus), nullptr);
    EXPECT_EQ(Icon(bus)->anchored_position(), Vector2(55, -20));
    EXPECT_EQ(Icon(stop)->anchored_position(), Vector2(-5, 30));
    // Yaw grows clockwise seen from above while a z turn on the canvas grows counter-clockwise, so
    // a heading of 90 becomes -90, read back as 270.
    EXPECT_NEAR(Icon(bus)->local_euler_angles().z, 270, 1e-3);  // -90
    EXPECT_EQ(minimap->WorldToMapPosition({100, 5, -40}), Vector3(55, -20, 0));
    // Following the player keeps its icon in the middle of the window.
    bus->type = MiniPointType::Player;
    minimap->followPlayer = true;
    step();
    // The map moves by the opposite of the player's map point, (55, -20), which brings that point
    // to the window's centre.
    EXPECT_EQ(minimap->map->anchored_position(), Vector2(-55, 20));
    EXPECT_NEAR(glm::length(Icon(bus)->position() - window->transform()->position()), 0, 1e-3);
    // The map's content is the picture's size times the scale.
    EXPECT_EQ(minimap->map->size_delta(), Vector2(200, 200));
}

// The marker's map point is (500, 500) at scale 0.5, about 707 from the map's origin and far
// outside both shapes. The circle shortens the whole vector and keeps its direction, while the box
// cuts each axis on its own.
TEST_F(MiniMapTest, FarMarkersClampToTheRangeCircleWhenSmallAndToTheLimitsWhenOpen) {
    minimap->useRange = true;
    MiniMapPoint* far = Marker("Target", {1000, 0, 1000}, 0);
    step();
    EXPECT_FLOAT_EQ(minimap->range, 70);
    const Vector3 c = window->transform()->position();
    const Vector3 d = Icon(far)->position() - c;
    EXPECT_NEAR(glm::length(d), 70, 1e-3);
    EXPECT_NEAR(d.x, d.y, 1e-3);  // its true direction, north-east
    // Without alwaysShow it is not held back.
    far->alwaysShow = false;
    step();
    EXPECT_GT(glm::length(Icon(far)->position() - c), 70);
    far->alwaysShow = true;
    minimap->OpenBigMap();
    run_for(0.6);
    // Read again after opening, because the animation also moves the window to its open anchor
    // position.
    const Vector3 open_centre = window->transform()->position();
    const Vector3 p = Icon(far)->position();
    // Both axes stop at the limits, 80 from the centre, so the icon sits in the corner about 113
    // away. That is beyond the circle of 70, which shows that the range no longer applies once the
    // map is open, though useRange is still on.
    EXPECT_NEAR(p.x, open_centre.x + 80, 1e-3);
    EXPECT_NEAR(p.y, open_centre.y + 80, 1e-3);
}

TEST_F(MiniMapTest, BigMapOpensOnceWhilePausedAndClosingAlwaysResumes) {
    minimap->setTimeScale = true;
    step();
    ASSERT_TRUE(engine::UiTestDriver::click(*window));
    // The click still finds its target and returns true; it is the minimap that takes no notice of
    // it.
    ASSERT_TRUE(engine::UiTestDriver::click(*window));  // ignored while it animates
    EXPECT_TRUE(minimap->isOpen);
    EXPECT_TRUE(minimap->inTweening);
    // The pause, the drag switch and the two buttons change at the press itself, before the
    // animation has run.
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
    EXPECT_TRUE(minimap->drager->enabled());
    EXPECT_TRUE(minimap->closeButton->game_object()->active_self());
    EXPECT_FALSE(minimap->openButton->active_self());
    run_for(0.6);  // real time: the animation plays while the game is paused
    auto* rect = window->get_component<RectTransform>();
    EXPECT_EQ(rect->size_delta(), minimap->openMapSize);
    EXPECT_EQ(rect->anchored_position(), minimap->openMapAnchorPosition);
    EXPECT_FLOAT_EQ(minimap->scale, 1);
    EXPECT_FALSE(minimap->inTweening);
    EXPECT_FALSE(minimap->followPlayer);
    // The pause reaches the engine's own clock as well as the TimeManager.
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0);
    // Presses on the open map change nothing; the close button shrinks it.
    ASSERT_TRUE(engine::UiTestDriver::click(*window));
    EXPECT_TRUE(minimap->isOpen);
    ASSERT_TRUE(engine::UiTestDriver::click(*minimap->closeButton->game_object()));
    // As with opening, the flag and the drag switch turn at once; size, position and the buttons
    // are checked when the animation is over.
    EXPECT_FALSE(minimap->isOpen);
    EXPECT_FALSE(minimap->drager->enabled());
    run_for(0.6);
    EXPECT_EQ(rect->size_delta(), Vector2(160, 160));
    EXPECT_EQ(rect->anchored_position(), Vector2(0, 0));
    EXPECT_TRUE(minimap->followPlayer);
    EXPECT_TRUE(minimap->openButton->active_self());
    EXPECT_FALSE(minimap->closeButton->game_object()->active_self());
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    // Closing resumes the game even when opening did not pause it.
    minimap->setTimeScale = false;
    TimeManager::set_scale(0.5f);
    // With setTimeScale off, opening leaves the scale of 0.5 alone.
    minimap->OpenBigMap();
    run_for(0.6);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.5f);
    minimap->CloseBigMap();
    // Checked without a frame in between: the close call itself sets the scale to 1, and not back
    // to the 0.5 that was in force before.
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
    // Opened while the game is paused: it still opens, and closing leaves the game paused.
    run_for(0.6);
    // The wait before this lets the closing animation end, so that the next opening does not fall
    // into it. A scale of 0 at opening is the one case here where closing does not set 1.
    TimeManager::set_scale(0);
    minimap->OpenBigMap();
    run_for(0.6);
    EXPECT_FALSE(minimap->inTweening);
    EXPECT_TRUE(minimap->isOpen);
    minimap->CloseBigMap();
    run_for(0.6);
    EXPECT_FALSE(minimap->isOpen);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
}

TEST_F(MiniMapTest, MarkerAndBlockImagesComeAndGoWithTheirObjects) {
    MiniMapPoint* stop = Marker("Stop", {0, 0, 0}, 0);
    step();
    const int children = minimap->map->transform()->child_count();
    // The reference turns false once the image is destroyed, which lets the test see that
    // switching the marker off removes its icon.
    engine::Ref<engine::Image> first = stop->inMiniMapUI;
    // Called directly while the marker is already registered, to show that registering twice adds
    // neither a point nor a second image.
    stop->on_enable();  // switched on twice: still one icon
    EXPECT_EQ(minimap->points.size(), 1u);
    EXPECT_EQ(minimap->map->transform()->child_count(), children);
    stop->set_enabled(false);
    step();
    EXPECT_TRUE(minimap->points.empty());
    EXPECT_FALSE(first);
    stop->set_enabled(true);
    step();
    ASSERT_EQ(minimap->points.size(), 1u);
    EXPECT_TRUE(stop->inMiniMapUI);
    EXPECT_NE(stop->inMiniMapUI.get(), first.get());

    // A block switched on and then started has one image, first under the map, at raw world x, z.
    GameObject* block = GameObject::create("Block");
    block->transform()->set_position({30, 0, -50});
    block->transform()->set_euler_angles({0, 45, 0});
    auto* kuai = block->add_component<MiniMapKuai>();
    step();
    ASSERT_TRUE(kuai->inMiniMapUI);
    auto* image = kuai->inMiniMapUI->game_object()->get_component<RectTransform>();
    // Being first among the children puts the block's image beneath its siblings, since a canvas
    // draws children in order.
    EXPECT_EQ(image->transform()->get_sibling_index(), 0);
    // World x, z is used as it is: the 0.5 scale that halves a marker's position is not applied to
    // the image's own coordinates.
    EXPECT_EQ(image->local_position(), Vector3(30, -50, 0));
    EXPECT_EQ(image->size_delta(), Vector2(130, 130));
    // The image carries its block's name, so counting names finds a second image if enabling and
    // starting each made one.
    int blocks = 0;
    for (engine::Transform* child : minimap->map->transform()->children())
        if (child->game_object()->name() == "Block") ++blocks;
    EXPECT_EQ(blocks, 1);
}

// The ends map to x = 0 and x = 10, so the image is centred at 5 with a length of 10 in its height
// and the given 6 as its width. Turned by -90, its upward side points east.
TEST_F(MiniMapTest, RouteSegmentsAreStretchedAndTurnedAlongTheRoad) {
    engine::Image* line = minimap->AddMapImage("RouteLine", nullptr, engine::Color(0, 0.6f, 1, 1), {4, 4});
    ASSERT_NE(line, nullptr);
    auto* rect = line->game_object()->get_component<RectTransform>();
    step();
    minimap->PlaceSegmentOnMap(rect, {0, 0, 0}, {20, 0, 0}, 6);  // 20 units east at scale 0.5
    EXPECT_EQ(rect->anchored_position(), Vector2(5, 0));
    EXPECT_EQ(rect->size_delta(), Vector2(6, 10));
    EXPECT_NEAR(rect->local_euler_angles().z, 270, 1e-3);
}

} // namespace

// The level's route on the HUD's minimap: the guidance draws its line as
// images under the minimap's map rect, at the minimap's own conversions of
// the route's points, and keeps them there as the route is redrawn.

#include <gtest/gtest.h>

#include "content/scenes/IngameMinimap.h"
#include "content/scenes/IngameRoute.h"
#include "engine/os/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/minimap/MiniMap.h"
#include "world/minimap/MiniMapPoint.h"
#include "world/minimap/MiniMapRouteMap.h"
#include "world/route/RouteFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

class RouteOnMinimapTest : public route_test::RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        engine().screen().set_size(1280, 720);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<RectTransform>();
        canvas->add_component<engine::Canvas>();
        content::build_ingame_minimap(*canvas);
        minimap = MiniMap::single.get();
        ASSERT_NE(minimap, nullptr);
        routeMap = minimap->game_object()->get_component<MiniMapRouteMap>();
        ASSERT_NE(routeMap, nullptr);
        source->set_position({-60, 0, -82.5f});
        target->set_position({40, 0, 82.5f});
    }
    MiniMap* minimap = nullptr;
    MiniMapRouteMap* routeMap = nullptr;
};

TEST_F(RouteOnMinimapTest, TheRoutesLineLiesOnTheMinimapAtItsConvertedPoints) {
    // One request made before the minimap is linked, one after: both draw on it.
    TrafficNavigationPath* before = nav->AddNavigation(source, target, NavigationOption::Map);
    content::DrawRouteOnMinimap(*nav, *routeMap);
    GameObject* other = GameObject::create("OtherTarget");
    other->transform()->set_position({80, 0, 0});
    TrafficNavigationPath* after = nav->AddNavigation(source, other->transform(), NavigationOption::Map);
    auto* bus = source->game_object()->add_component<MiniMapPoint>();
    run_frames(3);
    ASSERT_NE(bus->inMiniMapUI.get(), nullptr);
    const int busIcon = bus->inMiniMapUI->transform()->get_sibling_index();

    for (TrafficNavigationPath* request : {before, after}) {
        const std::vector<Vector3>& points = request->crossPath->worldPathPoints;
        ASSERT_GE(points.size(), 3u);
        const TrafficMapNavigationItems& items = request->mapNavigation;
        ASSERT_GE(items.straightItems.size(), points.size() - 1);
        ASSERT_GE(items.dotItems.size(), points.size());
        const float unit = items.itemUnit;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            SCOPED_TRACE(i);
            auto* piece = dynamic_cast<RectTransform*>(items.straightItems[i]->transform());
            ASSERT_NE(piece, nullptr);
            EXPECT_TRUE(piece->game_object()->active_self());
            EXPECT_EQ(piece->parent(), minimap->map.get());
            const Vector3 at = minimap->WorldToMapPosition(points[i]);
            EXPECT_NEAR(piece->anchored_position().x, at.x, 1e-3f);
            EXPECT_NEAR(piece->anchored_position().y, at.y, 1e-3f);
            // Its up axis runs along the segment on the map, its length covers the segment at the map's scale.
            const Vector3 d = points[i + 1] - points[i];
            const Vector3 up = piece->local_rotation() * Vector3(0, 1, 0);
            EXPECT_NEAR(glm::length(up - glm::normalize(Vector3(d.x, d.z, 0))), 0, 1e-3f);
            EXPECT_NEAR(piece->local_scale().y, glm::length(d) / unit * minimap->scale, 1e-3f);
            EXPECT_LT(piece->get_sibling_index(), busIcon);  // the bus shows above the line
            EXPECT_NEAR(piece->size_delta().y * piece->local_scale().y, glm::length(d) * minimap->scale, 1e-2f);
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto* dot = dynamic_cast<RectTransform*>(items.dotItems[i]->transform());
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->parent(), minimap->map.get());
            EXPECT_TRUE(dot->game_object()->active_self());
            const Vector3 at = minimap->WorldToMapPosition(points[i]);
            EXPECT_NEAR(glm::length(engine::Vector2(at.x, at.y) - dot->anchored_position()), 0, 1e-3f);
        }
        // Nothing is drawn in the world for a map-only route.
        EXPECT_TRUE(request->worldNavigation.straightItems.empty());
    }

    // Without its minimap the route's map line is hidden.
    engine::destroy_immediate(routeMap);
    run_frames(2);
    for (const auto& piece : before->mapNavigation.straightItems) EXPECT_FALSE(piece->game_object()->active_self());
}

} // namespace

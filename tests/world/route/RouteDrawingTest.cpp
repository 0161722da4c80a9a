// Route markers: pooled straight pieces and dots along the polyline, in the
// world and on a minimap (here a stand-in with the minimap's conversions),
// shown by the request's option and hidden, never destroyed, when unused.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/route/RouteFixture.h"
#include "world/route/RouteMap.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A minimap of scale 2 seen from above: x and z of the world become x and y.
class StandInMap : public RouteMap {
public:
    engine::RectTransform* rect = nullptr;
    engine::RectTransform* map() const override { return rect; }
    float scale() const override { return 2; }
    // The height (y) is dropped and the ground plane is doubled, so world (20, 0, 0) lands at map
    // (40, 0), the place the first test expects for its second dot.
    Vector3 WorldToMapPosition(const Vector3& p) const override { return {p.x * 2, p.z * 2, 0}; }
    // The order matters: the forward direction is set first only so that the heading can be read
    // back as the y Euler angle, then the whole rotation is replaced by a turn about z. A heading
    // of 90 degrees becomes -90 about z. The direction must not have zero length, since
    // normalizing it would give NaN.
    void WorldForwardToMapUp(engine::Transform* target, const Vector3& forward) const override {
        target->set_forward(glm::normalize(forward));
        target->set_local_rotation(engine::math::euler(0, 0, -target->euler_angles().y));
    }
};

class RouteDrawingTest : public route_test::RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        markers = GameObject::create("Markers");
        straight = GameObject::create("Straight");
        // A z scale other than 1 lets the tests tell a stretch that multiplies the template's own
        // scale from one that overwrites it.
        straight->transform()->set_local_scale({1, 1, 1.5f});
        dot = GameObject::create("Dot");
        GameObject* canvas = GameObject::create("MapRect");
        map.rect = canvas->add_component<engine::RectTransform>();
        mapStraight = MapImage("MapStraight");
        mapDot = MapImage("MapDot");
        // The base SetUp must have run by now, because nav, source and target come from it.
        request = std::make_unique<TrafficNavigationPath>(nav, source, target);
        auto& w = request->worldNavigation;
        w.itemParent = markers->transform();
        w.straightItemTemplate = straight;
        w.dotItemTemplate = dot;
        auto& m = request->mapNavigation;
        m.SetMap(&map, map.rect);
        m.straightItemTemplate = mapStraight;
        m.dotItemTemplate = mapDot;
    }
    engine::Image* MapImage(const char* name) {
        GameObject* go = GameObject::create(name);
        go->add_component<engine::RectTransform>();
        return go->add_component<engine::Image>();
    }
    // Puts the points straight into the request's path, so the expected markers depend on the
    // given line alone and not on a route search.
    void Draw(std::vector<Vector3> points, NavigationOption option) {
        request->crossPath->worldPathPoints = std::move(points);
        request->navigationOption = option;
        request->FreshPathNavigation();
    }
    // Counts by each marker's own active flag, so a hidden parent makes no difference. Every entry
    // must refer to a living object: after destroying a marker, draw again before counting.
    template <class T>
    static int Shown(const std::vector<engine::Ref<T>>& pool) {
        int n = 0;
        for (const auto& item : pool) {
            const GameObject* go = nullptr;
            if constexpr (std::is_same_v<T, GameObject>) go = item.get();
            else go = item->game_object();
            n += go->active_self();
        }
        return n;
    }
    GameObject* markers = nullptr;
    GameObject* straight = nullptr;
    GameObject* dot = nullptr;
    engine::Image* mapStraight = nullptr;
    engine::Image* mapDot = nullptr;
    // Declared before the request, which is given its address: members are destroyed in reverse
    // order, so the map outlives the request.
    StandInMap map;
    std::unique_ptr<TrafficNavigationPath> request;
};

TEST_F(RouteDrawingTest, StraightPiecesStretchOverTheirSegmentsAndDotsSitOnThePoints) {
    // An L-shaped line with segments of 20 and 10: three points give three dots but only two
    // straight pieces.
    Draw({{0, 0, 0}, {20, 0, 0}, {20, 0, 10}}, NavigationOption::Both);
    const auto& w = request->worldNavigation;
    ASSERT_EQ(w.straightItems.size(), 2u);
    ASSERT_EQ(w.dotItems.size(), 3u);
    engine::Transform* first = w.straightItems[0]->transform();
    EXPECT_EQ(first->parent(), markers->transform());
    EXPECT_NEAR(glm::length(first->forward() - Vector3(1, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(first->local_scale().z, 1.5f * 2, 1e-5f);  // 20 long at a unit of 10
    EXPECT_NEAR(w.straightItems[1]->transform()->local_scale().z, 1.5f, 1e-5f);
    EXPECT_NEAR(glm::length(w.dotItems[2]->transform()->position() - Vector3(20, 0, 10)), 0, 1e-5f);

    const auto& m = request->mapNavigation;
    ASSERT_EQ(m.straightItems.size(), 2u);
    auto* piece = dynamic_cast<engine::RectTransform*>(m.straightItems[0]->transform());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->parent(), map.rect);
    // On the map a piece extends along y, not z. The width in x takes the map's scale of 2 but not
    // the stretch for length.
    EXPECT_NEAR(piece->local_scale().y, 2 * 2, 1e-5f);  // stretched twice, times the map's scale
    EXPECT_NEAR(piece->local_scale().x, 2, 1e-5f);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(m.dotItems[1]->transform())->anchored_position(),
              engine::Vector2(40, 0));
}

TEST_F(RouteDrawingTest, TheOptionChoosesWhereMarkersShowAndSurplusMarkersAreOnlyHidden) {
    Draw({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}}, NavigationOption::Both);
    // Refers to the dot of the fourth point, the first to become surplus when the line gets
    // shorter.
    engine::Ref<GameObject> kept = request->worldNavigation.dotItems[3];

    struct Case { NavigationOption option; int world, map; };
    // Four points make 3 pieces and 4 dots, hence 7 wherever markers show. Going from Map to World
    // and from None to Both also proves that hidden markers are shown again.
    for (const Case& c : {Case{NavigationOption::Map, 0, 7}, Case{NavigationOption::World, 7, 0},
                          Case{NavigationOption::None, 0, 0}, Case{NavigationOption::Both, 7, 7}}) {
        Draw({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}}, c.option);
        EXPECT_EQ(Shown(request->worldNavigation.straightItems) + Shown(request->worldNavigation.dotItems), c.world);
        EXPECT_EQ(Shown(request->mapNavigation.straightItems) + Shown(request->mapNavigation.dotItems), c.map);
    }
    // A shorter line hides the rest of the pool; the markers stay for later.
    Draw({{0, 0, 0}}, NavigationOption::World);
    // A single point has no segment, so no piece is left showing, yet it still gets its dot.
    EXPECT_EQ(Shown(request->worldNavigation.straightItems), 0);
    EXPECT_EQ(Shown(request->worldNavigation.dotItems), 1);
    EXPECT_EQ(request->worldNavigation.dotItems.size(), 4u);
    EXPECT_TRUE(static_cast<bool>(kept));
    Draw({}, NavigationOption::World);
    EXPECT_EQ(Shown(request->worldNavigation.dotItems), 0);

    // No dot template: dots hidden, straight pieces still drawn; a destroyed marker comes back.
    request->worldNavigation.dotItemTemplate = nullptr;
    // Destroyed at once, so the pool already has a dead entry when the next draw needs two pieces
    // for its three points.
    engine::destroy_immediate(request->worldNavigation.straightItems[0].get());
    Draw({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}, NavigationOption::World);
    EXPECT_EQ(Shown(request->worldNavigation.straightItems), 2);
    EXPECT_EQ(Shown(request->worldNavigation.dotItems), 0);
    // The dots were already hidden by the missing template, so only the two straight pieces can
    // show the effect of clearing.
    request->ClearNavigationPath();
    EXPECT_EQ(Shown(request->worldNavigation.straightItems), 0);
}

} // namespace

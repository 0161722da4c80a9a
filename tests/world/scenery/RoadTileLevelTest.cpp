// The road-tile level builder: replaying a recorded layout (also with a tile
// name the game does not have), generation under the difficulty allowances,
// the tiles' turns from the exit tables, and the spot thinning.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "world/daytime/SceneChanger.h"
#include "world/daytime/TavoDayTimeSystem.h"
#include "world/scenery/LevelCreator.h"
#include "world/scenery/Map.h"
#include "world/scenery/RoadMapCreator.h"
#include "world/scenery/RoadPoint.h"
#include "engine/physics/BoxCollider.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// These tests drive the road-tile builder in both of its modes, then the spot thinning and the
// waypoint links. The constructor registers the turn tables under the names Map uses, and Tile and
// Builder supply templates and a builder to work with. Generation through CrearWorld fills the
// same name, position and angle lists that a replay reads, so the tests can inspect a layout
// through them. Placed tiles become children of the builder, which is how Placed finds them.
class RoadTileLevelTest : public testing_support::EngineTest {
protected:
    RoadTileLevelTest() {
        // Straight tiles: entered going north they stay straight; entered going east they turn to face east.
        engine().resources().register_template(Map::kStraightTable, [](GameObject& root) {
            // A row holds the direction of entry, the turn in degrees and the direction of exit
            // that goes with it. Here a tile entered going east, (1, 0), is turned by 90 and left
            // going east.
            MapData north{{0, 1}, {0}, {{0, 1}}};
            MapData east{{1, 0}, {90}, {{1, 0}}};
            root.add_component<Map>()->mapDatas = {north, east};
        });
        // Corner tiles entered going north leave east.
        engine().resources().register_template(Map::kCornerTable, [](GameObject& root) {
            // This is the table's only row, so a corner entered from another direction finds no
            // turn.
            root.add_component<Map>()->mapDatas = {MapData{{0, 1}, {90}, {{1, 0}}}};
        });
    }

    GameObject* Tile(const char* name, bool easy, bool medium, bool hard, bool corner = false) {
        // The flags are captured by value because the registered function can run after this call
        // has returned.
        engine().resources().register_template(name, [=](GameObject& root) {
            auto* m = root.add_component<Map>();
            m->easy = easy;
            m->medium = medium;
            m->hard = hard;
            m->is90 = corner;
            // The exit starts as north and keeps that value when no table row matches the entry.
            m->outMapVec = {0, 1};
        });
        return engine().resources().load_template(name);
    }

    RoadMapCreator* Builder(bool auto_create = false) {
        GameObject* go = GameObject::create("RoadLevel");
        // The object stays inactive until its fields are set, so activation meets a complete
        // builder.
        go->set_active(false);
        auto* b = go->add_component<RoadMapCreator>();
        b->autoCreat = auto_create;
        // The start and end tiles belong to no difficulty class and are kept out of maps, so
        // generation cannot pick them as ordinary tiles.
        b->startMap = Tile("Start", false, false, false);
        b->endMap = Tile("End", false, false, false);
        go->set_active(true);
        return b;
    }

    static std::vector<GameObject*> Placed(RoadMapCreator* b) {
        std::vector<GameObject*> out;
        for (engine::Transform* t : b->transform()->children()) out.push_back(t->game_object());
        return out;
    }
};

TEST_F(RoadTileLevelTest, ReplayPlacesTheRecordedTilesAndPassesTheWeather) {
    GameObject* day = GameObject::create("DayTime");
    day->set_active(false);
    auto* system = day->add_component<TavoDayTimeSystem>();
    system->timeInitType = TavoDayTimeSystem::TimeInitType::FieldValue;
    // Five entries make the weather value 3 used below a valid index.
    system->datas.resize(5);
    day->set_active(true);
    GameObject::create("Weather")->add_component<SceneChanger>();

    GameObject* go = GameObject::create("RoadLevel");
    go->set_active(false);
    auto* b = go->add_component<RoadMapCreator>();
    b->maps = {engine::Ref<GameObject>(Tile("Straight", true, false, false)),
               engine::Ref<GameObject>(Tile("Corner", false, true, false, true))};
    b->startMap = Tile("Start", false, false, false);
    b->endMap = Tile("End", false, false, false);
    // The three lists run in parallel, one entry per tile. The unknown name sits in the middle to
    // show that the entries after it keep their own position and angle.
    b->mapsName = {"Straight", "Bridge", "Corner"};
    b->mapsPosition = {{0, 0, 130}, {0, 0, 260}, {0, 0, 390}};
    b->mapsAnlge = {{0, 0, 0}, {0, 0, 0}, {0, 90, 0}};
    b->endMapPosition = {130, 0, 390};
    b->endMapAngle = {0, 270, 0};
    b->weather = 3;
    // Nothing calls CrearWorld here: activating the builder with a recorded layout is enough to
    // replay it.
    go->set_active(true);
    step();

    std::vector<GameObject*> tiles = Placed(b);
    // The four are the two known tiles plus the start and end tiles. The end tile comes last, so
    // its angle is read from tiles[3].
    ASSERT_EQ(tiles.size(), 4u);  // the unknown "Bridge" makes nothing
    EXPECT_TRUE(log().contains("no tile named \"Bridge\""));
    EXPECT_EQ(tiles[0]->name(), "Straight(Clone)");
    EXPECT_EQ(tiles[1]->name(), "Corner(Clone)");
    // The corner stands at its own recorded 390, not at the 260 of the skipped entry.
    EXPECT_NEAR(glm::length(tiles[1]->transform()->position() - Vector3(0, 0, 390)), 0, 1e-3);
    EXPECT_NEAR(tiles[1]->transform()->euler_angles().y, 90, 1e-3);
    EXPECT_NEAR(tiles[3]->transform()->euler_angles().y, 270, 1e-3);
    EXPECT_TRUE(b->loadmap.empty());  // replays are not the builder's own placements
    EXPECT_EQ(system->index, 3);
}

TEST_F(RoadTileLevelTest, GenerationKeepsToTheAllowances) {
    struct Case {
        const char* what;
        int easy, medium, hard;
        bool classless;
        std::size_t most;
    };
    // With two easy tiles allowed and no hard ones, the result must be exactly two easy tiles. A
    // tile of no class uses up no allowance, so the layout grows past 300 tiles even with all
    // counts at zero. One negative count stops generation before the first tile, although five
    // easy and five hard are still allowed.
    for (const Case& c : {Case{"two easy", 2, 0, 0, false, 2}, Case{"a classless tile", 0, 0, 0, true, 1000},
                          Case{"a negative count", 5, -1, 5, true, 0}}) {
        RoadMapCreator* b = Builder();
        b->maps = {engine::Ref<GameObject>(Tile("Easy", true, false, false)),
                   engine::Ref<GameObject>(Tile("Hard", false, false, true))};
        if (c.classless) b->maps.emplace_back(Tile("Plain", false, false, false));
        b->easyCount = c.easy;
        b->mediumCount = c.medium;
        b->hardCount = c.hard;
        b->CrearWorld();
        EXPECT_LE(b->mapsName.size(), c.most) << c.what;
        if (!c.classless) {
            EXPECT_EQ(b->mapsName.size(), 2u) << c.what;
            for (const std::string& n : b->mapsName) EXPECT_EQ(n, "Easy") << c.what;
        }
        if (c.classless && c.most == 1000) EXPECT_GT(b->mapsName.size(), 300u) << c.what;
        // The builder's own placements include the start and end tiles, which the recorded names
        // leave out.
        EXPECT_EQ(b->loadmap.size(), b->mapsName.size() + 2) << c.what;
        // Each recorded tile adds 13 to the time, so two easy tiles give 26.
        EXPECT_FLOAT_EQ(b->BestTime, 13.0f * static_cast<float>(b->mapsName.size())) << c.what;
        // Cells are 130 wide and the layout leaves the start going north, so the first tile stands
        // at z = 130.
        if (!b->mapsName.empty()) EXPECT_EQ(b->mapsPosition[0], Vector3(0, 0, 130)) << c.what;
        if (c.most == 0) EXPECT_EQ(b->endMapPosition, Vector3(0, 0, 130)) << c.what;  // one cell past the start
        // Each case builds its own level, so the last one is removed before the next begins.
        engine::destroy_immediate(b->game_object());
    }
}

TEST_F(RoadTileLevelTest, TilesTurnByTheirExitTableAndTheEndTileFacesTheLastExit) {
    RoadMapCreator* b = Builder();
    b->maps = {engine::Ref<GameObject>(Tile("Corner", true, false, false, true))};
    b->easyCount = 1;
    b->CrearWorld();
    ASSERT_EQ(b->mapsName.size(), 1u);
    // The tile is entered going north, and the corner table's row for (0, 1) turns it by 90.
    EXPECT_NEAR(b->mapsAnlge[0].y, 90, 1e-3);
    // Cell (0, 1) times the cell size of 130 is the position (0, 0, 130); the exit (1, 0) then
    // leads to cell (1, 1) for the end tile.
    EXPECT_EQ(b->mapIndex[0], Vector2(0, 1));
    // The corner leaves east: the end tile is one cell east of it, heading 270.
    EXPECT_EQ(b->endMapPosition, Vector3(130, 0, 130));
    EXPECT_NEAR(b->endMapAngle.y, 270, 1e-3);
    // A tile entered from a direction its table does not know stays unturned.
    GameObject* loose = engine::instantiate(*Tile("Corner", true, false, false, true));
    Map* m = loose->get_component<Map>();
    m->ChooseRotateRandom({-1, 0});
    EXPECT_EQ(m->outMapVec, Vector2(0, 1));
    EXPECT_NEAR(loose->transform()->euler_angles().y, 0, 1e-3);
    // Clearing destroys what the generation placed.
    b->Clear();
    // The count is taken after a step, so that removals put off to the end of a frame are done as
    // well.
    step();
    EXPECT_EQ(Placed(b).size(), 0u);
}

TEST_F(RoadTileLevelTest, SpotThinningKeepsNumberSpotsAndRaisesTheStart) {
    auto* creator = GameObject::create("Creator")->add_component<LevelCreator>();
    std::vector<engine::Ref<GameObject>> spots;
    for (int i = 0; i < 6; ++i) {
        GameObject* s = GameObject::create("Spot" + std::to_string(i));
        // Spots stand 10 apart, so a position tells which spot it came from even after the spot is
        // gone.
        s->transform()->set_position({static_cast<float>(i) * 10, 0, 0});
        spots.emplace_back(s);
    }
    std::vector<engine::Ref<GameObject>> finals = {engine::Ref<GameObject>(GameObject::create("FinalA")),
                                                   engine::Ref<GameObject>(GameObject::create("FinalB"))};
    // The test keeps its own references, since a reference turns false once its object is
    // destroyed and so shows which spots were removed.
    creator->missionlist = spots;
    creator->finallist = finals;
    creator->startpoint = GameObject::create("Start")->transform();
    creator->CreartLevel();
    int left = 0;
    bool start_on_removed = false;
    const Vector3 start = creator->startpoint->position();
    for (int i = 0; i < 6; ++i) {
        // The start must land on the place of a removed spot, raised by 2.5. For spot 3 that is
        // (30, 2.5, 0).
        if (spots[static_cast<std::size_t>(i)]) ++left;
        else if (glm::length(start - Vector3(static_cast<float>(i) * 10, 2.5f, 0)) < 1e-3) start_on_removed = true;
    }
    // Two of the six spots go, and one of the two gives its place to the start.
    EXPECT_EQ(left, 4);
    EXPECT_TRUE(start_on_removed);
    // Exactly one of the two finals remains.
    EXPECT_EQ(static_cast<int>(bool(finals[0])) + static_cast<int>(bool(finals[1])), 1);
    // Too few spots: nothing changes.
    creator->missionlist = {spots[0]};
    creator->CreartLevel();
    EXPECT_TRUE(log().contains("LevelCreator: needs more than 4 mission spots"));
}

TEST_F(RoadTileLevelTest, WaypointLinksMergeTouchingEndsAndGoWhenPlayStarts) {
    auto point = [](const char* name) {
        GameObject* go = GameObject::create(name);
        // The points stay inactive during the linking, because an active one is removed once play
        // starts.
        go->set_active(false);
        go->add_component<engine::BoxCollider>()->set_is_trigger(true);
        return go->add_component<RoadPoint>();
    };
    RoadPoint* end = point("End");
    RoadPoint* other = point("OtherStart");
    RoadPoint* after = point("After");
    other->next = after;
    // The trigger is called directly, without physics. The end takes over the link of the point it
    // touches, so it leads to After and skips the overlapping OtherStart.
    end->on_trigger_enter(other->game_object()->get_component<engine::Collider>());
    EXPECT_EQ(end->next.get(), after);
    // The reference is taken before activation, because the plain pointer must not be used once
    // the object is destroyed.
    engine::Ref<GameObject> link(end->game_object());
    end->game_object()->set_active(true);
    step();
    EXPECT_FALSE(link);
}

} // namespace

// The level's follow camera keeps the bus in sight while the bus drives out
// from under a low stop canopy, along a street narrow between two buildings,
// and out of a deep archway: for each view from outside the bus, no stretch
// of more than 0.2 s has the bus hidden.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/FollowCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/BusSight.h"
#include "support/EngineTest.h"
#include "vehicle/camera/SmoothFollow.h"

namespace {

using engine::Vector3;

struct Obstacle {
    Vector3 center;
    Vector3 size;
};

struct SightCase {
    const char* view;
    const char* place;
    std::vector<Obstacle> obstacles;
};
void PrintTo(const SightCase& c, std::ostream* out) { *out << c.view << " by the " << c.place; }

class FollowCameraSightTest : public testing_support::EngineTest, public testing::WithParamInterface<SightCase> {
protected:
    FollowCameraSightTest() { content::register_content(engine()); }

    static void Solid(const Obstacle& o) {
        engine::GameObject* box = engine::GameObject::create("Solid");
        box->transform()->set_position(o.center);
        box->add_component<engine::BoxCollider>()->set_size(o.size);
    }
};

TEST_P(FollowCameraSightTest, TheBusIsNeverHiddenForMoreThanAFifthOfASecond) {
    const SightCase& c = GetParam();
    for (const Obstacle& o : c.obstacles) Solid(o);
    engine::GameObject* bus = engine::GameObject::create("Bus");
    engine::GameObject* body = engine::GameObject::create("Body", bus->transform());
    body->transform()->set_local_position({0, 1.6f, 0});
    body->add_component<engine::BoxCollider>()->set_size({2.5f, 3.2f, 12});

    SmoothFollow* follow = content::build_follow_camera();
    follow->target = bus;
    step();
    follow->ChangeCameraByName(c.view, false);

    double hidden = 0, longest = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        // Out at 6 m/s along +z, from a standstill under the obstacles.
        bus->transform()->set_position({0, 0, 6.0f * static_cast<float>(frame) / 60.0f});
        step();
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        hidden = testing_support::bus_in_sight(camera, bus->transform()) ? 0 : hidden + 1.0 / 60.0;
        longest = std::max(longest, hidden);
    }
    EXPECT_LE(longest, 0.2) << c.view << " " << c.place;
}

const std::vector<Obstacle> kLowCanopy = {{{1.5f, 5.4f, 0}, {10, 0.15f, 14}}};
const std::vector<Obstacle> kNarrowStreet = {{{-7, 10, 20}, {4, 20, 80}}, {{7, 10, 20}, {4, 20, 80}}};
const std::vector<Obstacle> kArchway = {{{0, 9, -2}, {20, 6, 24}}};

INSTANTIATE_TEST_SUITE_P(
    Views, FollowCameraSightTest,
    testing::Values(SightCase{"Camera", "canopy", kLowCanopy}, SightCase{"Camera1", "canopy", kLowCanopy},
                    SightCase{"GetOnBus", "street", kNarrowStreet}, SightCase{"CarBack", "street", kNarrowStreet},
                    SightCase{"Camera", "archway", kArchway}, SightCase{"Camera1", "archway", kArchway}),
    [](const testing::TestParamInfo<SightCase>& info) {
        return std::string(info.param.view) + "_" + info.param.place;
    });

} // namespace

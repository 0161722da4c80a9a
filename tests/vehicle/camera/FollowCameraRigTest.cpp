// The level's follow-camera rig: its objects, and where each of its views
// puts the camera around a 12 m bus (root on the ground at the body's middle,
// body from z = -6 to 6, 2.5 m wide, 3 m high).

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/FollowCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "vehicle/camera/SmoothFollow.h"

namespace {

using engine::Vector3;

// Each test gets a fresh rig and a bus at the origin facing +z. The view tests settle on a view
// and then read the main camera's world position, which equals its place relative to the bus until
// a test turns the bus.
class FollowCameraRigTest : public testing_support::EngineTest {
protected:
    FollowCameraRigTest() {
        follow = content::build_follow_camera();
        bus = engine::GameObject::create("Bus");
        // One frame runs before the target is set, so the follow component starts without a
        // target.
        step();
        follow->target = bus;
    }
    engine::Camera* camera() { return engine::Camera::main(); }
    Vector3 eye() { return camera()->transform()->position(); }
    // Where the view settles behind a bus standing at the origin facing +z.
    void Settle(const std::string& view) {
        // False snaps to the view instead of gliding, so nothing carries over from the view
        // before. An unlisted name only logs and keeps the old view.
        follow->ChangeCameraByName(view, false);
        run_for(2);
    }
    SmoothFollow* follow = nullptr;
    engine::GameObject* bus = nullptr;
};

TEST_F(FollowCameraRigTest, RigHasItsObjectsAndEveryViewTheLevelNames) {
    engine::GameObject* root = engine::GameObject::find("FollowCamera");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->get_component<SmoothFollow>(), follow);
    EXPECT_EQ(follow->updateType, SmoothFollowUpdateType::AfterFrame);
    ASSERT_NE(engine::GameObject::find("FollowCamera/AnchorPoint/MainCamera"), nullptr);
    EXPECT_EQ(follow->AnchorPoint.get(), engine::GameObject::find("FollowCamera/AnchorPoint"));
    ASSERT_NE(camera(), nullptr);
    EXPECT_EQ(camera()->game_object(), engine::GameObject::find("FollowCamera/AnchorPoint/MainCamera"));
    // Switching matches names exactly, case included, so the odd spellings here are the real keys.
    for (const char* name : {"Camera", "FristCamera", "CarBack", "CarBack2", "GetOnBus", "Camera1"})
        EXPECT_NE(follow->ReturnCamera(name), nullptr) << name;
    // Nothing has switched views yet, so this is the view the rig starts with.
    EXPECT_EQ(follow->nowFollowData->name, "Camera");
    EXPECT_NE(follow->nowFollowData, follow->ReturnCamera("Camera"));  // a private copy
}

TEST_F(FollowCameraRigTest, EachViewLooksAtTheBusFromItsPlace) {
    struct Case {
        const char* view;
        bool (*placed)(const Vector3&);
    } cases[] = {
        {"Camera", [](const Vector3& p) { return p.z < -8 && p.y > 4 && std::abs(p.x) < 0.5f; }},
        {"FristCamera", [](const Vector3& p) { return p.z > 3 && p.z < 6 && p.y > 1.5f && p.y < 3 && p.x < 0; }},
        {"CarBack", [](const Vector3& p) { return p.z > 6 && p.y > 3; }},
        {"CarBack2", [](const Vector3& p) { return p.z > 10 && p.y > 10; }},  // farther and higher
        {"GetOnBus", [](const Vector3& p) { return p.x > 6 && p.y > 1.5f; }},
        {"Camera1", [](const Vector3& p) { return p.y > 15 && p.z < -10; }},
    };
    for (const auto& c : cases) {
        Settle(c.view);
        Vector3 p = eye();
        EXPECT_TRUE(c.placed(p)) << c.view << " at " << p.x << ", " << p.y << ", " << p.z;
        if (std::string(c.view) == "FristCamera") {
            // A forward z above 0.9 means within about 26 degrees of straight ahead.
            EXPECT_GT(camera()->transform()->forward().z, 0.9f);  // out of the windscreen
        } else {
            // The aim point is half the body's height. FristCamera skips this check because that
            // point lies behind it.
            Vector3 to_bus = Vector3(0, 1.5f, 0) - p;
            EXPECT_TRUE(camera()->can_see({0, 1.5f, 0}, 1, 0)) << c.view;
            EXPECT_GT(glm::dot(camera()->transform()->forward(), engine::math::normalized(to_bus)), 0.8f) << c.view;
        }
    }
}

TEST_F(FollowCameraRigTest, ChaseViewTurnsWithTheBusAndShakesOnHits) {
    Settle("Camera");
    bus->transform()->set_euler_angles({0, 90, 0});
    // The turn is smoothed rather than snapped, so the camera needs time to swing from -z round to
    // -x.
    run_for(3);
    Vector3 p = eye();
    EXPECT_LT(p.x, -8);  // behind a bus heading +x
    // A shake request is ignored unless the current view has useShake set, so this also checks
    // that setting. The flag is read before a frame runs because the shake lasts only half a
    // second.
    follow->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_TRUE(follow->isShaking);
}

} // namespace

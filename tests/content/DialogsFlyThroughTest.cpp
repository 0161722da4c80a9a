// The dialogs test scene's camera flight: the hint test plays the flight keyed
// "test" as it starts, and the camera sweeps from high up to low beside the blocks.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

class DialogsFlyThroughTest : public testing_support::EngineTest {};

TEST_F(DialogsFlyThroughTest, TheCameraFliesItsTwoLegsWhenTheSceneOpens) {
    content::register_content(engine());
    ASSERT_TRUE(engine().scenes().load_scene("TestDialogs"));
    step();
    engine::GameObject* eye = engine::GameObject::find("MainCamera");
    ASSERT_NE(eye, nullptr);
    run_for(4.0);  // the end of the high leg
    const engine::Vector3 middle = eye->transform()->position();
    EXPECT_NEAR(middle.x, 0, 1.5f);
    EXPECT_NEAR(middle.y, 16, 1.5f);
    run_for(5.0);  // past the end of the low leg
    const engine::Vector3 end = eye->transform()->position();
    EXPECT_NEAR(end.x, 26, 0.01f);
    EXPECT_NEAR(end.y, 6, 0.01f);
    EXPECT_NEAR(end.z, -14, 0.01f);
}

} // namespace

// The level's HUD on a wide (16:9) and a squarer (4:3) screen, a few seconds
// into level 1: everything a player can press lies whole on the screen and
// no two of them overlap, and the engine notice has gone again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPressCheck.h"
#include "tests/app/ScriptedGameTest.h"

namespace {

struct ScreenSize {
    int width, height;
};

class HudLayoutRunTest : public app_test::ScriptedGameTest, public ::testing::WithParamInterface<ScreenSize> {};

struct Box {
    std::string path;
    float x0, y0, x1, y1;
};

Box box_of(const std::string& path, const engine::GameObject& go) {
    const auto corners = go.get_component<engine::RectTransform>()->world_corners();
    Box b{path, corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.x0 = std::min(b.x0, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x);
        b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

TEST_P(HudLayoutRunTest, PressableControlsLieOnTheScreenApartAndTheEngineNoticeGoes) {
    const ScreenSize size = GetParam();
    engine().screen().set_resolution(size.width, size.height, false);
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) + "after 3 list\n", 40)) << runner.waiting_for();
    std::vector<Box> boxes;
    for (const auto& line : lines_starting("pressable ")) {
        const std::string path = line.substr(10, line.find(' ', 10) - 10);
        engine::GameObject* go = engine::GameObject::find("/" + path);
        ASSERT_NE(go, nullptr) << path;
        boxes.push_back(box_of(path, *go));
    }
    ASSERT_GT(boxes.size(), 10u);
    const float slack = 1.0f;
    for (const Box& b : boxes) {
        EXPECT_GE(b.x0, -slack) << b.path;
        EXPECT_GE(b.y0, -slack) << b.path;
        EXPECT_LE(b.x1, size.width + slack) << b.path;
        EXPECT_LE(b.y1, size.height + slack) << b.path;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // A control inside another (the map's close button) is part of it.
            if (b.path.rfind(a.path + "/", 0) == 0 || a.path.rfind(b.path + "/", 0) == 0) continue;
            const bool apart = a.x1 <= b.x0 + slack || b.x1 <= a.x0 + slack || a.y1 <= b.y0 + slack || b.y1 <= a.y0 + slack;
            EXPECT_TRUE(apart) << a.path << " overlaps " << b.path;
        }
    engine::GameObject* notice = engine::GameObject::find("/Canvas/EnginStart");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(engine::UiPressCheck::shown(*notice)) << "the engine notice stays on the screen";
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, HudLayoutRunTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace

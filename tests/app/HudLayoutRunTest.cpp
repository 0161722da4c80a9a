// The screens on every shape from 4:3 to 21:9: a few seconds into level 1,
// in the garage, in a free ride and on the level list, everything a player
// can press lies whole on the screen and no two of them overlap, and the
// engine notice has gone again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPressCheck.h"
#include "missions/selection/UnlockStarShow.h"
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

bool apart(const Box& a, const Box& b, float slack = 1.0f) {
    return a.x1 <= b.x0 + slack || b.x1 <= a.x0 + slack || a.y1 <= b.y0 + slack || b.y1 <= a.y0 + slack;
}

// The boxes of what the last "list" step named, from the lines after `from`.
std::vector<Box> listed(const std::vector<std::string>& lines, std::size_t from = 0) {
    std::vector<Box> boxes;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string path = lines[i].substr(10, lines[i].find(' ', 10) - 10);
        if (engine::GameObject* go = engine::GameObject::find("/" + path)) boxes.push_back(box_of(path, *go));
        else ADD_FAILURE() << "no object " << path;
    }
    return boxes;
}

void expect_apart(const std::vector<Box>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // A control inside another (the map's close button) is part of it.
            if (b.path.rfind(a.path + "/", 0) == 0 || a.path.rfind(b.path + "/", 0) == 0) continue;
            EXPECT_TRUE(apart(a, b)) << a.path << " overlaps " << b.path;
        }
}

void expect_on_screen(const std::vector<Box>& boxes, ScreenSize size) {
    const float slack = 1.0f;
    for (const Box& b : boxes) {
        EXPECT_GE(b.x0, -slack) << b.path;
        EXPECT_GE(b.y0, -slack) << b.path;
        EXPECT_LE(b.x1, size.width + slack) << b.path;
        EXPECT_LE(b.y1, size.height + slack) << b.path;
    }
}

TEST_P(HudLayoutRunTest, PressableControlsLieOnTheScreenApartAndTheEngineNoticeGoes) {
    const ScreenSize size = GetParam();
    engine().screen().set_resolution(size.width, size.height, false);
    ASSERT_TRUE(play(std::string(app_test::kIntoLevelOne) + "after 3 list\n", 40)) << runner.waiting_for();
    const std::vector<Box> boxes = listed(lines_starting("pressable "));
    ASSERT_GT(boxes.size(), 10u);
    expect_on_screen(boxes, size);
    expect_apart(boxes);
    engine::GameObject* notice = engine::GameObject::find("/Canvas/EnginStart");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(engine::UiPressCheck::shown(*notice)) << "the engine notice stays on the screen";
}

// The garage under its daily bonus: while the dialog shows only its own
// buttons take a press; closed, the garage's controls lie whole on the screen
// and apart.
TEST_P(HudLayoutRunTest, TheGarageAndItsDailyBonusDialogLieOnTheScreenAndTheDialogHoldsThePresses) {
    const ScreenSize size = GetParam();
    engine().screen().set_resolution(size.width, size.height, false);
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 click Canvas/Menu/Career\n"
                     "wait scene ingame within 20\n"
                     "after 0.5 click Canvas/EnginButton\n"
                     "after 2.5 click Tip/Panel\n"
                     "after 0.5 click Canvas/HUD/Pause\n"
                     "after 1 click Canvas/Pause/Garage\n"
                     "wait scene Garage within 20\n"
                     "after 1 list\n",
                     40))
        << runner.waiting_for();
    // The orbit camera's drag pad lies under the whole garage, as the screen itself.
    auto pressable = [this] {
        std::vector<std::string> lines;
        for (const auto& line : lines_starting("pressable "))
            if (line.find("/TouchPad/") == std::string::npos) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> lines = pressable();
    for (const auto& line : lines)
        EXPECT_EQ(line.rfind("pressable Canvas/DailyPanel(Clone)/", 0), 0u) << "the daily bonus leaves " << line;
    const std::vector<Box> daily = listed(lines);
    EXPECT_EQ(daily.size(), 3u);
    expect_on_screen(daily, size);
    expect_apart(daily);
    ASSERT_TRUE(play_on("after 0.5 click Canvas/DailyPanel(Clone)/Claim\n"
                        "after 1.5 click Canvas/DailyPanel(Clone)/Close\n"
                        "after 1 list\n",
                        10))
        << runner.waiting_for();
    const std::vector<Box> garage = listed(pressable(), lines.size());
    ASSERT_GT(garage.size(), 15u);
    expect_on_screen(garage, size);
    expect_apart(garage);
}

// A free ride's own HUD (the fuel gauge, the hour button, a check point's
// coins) and its pause panel (the ride ends where a level is skipped).
TEST_P(HudLayoutRunTest, TheFreeRidesHudAndPausePanelLieApart) {
    const ScreenSize size = GetParam();
    engine().screen().set_resolution(size.width, size.height, false);
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 0.5 pref FreeModeIsUnLock 1\n"
                     "after 0.5 click Canvas/Menu/FreeRide\n"
                     "wait scene Garage within 20\n"
                     "after 1 click Canvas/DailyPanel(Clone)/Close\n"
                     "after 1 click Canvas/Screen/Play\n"
                     "after 0.5 click Canvas/ModesSelectPanel(Clone)/Modes/FreeRide\n"
                     "after 0.5 click Canvas/ModesSelectPanel(Clone)/Play\n"
                     "wait scene ingame within 20\n"
                     "after 0.5 click Canvas/EnginButton\n"
                     "wait line controls on\n"
                     "after 1 list\n"
                     "after 0.5 click Canvas/HUD/Pause\n"
                     "after 1 list Canvas/Pause\n",
                     90))
        << runner.waiting_for();
    const std::vector<std::string> lines = lines_starting("pressable ");
    std::size_t pause_from = 0;
    while (pause_from < lines.size() && lines[pause_from].rfind("pressable Canvas/Pause/", 0) != 0) ++pause_from;
    ASSERT_LT(pause_from, lines.size());
    std::vector<Box> ride = listed(std::vector<std::string>(lines.begin(), lines.begin() + pause_from));
    ASSERT_GT(ride.size(), 10u);
    // The readouts the hour button and the clock stand beside.
    for (const char* text : {"/Canvas/FreeMode/Fuel/Remain", "/Canvas/FreeMode/Fuel/Percent", "/Canvas/HUD/Timer",
                             "/Canvas/FreeMode/CheckPointReward", "/Canvas/FreeMode/DayClock"}) {
        engine::GameObject* go = engine::GameObject::find(text);
        ASSERT_NE(go, nullptr) << text;
        ride.push_back(box_of(text + 1, *go));
    }
    expect_apart(ride);
    expect_on_screen(ride, size);
    // The ride's timer reads the time driven, and the clock the time of day.
    auto text_of = [](const char* path) {
        engine::GameObject* go = engine::GameObject::find(path);
        auto* text = go ? go->get_component<engine::Text>() : nullptr;
        return text ? text->text() : std::string("(none)");
    };
    EXPECT_EQ(text_of("/Canvas/HUD/Timer").rfind("00:0", 0), 0u) << text_of("/Canvas/HUD/Timer");
    const std::string clock = text_of("/Canvas/FreeMode/DayClock");
    EXPECT_TRUE(clock.size() == 5 && clock[2] == ':') << clock;
    std::vector<Box> pause = listed(lines, pause_from);
    expect_on_screen(pause, size);
    std::vector<std::string> names;
    for (const Box& b : pause) names.push_back(b.path.substr(b.path.rfind('/') + 1));
    EXPECT_EQ(names, (std::vector<std::string>{"Resume", "Retry", "Menu", "Garage", "BackOnRoad", "EndRide"}));
    expect_apart(pause);
}

// The level list's free-ride progress: the star count and the hint beside it.
TEST_P(HudLayoutRunTest, TheLevelListsStarCountAndItsHintLieApart) {
    const ScreenSize size = GetParam();
    engine().screen().set_resolution(size.width, size.height, false);
    ASSERT_TRUE(play("wait scene Cover\n"
                     "after 1 click Canvas/Menu/Help\n"
                     "wait scene Help\n"
                     "after 0.5 click Canvas/HelpPanel/Play\n"
                     "wait scene LevelSelect\n"
                     "after 1 print\n",
                     30))
        << runner.waiting_for();
    auto* stars = engine().find_object_of_type<UnlockStarShow>();
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(stars->nowNum && stars->needNum && stars->ShowHintInfo);
    EXPECT_FALSE(stars->ShowHintInfo->text().empty());
    expect_apart({box_of("NowNum", *stars->nowNum->game_object()), box_of("NeedNum", *stars->needNum->game_object()),
                  box_of("Hint", *stars->ShowHintInfo->game_object())});
}

INSTANTIATE_TEST_SUITE_P(EveryShape, HudLayoutRunTest,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2560, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace

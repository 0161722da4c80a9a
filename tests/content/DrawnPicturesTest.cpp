// What the screens show is drawn, seen in rendered frames (offscreen OpenGL):
// the rate panel's stars stand out from the box behind them, the target arrow
// is a solid drawn in green and then in red as the level turns it, and an
// upgrade changes the garage stat bar's pixels.

#include <cmath>
#include <functional>
#include <vector>
#include <memory>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/ProcessBar.h"
#include "garage/PropertyDisplayer.h"
#include "engine/scene/Scene.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/rule/CarParkGameRule.h"
#include "services/promotion/PromotBanner.h"
#include "support/EngineTest.h"
#include "tests/content/OpenLevel.h"
#include "frame/time/TimeManager.h"

namespace {

using engine::Color;

class DrawnPicturesTest : public testing_support::EngineTest {
protected:
    DrawnPicturesTest() {
        engine().screen().set_size(640, 360);
        content::register_content(engine());
    }

    std::shared_ptr<engine::Texture2D> capture() {
        step();
        auto picture = engine().service<engine::GlRenderer>().capture();
        EXPECT_TRUE(picture) << "no offscreen OpenGL context";
        return picture;
    }

    // The screen pixel at the middle of a UI object (overlay canvases are in screen pixels).
    static Color centre_of(const engine::Texture2D& picture, engine::GameObject* go, engine::Vector2 at = {0.5f, 0.5f}) {
        const auto c = go->get_component<engine::RectTransform>()->world_corners();
        const float x = c[0].x + (c[2].x - c[0].x) * at.x, y = c[0].y + (c[2].y - c[0].y) * at.y;
        return picture.get_pixel(static_cast<int>(x), static_cast<int>(y));
    }

    static float distance(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
};

TEST_F(DrawnPicturesTest, TheRatePanelsStarsStandOutFromTheBoxBehindThem) {
    engine::GameObject* box = engine().resources().instantiate("MessageBox");
    ASSERT_TRUE(box);
    box->transform()->find("MessageBoxRoot")->game_object()->set_active(false);
    engine::GameObject* panel = box->transform()->find("StarRoot")->game_object();
    panel->set_active(true);
    auto picture = capture();
    ASSERT_TRUE(picture);
    const Color behind = centre_of(*picture, panel, {0.08f, 0.5f});
    for (int i = 1; i <= 5; ++i) {
        engine::Transform* star = panel->transform()->find("Stars/Star" + std::to_string(i));
        ASSERT_TRUE(star) << i;
        EXPECT_GT(distance(centre_of(*picture, star->game_object()), behind), 0.4f) << "star " << i;
    }
}

TEST_F(DrawnPicturesTest, TheTargetArrowIsDrawnInGreenThenInRed) {
    CarParkGameRule* rule = testing_support::OpenLevel(engine(), 1);
    ASSERT_TRUE(rule && rule->arrow);
    // The engine started and the welcome tip tapped away, as a player does.
    engine::UiTestDriver::click("Canvas/EnginButton");
    run_for(2.5);
    engine::UiTestDriver::click("Tip/Panel");
    run_for(0.5);
    engine::Transform* mesh = rule->arrow->transform()->find("Mesh");
    ASSERT_TRUE(mesh);
    // The arrow's own mesh and material, seen from above and behind high over the city.
    engine::GameObject* copy = engine::GameObject::create("ArrowView");
    copy->transform()->set_position({0, 2000, 0});
    copy->transform()->set_local_scale(mesh->local_scale());
    copy->add_component<engine::MeshFilter>()->set_shared_mesh(mesh->game_object()->get_component<engine::MeshFilter>()->shared_mesh());
    copy->add_component<engine::MeshRenderer>()->set_shared_materials({rule->arrow->arrowMat});
    ASSERT_GT(copy->get_component<engine::MeshFilter>()->shared_mesh()->triangles().size(), 30u);
    engine::GameObject* eye = engine::GameObject::create("ArrowEye");
    eye->transform()->set_position({0, 2004, -4});
    eye->transform()->look_at({0, 2000, 0.3f});
    auto* camera = eye->add_component<engine::Camera>();
    camera->clear_flags = engine::CameraClearFlags::SolidColor;
    camera->background_color = Color(0.5f, 0.5f, 0.5f, 1);
    camera->depth = 100;

    auto tally = [&](bool want_green) {
        auto picture = capture();
        int hits = 0;
        if (!picture) return hits;
        for (int y = 0; y < picture->height(); y += 2)
            for (int x = 0; x < picture->width(); x += 2) {
                const Color c = picture->get_pixel(x, y);
                const bool green = c.g > 0.3f && c.g > 2 * c.r && c.g > 2 * c.b;
                const bool red = c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b;
                hits += want_green ? green : red;
            }
        return hits;
    };
    // The HUD has green and red of its own: the arrow's turn shows as the change between the two frames.
    rule->ChangeToLookMain();
    const int green_as_green = tally(true), red_as_green = tally(false);
    rule->ChangeToLookOther();
    const int green_as_red = tally(true), red_as_red = tally(false);
    EXPECT_GT(green_as_green - green_as_red, 500) << "the arrow is not drawn in green";
    EXPECT_GT(red_as_red - red_as_green, 500) << "the arrow is not drawn in red";
}

// The house banner's view stands at the screen edge its options name, over
// the whole edge's middle: the edge row of pixels is the banner's, the row
// past its height is not.
TEST_F(DrawnPicturesTest, TheHouseBannerTouchesItsScreenEdge) {
    engine::GameObject* root = engine().resources().instantiate("PromotBanner");
    ASSERT_TRUE(root);
    auto* banner = root->get_component<Quenvo::PromotBanner>();
    ASSERT_TRUE(banner && banner->itemRoot && banner->detailItem);
    banner->itemRoot->set_active(true);
    const Color colour = banner->detailItem->game_object()->get_component<engine::Image>()->color();
    for (const auto position : {Quenvo::PromotBannerPosition::Top, Quenvo::PromotBannerPosition::Botton}) {
        banner->SetToTargetLayout(Quenvo::PromotBannerType::Banner, position);
        auto picture = capture();
        ASSERT_TRUE(picture);
        const bool top = position == Quenvo::PromotBannerPosition::Top;
        const auto c = banner->detailItem->game_object()->get_component<engine::RectTransform>()->world_corners();
        const float height = c[2].y - c[0].y;
        ASSERT_GT(height, 20);
        const int edge = top ? picture->height() - 1 : 0;
        const int past = top ? static_cast<int>(picture->height() - height - 4) : static_cast<int>(height + 4);
        const int x = picture->width() / 2 + 5;  // clear of the icon and the buttons
        EXPECT_LT(distance(picture->get_pixel(x, edge), colour), 0.1f) << (top ? "top" : "bottom");
        EXPECT_GT(distance(picture->get_pixel(x, past), colour), 0.1f) << (top ? "top" : "bottom");
    }
}

} // namespace

namespace {

// An upgrade shows on the garage's stat bar: the part between the current
// value and the upgraded one turns from the bar's track to the upgrade's
// colour, while the current part keeps its own.
TEST_F(DrawnPicturesTest, AnUpgradeChangesTheStatBarsPixels) {
    engine().scenes().load_scene("Garage");
    run_for(1.0);
    // The day's bonus opens over the garage and dims it: closed first.
    engine::UiTestDriver::click("Canvas/DailyPanel(Clone)/Close");
    run_for(1.0);
    engine::Transform* speed = nullptr;
    for (engine::Scene* scene : engine().scenes().loaded_scenes_and_kept())
        for (engine::GameObject* root : scene->root_objects())
            if (!speed) speed = root->transform()->find("Screen/Stats/Speed");
    ASSERT_TRUE(speed);
    auto* display = speed->game_object()->get_component<PropertyDisplayer>();
    ASSERT_TRUE(display);
    engine::GameObject* bar = speed->find("Current")->game_object();
    display->Fill(40, 40, 100);
    run_for(2.0);
    auto before = capture();
    display->Fill(40, 80, 100);
    run_for(2.0);
    auto after = capture();
    ASSERT_TRUE(before && after);
    const Color current_before = centre_of(*before, bar, {0.2f, 0.5f}), current_after = centre_of(*after, bar, {0.2f, 0.5f});
    const Color upgrade_before = centre_of(*before, bar, {0.6f, 0.5f}), upgrade_after = centre_of(*after, bar, {0.6f, 0.5f});
    EXPECT_LT(distance(current_before, current_after), 0.05f) << "the current value's part changed";
    EXPECT_GT(distance(upgrade_before, upgrade_after), 0.3f) << "the upgrade does not show";
    EXPECT_GT(distance(current_after, upgrade_after), 0.3f) << "the upgrade has the current value's colour";
}

} // namespace

namespace {

// The garage's vehicle stands in the central park: its trees stand beyond the
// orbit camera's circle, so that none comes between the camera and the bus.
TEST_F(DrawnPicturesTest, TheGaragesTreesStandClearOfTheBusAndItsCamera) {
    // Into the garage from a level, as a player goes: the city comes with the level and stays.
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TimeManager::set_scale(1.0f);
    engine().scenes().load_scene("ingame");
    run_for(1.0);
    engine().scenes().load_scene("Garage");
    run_for(1.0);
    std::vector<engine::GameObject*> trees;
    engine::GameObject* eye = nullptr;
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
        if (go->name().starts_with("Tree_")) trees.push_back(go);
        if (go->name() == "Camera" && go->transform()->parent() &&
            go->transform()->parent()->game_object()->name().starts_with("OrbitCamera"))
            eye = go;
        for (engine::Transform* child : go->transform()->children()) walk(child->game_object());
    };
    for (engine::Scene* scene : engine().scenes().loaded_scenes_and_kept())
        for (engine::GameObject* root : scene->root_objects()) walk(root);
    ASSERT_TRUE(eye);
    ASSERT_FALSE(trees.empty()) << "the garage stands in no park";
    const engine::Vector3 pivot = eye->transform()->parent()->position();
    const float orbit = glm::length(eye->transform()->position() - pivot);
    int near_trees = 0;
    for (engine::GameObject* tree : trees) {
        engine::Vector3 d = tree->transform()->position() - pivot;
        d.y = 0;
        if (glm::length(d) < 40.0f) {
            ++near_trees;
            EXPECT_GT(glm::length(d), orbit + 3.0f) << tree->name() << " stands inside the camera's circle";
        }
    }
    EXPECT_GT(near_trees, 0) << "no tree around the garage";
}

} // namespace

// Pictures of the people and the cab (rendered offscreen): a waving parent
// moves its arm above its shoulders from frame to frame, the driver's-seat
// view shows the wheel and the needles, and the wipers sweep the windscreen.

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/templates/FigureBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "vehicle/camera/OverrideTavoCamera.h"
#include "vehicle/camera/SmoothFollowData.h"
#include "vehicle/cockpit/CarMachineCtrl.h"
#include "world/pedestrians/NpcParent.h"

namespace {

using engine::GameObject;
using engine::Texture2D;
using engine::Vector3;
namespace math = engine::math;

constexpr int kWidth = 240, kHeight = 180;

class PeoplePicturesTest : public testing_support::EngineTest {
protected:
    PeoplePicturesTest() {
        content::register_content(engine());
        engine().screen().set_size(kWidth, kHeight);
        GameObject* sun = GameObject::create("Sun");
        sun->add_component<engine::Light>()->type = engine::LightType::Directional;
        sun->transform()->set_euler_angles({50, 30, 0});
        GameObject* eye = GameObject::create("Eye");
        eye->set_tag(engine::Camera::kMainCameraTag);
        camera = eye->add_component<engine::Camera>();
        camera->clear_flags = engine::CameraClearFlags::SolidColor;
        camera->background_color = engine::Color(0.6f, 0.75f, 0.9f, 1);
        camera->near_clip_plane = 0.05f;
    }
    GameObject* spawn(const std::string& path) {
        GameObject* t = engine().resources().load_template(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? engine::instantiate(*t) : nullptr;
    }
    std::shared_ptr<Texture2D> capture() {
        step();
        auto picture = engine().service<engine::GlRenderer>().capture();
        EXPECT_TRUE(picture) << "no offscreen OpenGL context";
        return picture;
    }
    // Pixels that differ between two pictures, and the rows they span (y up from the bottom).
    struct Difference {
        int count = 0, lowest = kHeight, highest = -1;
    };
    static Difference difference(const Texture2D& a, const Texture2D& b, std::array<int, 4> box = {0, 0, kWidth, kHeight}) {
        Difference d;
        for (int y = box[1]; y < box[3]; ++y)
            for (int x = box[0]; x < box[2]; ++x) {
                const engine::Color p = a.get_pixel(x, y), q = b.get_pixel(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.1f) continue;
                ++d.count;
                d.lowest = std::min(d.lowest, y);
                d.highest = std::max(d.highest, y);
            }
        return d;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(PeoplePicturesTest, TwoFramesOfAWavingParentDifferInItsArmAboveTheShoulders) {
    GameObject* stop = spawn("Node/GetOnBusNode");
    ASSERT_NE(stop, nullptr);
    GameObject* mother = stop->transform()->find("Parents/Mother")->game_object();
    // Three metres before her, at her chest's height, looking at her.
    const Vector3 chest = mother->transform()->position() + Vector3(0, 1.2f, 0);
    camera->transform()->set_position(chest + mother->transform()->forward() * 3.5f);
    camera->transform()->look_at(chest);
    run_for(0.5);
    auto rest = capture();
    ASSERT_TRUE(rest);
    mother->get_component<NpcParent>()->ToggleGeusture();
    stop->transform()->find("Parents/Father")->get_component<NpcParent>()->ToggleGeusture();
    run_for(0.5);
    auto wave_a = capture();
    run_for(0.5 - 1.0 / 60);  // half a wave later: the forearm swung the other way
    auto wave_b = capture();
    ASSERT_TRUE(wave_a && wave_b);

    const float shoulder_row = camera->world_to_viewport_point(chest + Vector3(0, 0.25f, 0)).y * kHeight;
    const Difference waving = difference(*wave_a, *wave_b);
    EXPECT_GT(waving.count, 40);
    EXPECT_GT(waving.lowest, shoulder_row - 6) << "only the raised arms move";
    // Raising the arm changed more of the picture than its swing does.
    EXPECT_GT(difference(*rest, *wave_a).count, waving.count);
}

// The bus held still, the camera at its driver's-seat eye.
class CabPicturesTest : public PeoplePicturesTest {
protected:
    void SetUp() override {
        bus = spawn("Bus/car1");
        ASSERT_NE(bus, nullptr);
        if (auto* body = bus->get_component<engine::Rigidbody>()) body->set_is_kinematic(true);
        const SmoothFollowData& view = *bus->get_component<OverrideTavoCamera>()->cameraData;
        camera->transform()->set_parent(bus->transform(), false);
        camera->transform()->set_local_position(math::euler(view.angleOffset) *
                                                (view.positionOffset + Vector3(0, 0, -view.distance)));
        camera->transform()->set_local_euler_angles(view.angleOffset);
        dashboard = bus->transform()->find("Cab/Dashboard")->game_object();
        run_frames(2);
        cab = bus->get_component<CarMachineCtrl>();
        // As in the driver's-seat view (the cockpit, which would hide it again outside that view, holds still).
        cab->set_enabled(false);
        dashboard->set_active(true);
        part("Chassis")->get_component<engine::MeshRenderer>()->set_enabled(false);
    }
    GameObject* part(const char* path) { return bus->transform()->find(path)->game_object(); }
    GameObject* bus = nullptr;
    GameObject* dashboard = nullptr;
    CarMachineCtrl* cab = nullptr;
};

TEST_F(CabPicturesTest, TheDriversSeatViewShowsTheWheelAndTheNeedles) {
    auto full = capture();
    ASSERT_TRUE(full);
    for (const char* p : {"Cab/Dashboard/SteeringWheel", "Cab/Dashboard/SpeedNeedle", "Cab/Dashboard/RpmNeedle"})
        part(p)->set_active(false);
    auto empty = capture();
    ASSERT_TRUE(empty);
    // The lower half of the view is the cab.
    EXPECT_GT(difference(*full, *empty, {0, 0, kWidth, kHeight / 2}).count, 200);
    EXPECT_EQ(difference(*full, *empty, {0, kHeight * 3 / 4, kWidth, kHeight}).count, 0);
    part("Cab/Dashboard/SteeringWheel")->set_active(true);
    auto wheel_only = capture();
    EXPECT_GT(difference(*wheel_only, *empty).count, 100);
    // A needle alone changes a small part of the picture when the gauge moves.
    part("Cab/Dashboard/SpeedNeedle")->set_active(true);
    auto before = capture();
    part("Cab/Dashboard/SpeedNeedle")->transform()->set_local_euler_angles({0, 0, -150});
    auto after = capture();
    const Difference needle = difference(*before, *after);
    EXPECT_GT(needle.count, 3);
    EXPECT_LT(needle.count, 300);
}

TEST_F(CabPicturesTest, TheWipersSweepChangesTheWindscreenBetweenFrames) {
    auto off_a = capture();
    run_for(0.25);
    auto off_b = capture();
    ASSERT_TRUE(off_a && off_b);
    // The windscreen: the picture above the dashboard.
    const std::array<int, 4> screen{0, kHeight / 3, kWidth, kHeight};
    EXPECT_EQ(difference(*off_a, *off_b, screen).count, 0);
    cab->OnSwper();
    run_for(0.2);
    auto on_a = capture();
    run_for(0.25);
    auto on_b = capture();
    EXPECT_GT(difference(*on_a, *on_b, screen).count, 150);
    cab->OnSwper();
    run_for(1.0);
    auto parked_a = capture();
    run_for(0.25);
    auto parked_b = capture();
    EXPECT_EQ(difference(*parked_a, *parked_b, screen).count, 0) << "switched off, they rest";
}

} // namespace

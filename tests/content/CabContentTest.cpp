// The cab of every bus: the driver sits behind the bus's own windscreen with
// the hands on the wheel and the bus's driver's-seat eye in its head; the
// wheel turns with the steering and the needles with the gauges.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/templates/FigureBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "vehicle/camera/OverrideTavoCamera.h"
#include "vehicle/camera/SmoothFollowData.h"
#include "vehicle/cockpit/CarMachineCtrl.h"

namespace {

using content::FigureBuilder;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace math = engine::math;

class CabContentTest : public testing_support::EngineTest {
protected:
    CabContentTest() { content::register_content(engine()); }

    GameObject* spawn(const std::string& path) {
        GameObject* t = engine().resources().load_template(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? engine::instantiate(*t) : nullptr;
    }
    static Vector3 at(GameObject* bus, const std::string& path) {
        Transform* t = bus->transform()->find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->position_in(*bus->transform()) : Vector3(0, 0, 0);
    }
    // The size of the body, from the parking box that matches it.
    static Vector3 body_size(GameObject* bus) {
        return bus->transform()->find("ParkCube")->get_component<engine::BoxCollider>()->size();
    }
};

TEST_F(CabContentTest, EveryBusSeatsItsDriverBehindItsOwnWindscreenWithHandsOnTheWheel) {
    float previous_eye_z = 0;
    for (int n = 1; n <= 8; ++n) {
        const std::string key = "car" + std::to_string(n);
        GameObject* bus = spawn("Bus/" + key);
        ASSERT_NE(bus, nullptr);
        run_frames(3);
        const Vector3 size = body_size(bus);
        const float front = size.z * 0.5f;

        auto* view = bus->get_component<OverrideTavoCamera>();
        ASSERT_TRUE(view && view->cameraData) << key;
        EXPECT_EQ(view->cameraName, "FristCamera");
        const SmoothFollowData& v = *view->cameraData;
        // Where the follow camera puts its eye (it turns about the bus's root).
        const Vector3 eye = math::euler(v.angleOffset) * (v.positionOffset + Vector3(0, 0, -v.distance));
        EXPECT_LT(eye.z, front - 0.6f) << key << ": behind the windscreen";
        EXPECT_GT(eye.z, front - 1.6f) << key;
        EXPECT_LT(std::fabs(eye.x), size.x * 0.5f - 0.2f) << key;
        EXPECT_GT(eye.y, at(bus, "Cab").y + 0.2f) << key << ": above the windscreen's foot";
        EXPECT_LT(eye.y, at(bus, "Cab/Dashboard/SteeringWheel").y + 0.8f) << key;

        // The eye is in the driver's head, just before the face.
        const std::string driver = "Cab/Driver/";
        const Vector3 head = at(bus, driver + FigureBuilder::kHead) + Vector3(0, 0.13f, 0);
        EXPECT_LT(math::distance(head, eye), 0.25f) << key;
        EXPECT_GT(eye.z, head.z) << key;
        for (auto [hand, grip] : {std::pair{FigureBuilder::kHandL, "GripL"}, std::pair{FigureBuilder::kHandR, "GripR"}})
            EXPECT_LT(math::distance(at(bus, driver + hand), at(bus, std::string("Cab/Dashboard/WheelGrips/") + grip)),
                      0.02f)
                << key << " " << hand;
        // Each bus its own: the longer buses' eyes sit farther forward.
        if (n == 6) EXPECT_GT(eye.z, previous_eye_z + 1.0f) << "car6's eye against car5's";
        previous_eye_z = eye.z;
        engine::destroy(bus);
    }
}

TEST_F(CabContentTest, TheWheelTurnsWithTheSteeringAndTheHandsStayOnIt) {
    GameObject* bus = spawn("Bus/car1");
    ASSERT_NE(bus, nullptr);
    Transform* wheel = bus->transform()->find("Cab/Dashboard/SteeringWheel");
    ASSERT_NE(wheel, nullptr);
    auto roll = [&] { return math::delta_angle(0, wheel->local_euler_angles().z); };
    struct Case {
        float input;
        float angle;  // degrees of wheel for that input, held
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.25f, 135.0f}, Case{-0.25f, -135.0f}, Case{0.1f, 54.0f}}) {
        engine().input().set_axis("Horizontal", c.input);
        run_for(1.5);
        EXPECT_NEAR(roll(), c.angle, 1.0f) << c.input;
        EXPECT_NEAR(wheel->local_euler_angles().x, 35.0f, 0.5f) << "the wheel keeps its lean";
    }
    // The driver leans into the turn and still holds the wheel.
    engine().input().set_axis("Horizontal", -1.0f);
    run_for(0.5);
    auto* animator = bus->transform()->find("Cab/Driver")->get_component<engine::Animator>();
    EXPECT_TRUE(animator->current_state_info(0).is_name("DriveTurnLeft"));
    EXPECT_LT(math::distance(bus->transform()->find("Cab/Driver/" + std::string(FigureBuilder::kHandL))->position(),
                             bus->transform()->find("Cab/Dashboard/WheelGrips/GripL")->position()),
              0.02f);
}

} // namespace

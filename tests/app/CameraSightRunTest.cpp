// The shipped film of the school stop, played frame by frame: from the school
// cut-scene's first frame to the bus driving away from the stop, the bus is
// never hidden from the rendering camera for longer than 0.2 s. A frame hides
// the bus when every line from the camera to the bus's middle, nose and tail
// meets a solid thing that is not the bus and does not move about.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/TimeState.h"
#include "support/BusSight.h"
#include "tests/app/ScriptedGameTest.h"
#include "vehicle/camera/SmoothFollow.h"

namespace {


using CameraSightRunTest = app_test::ScriptedGameTest;

TEST_F(CameraSightRunTest, TheSchoolStopFilmNeverHidesTheBusForMoreThanAFifthOfASecond) {
    std::string error;
    ASSERT_TRUE(runner.load(read("content/scripts/school_stop_film.txt"), error)) << error;
    engine().scenes().load_scene(0);
    engine().send_application_focus(true);

    bool filming = false;
    int watched = 0;
    double hidden = 0, longest = 0, longestEndsAt = 0, now = 0;
    for (int i = 0; i < 90 * 60 && !runner.finished() && !runner.failed(); ++i) {
        step();
        runner.advance(engine(), [] {});
        now += engine::Time::delta_time();
        if (!filming) filming = report_has("school cut-scene SchoolPoint");
        if (!filming) continue;
        auto* follow = engine().find_object_of_type<SmoothFollow>();
        engine::Camera* camera = engine::Camera::main();
        if (!follow || !follow->target || !camera) continue;
        ++watched;
        if (testing_support::bus_in_sight(camera, follow->target->transform()->root())) {
            hidden = 0;
            continue;
        }
        hidden += engine::Time::delta_time();
        if (hidden > longest) {
            longest = hidden;
            longestEndsAt = now;
        }
    }
    ASSERT_TRUE(runner.finished());
    EXPECT_TRUE(report_has("school cut-scene over"));
    EXPECT_GT(watched, 60 * 8);
    EXPECT_LE(longest, 0.2) << "hidden for " << longest << " s up to " << longestEndsAt << " s into the run";
}

} // namespace

// The promotion windows' screen settings: forcing an orientation and the four
// auto-rotation permissions while a window is open, turning to an allowed
// side (and back to auto-rotation) when the screen faces a forbidden one, and
// restoring the old settings when the window closes.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/PromotCanvasOrientation.h"
#include "support/EngineTest.h"

namespace {

using engine::ScreenOrientation;
using Quenvo::PromotCanvasOrientation;
using Quenvo::ScreenOrientationConfig;

// Puts a window with PromotCanvasOrientation on a simulated screen and checks what opening and
// closing it do to that screen. Each window is built inactive and configured first; activating it
// applies its target, and deactivating it gives the old settings back. The screen must therefore
// be put in its starting state before activation. Results are read from the screen's orientation,
// its four auto-rotation permissions and its history of orientation requests. The last test calls
// the static device reading directly, without a window.
class PromotCanvasOrientationTest : public testing_support::EngineTest {
protected:
    // The object is switched off before the component is added, so the fields below, and any the
    // test changes afterwards, are in place when set_active(true) applies them. Following the
    // canvas is turned off to leave the device settings as the one behaviour under test.
    PromotCanvasOrientation* window(const ScreenOrientationConfig& target) {
        engine::GameObject* root = engine::GameObject::create("Window");
        root->set_active(false);
        root->add_component<engine::RectTransform>();
        root->add_component<engine::Canvas>();
        root->add_component<engine::CanvasScaler>()->set_reference_resolution({1280, 720});
        auto* o = root->add_component<PromotCanvasOrientation>();
        o->setDeviceOrientation = true;
        o->detectCanvasOrientation = false;
        o->targetScreenOrientation = target;
        return o;
    }
    engine::Screen& screen() { return engine().screen(); }
    // The side set just before the screen went back to auto-rotation.
    ScreenOrientation last_forced() {
        // The newest request is expected to be the return to AutoRotation, so the forced side is
        // the one before it. With fewer than two requests the answer is Unknown, which no case
        // expects, so a missing turn fails the check instead of reading outside the list.
        const auto& r = screen().orientation_requests();
        return r.size() >= 2 ? r[r.size() - 2] : ScreenOrientation::Unknown;
    }
    // The four flags are positional: portrait, portrait upside down, landscape left, landscape
    // right. Swapping two of them still compiles and silently changes the case.
    static ScreenOrientationConfig config(ScreenOrientation o, bool portrait, bool upside, bool left, bool right) {
        ScreenOrientationConfig c;
        c.orientation = o;
        c.autorotateToPortrait = portrait;
        c.autorotateToPortraitUpsideDown = upside;
        c.autorotateToLandscapeLeft = left;
        c.autorotateToLandscapeRight = right;
        return c;
    }
};

TEST_F(PromotCanvasOrientationTest, OpeningSetsTheOrientationAndPermissionsAndClosingRestoresThem) {
    screen().set_orientation(ScreenOrientation::LandscapeLeft);
    PromotCanvasOrientation* o = window(config(ScreenOrientation::Portrait, true, false, false, false));
    o->game_object()->set_active(true);
    EXPECT_EQ(screen().orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(screen().autorotate().portrait);
    EXPECT_FALSE(screen().autorotate().landscape_left);
    EXPECT_FALSE(screen().autorotate().landscape_right);
    o->game_object()->set_active(false);
    EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);
    // The test sets no permissions itself, so these two must be the values the screen had before
    // the window opened. The target had both of them off.
    EXPECT_TRUE(screen().autorotate().landscape_left);
    EXPECT_TRUE(screen().autorotate().portrait_upside_down);
}

TEST_F(PromotCanvasOrientationTest, AutoRotationToAForbiddenSideTurnsToAnAllowedOneThenRotatesFreely) {
    // Width and height say how the screen is drawn, while held says how the device is turned. In
    // the second case portrait and upside down are both allowed, and the held side, upside down,
    // is the one chosen.
    struct Case {
        const char* name;
        ScreenOrientationConfig target;
        int width, height;
        ScreenOrientation held;
        ScreenOrientation turned;  // the side forced before auto-rotation comes back
    } cases[] = {
        {"landscape, portrait only", config(ScreenOrientation::AutoRotation, true, false, false, false), 1280, 720,
         ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait},
        {"landscape, held upside down", config(ScreenOrientation::AutoRotation, true, true, false, false), 1280, 720,
         ScreenOrientation::PortraitUpsideDown, ScreenOrientation::PortraitUpsideDown},
        {"portrait, landscape only", config(ScreenOrientation::AutoRotation, false, false, true, false), 720, 1280,
         ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
        {"portrait, held landscape right", config(ScreenOrientation::AutoRotation, false, false, true, true), 720,
         1280, ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case keeps the permissions and orientation requests of one case out
        // of the next.
        restart_engine();
        screen().set_size(c.width, c.height);
        screen().set_orientation(ScreenOrientation::AutoRotation);
        screen().set_device_orientation(c.held);
        PromotCanvasOrientation* o = window(c.target);
        o->game_object()->set_active(true);
        // The screen starts and ends in AutoRotation, so this check alone would also pass if no
        // turn had happened. The turn itself shows in last_forced().
        EXPECT_EQ(screen().orientation(), ScreenOrientation::AutoRotation);
        EXPECT_EQ(screen().autorotate().portrait, c.target.autorotateToPortrait);
        EXPECT_EQ(screen().autorotate().landscape_right, c.target.autorotateToLandscapeRight);
        EXPECT_EQ(last_forced(), c.turned);
    }
}

TEST_F(PromotCanvasOrientationTest, UnknownOrSwitchedOffChangesNothing) {
    screen().set_orientation(ScreenOrientation::LandscapeLeft);
    // The target allows portrait alone, yet landscape left stays permitted below: an Unknown
    // orientation makes the window skip the permissions as well as the orientation.
    PromotCanvasOrientation* unknown = window(config(ScreenOrientation::Unknown, true, false, false, false));
    unknown->game_object()->set_active(true);
    EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(screen().autorotate().landscape_left);
    PromotCanvasOrientation* off = window(config(ScreenOrientation::Portrait, true, false, false, false));
    // Changed while the window is still inactive, so it is already off when activation would apply
    // the Portrait target.
    off->setDeviceOrientation = false;
    off->game_object()->set_active(true);
    EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(PromotCanvasOrientationTest, TheDeviceSideIsTheHeldOneOrTheScreensOrientation) {
    screen().set_orientation(ScreenOrientation::Portrait);
    screen().set_device_orientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(PromotCanvasOrientation::deviceOrientation(), ScreenOrientation::LandscapeRight);
    screen().set_device_orientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(PromotCanvasOrientation::deviceOrientation(), ScreenOrientation::PortraitUpsideDown);
    // Unlike the two readings above, LandscapeLeft is not passed on: the answer falls back to the
    // screen's own orientation, Portrait here.
    screen().set_device_orientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(PromotCanvasOrientation::deviceOrientation(), ScreenOrientation::Portrait);
}

} // namespace

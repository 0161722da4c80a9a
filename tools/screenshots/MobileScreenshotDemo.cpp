/*
 * Forwards button presses to the screenshot manager and refreshes a clock text every frame. Each
 * capture method hands over its own source, either none, one camera or a list, and the button that
 * belongs to that form.
 */
#include "tools/screenshots/MobileScreenshotDemo.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tools/screenshots/MobileScreenshotManager.h"

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotDemo, engine::Behaviour, "MobileScreenshot.MobileScreenshotDemo") {
    c.method("GetScreenshot", &MobileScreenshotDemo::GetScreenshot);
    c.method("GetScreenshotWithSingleCamera", &MobileScreenshotDemo::GetScreenshotWithSingleCamera);
    c.method("GetScreenshotWithCameraList", &MobileScreenshotDemo::GetScreenshotWithCameraList);
    c.method("ClearAllScreenshots", &MobileScreenshotDemo::ClearAllScreenshots);
}

void MobileScreenshotDemo::GetScreenshot() {
    // Passes no camera list here, only the button and a null second argument.
    MobileScreenshotManager::Instance()->GetScreenshot(screenshotUIButton.get(), nullptr);
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    // The index is checked before use, so a button set up with a number outside the list does
    // nothing.
    if (index < 0 || index >= static_cast<int>(cameraList.size())) return;
    MobileScreenshotManager::Instance()->GetScreenshot(cameraList[index].get(), screenshotSingleCameraButton.get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    std::vector<engine::Camera*> cameras;
    // Unset slots are left out, so the manager gets no null cameras, though the list itself may be
    // empty.
    for (auto& c : cameraList)
        if (c) cameras.push_back(c.get());
    MobileScreenshotManager::Instance()->GetScreenshot(cameras, screenshotCameraListButton.get());
}

void MobileScreenshotDemo::ClearAllScreenshots() { MobileScreenshotManager::Instance()->ClearAllScreenshots(); }

void MobileScreenshotDemo::update() {
    engine::Engine& e = engine::Engine::current();
    if (timeText) {
        const engine::LocalDateTime t = e.clock().now();
        // The seconds carry a fraction: 7.25 splits into 7 and 250 milliseconds. Truncation keeps
        // the last part below 1000.
        const int whole = static_cast<int>(t.second);
        char text[48];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d  %03d", t.hour, t.minute, whole,
                      static_cast<int>((t.second - whole) * 1000));
        timeText->set_text(text);
    }
    if (e.input().get_key_up(engine::KeyCode::Escape)) e.application().quit();
}

} // namespace MobileScreenshot

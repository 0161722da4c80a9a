#pragma once
// A test component with buttons for the three capture forms and for clearing,
// and a clock text; Escape released quits.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Camera;
class Text;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotDemo : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotDemo)
public:
    engine::Ref<engine::Button> screenshotSingleCameraButton, screenshotCameraListButton, screenshotUIButton;
    std::vector<engine::Ref<engine::Camera>> cameraList;
    engine::Ref<engine::Text> timeText;

    void GetScreenshot();
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();
    void update() override;
};

} // namespace MobileScreenshot

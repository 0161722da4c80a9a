#pragma once
// The device screen: size in pixels (settable by tests), requested
// resolutions (recorded, applied at once), orientation with the four
// auto-rotation permissions, the side the device is held on, dpi and the
// sleep setting (-1 never sleep, -2 the system's setting).
//
// The side the device is held on is the tilt's (set by the input or tests);
// until one is set it follows the screen's shape, so that a desktop window
// counts as held landscape while it is wider than high and portrait otherwise.

#include <optional>
#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation, Unknown };

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    void set_size(int w, int h) {
        width_ = w;
        height_ = h;
    }
    void set_dpi(float dpi) { dpi_ = dpi; }

    struct ResolutionRequest {
        int width, height;
        bool fullscreen;
    };
    void set_resolution(int w, int h, bool fullscreen);
    const std::vector<ResolutionRequest>& resolution_requests() const { return requests_; }
    bool full_screen() const { return full_screen_; }

    int sleep_timeout() const { return sleep_timeout_; }
    void set_sleep_timeout(int v) { sleep_timeout_ = v; }
    ScreenOrientation orientation() const { return orientation_; }
    void set_orientation(ScreenOrientation o) {
        orientation_ = o;
        orientation_requests_.push_back(o);
    }
    // Every orientation set, in order.
    const std::vector<ScreenOrientation>& orientation_requests() const { return orientation_requests_; }

    // What auto-rotation may turn the screen to.
    struct AutoRotation {
        bool portrait = true, portrait_upside_down = true, landscape_left = true, landscape_right = true;
    };
    const AutoRotation& autorotate() const { return autorotate_; }
    void set_autorotate(const AutoRotation& permissions) { autorotate_ = permissions; }

    ScreenOrientation device_orientation() const {
        if (device_) return *device_;
        return width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    void set_device_orientation(ScreenOrientation o) { device_ = o; }

private:
    int width_ = 1280, height_ = 720;
    float dpi_ = 320;
    bool full_screen_ = true;
    int sleep_timeout_ = kSystemSetting;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    AutoRotation autorotate_;
    std::optional<ScreenOrientation> device_;
    std::vector<ScreenOrientation> orientation_requests_;
    std::vector<ResolutionRequest> requests_;
};

// The current engine's screen.
Screen& screen();

} // namespace engine

#pragma once
// The device screen: size in pixels (settable by tests), requested
// resolutions (recorded, applied at once), orientation, dpi and the sleep
// setting (-1 never sleep, -2 the system's setting).

#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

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
    void set_orientation(ScreenOrientation o) { orientation_ = o; }

private:
    int width_ = 1280, height_ = 720;
    float dpi_ = 320;
    bool full_screen_ = true;
    int sleep_timeout_ = kSystemSetting;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::vector<ResolutionRequest> requests_;
};

// The current engine's screen.
Screen& screen();

} // namespace engine

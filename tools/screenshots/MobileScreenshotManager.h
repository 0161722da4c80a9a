#pragma once
// The screenshot module's centre, one per scene: captures the screen (at the
// end of the frame) or a list of cameras (at once), resamples and stamps the
// picture, saves it as JPEG or PNG in the product-named folder under the
// user's pictures folder, hands the shot to the pop-up, lists and deletes the
// stored shots and opens and closes the browser. A capture holds a lock (its
// button disabled) until the pop-up closes or declines the shot.
//
// Without an OpenGL context to render in (no window and no offscreen one) a
// capture logs an error and yields a record without a path; nothing else changes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "tools/screenshots/ScreenshotData.h"

namespace engine {
class Button;
class Camera;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotAutoShow;
class MobileScreenshotScrollView;

class MobileScreenshotManager : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotManager)
public:
    using Callback = std::function<void(ScreenshotData::Ptr)>;

    static engine::Ref<MobileScreenshotManager> _instance;
    engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    std::shared_ptr<engine::Texture2D> screenshotLogo;
    float screenshotLogoAlpha = 1.0f;
    int screenshotLogotAnchor = 8;
    bool addLogo = true;
    bool limitScreenshotSize = true;
    engine::Vector2 screenshotTargetSize{1920, 1080};
    std::vector<std::string> screenshotFilePathList;
    std::vector<ScreenshotData::Ptr> dataList;
    engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
    ScreenshotData::Ptr currnetScreenshotData = std::make_shared<ScreenshotData>();
    std::string pictureFormat = "jpg";
    bool inProcess = false;
    engine::Ref<engine::Button> screenshotButton;
    bool initFlag = false;
    static const std::vector<std::string> invalidCharList;
    Callback getScreenshotCallbackAction;

    // The live manager; else the first in the loaded scenes; else a new one.
    static MobileScreenshotManager* Instance();

    void Init();
    void awake() override;
    void on_destroy() override;

    // Screen capture at the end of this frame; ignored while a capture runs.
    void GetScreenshot(engine::Button* button, Callback callback);
    // Camera captures, done at once; none while a capture runs (or without a camera).
    ScreenshotData::Ptr GetScreenshot(engine::Camera* camera, engine::Button* button);
    ScreenshotData::Ptr GetScreenshot(const std::vector<engine::Camera*>& cameraList, engine::Button* button);

    void ClearAllScreenshots();
    void Show(int index);
    void Hide();

    static std::vector<std::string> LoadScreenshotPaths();
    static std::string GetFullFileName(const std::string& format);
    static std::string GetScreenshotFolder();
    static std::string FolderSeparatedStr(const std::string& path);
    static std::string RemoveInvlidFileNameChar(std::string name);
    // Whether the path names a file directly inside the screenshot folder.
    static bool IsInScreenshotFolder(const std::string& path);
    // Deletes a shot's file, only inside the screenshot folder; false (logged) otherwise.
    static bool DeleteShotFile(const std::string& path);

    static ScreenshotData::Ptr TextureToFile(const std::shared_ptr<engine::Texture2D>& texture, const std::string& path);

    ScreenshotData::Ptr CaptureCameraScreenshot(const std::vector<engine::Camera*>& cameraList, const std::string& path);
    std::shared_ptr<engine::Texture2D> DealScreenShot(std::shared_ptr<engine::Texture2D> texture);
    engine::Routine RenderScreenToTexture(Callback callback);
    void GetScreenshotResult(ScreenshotData::Ptr record);

    void LockScreenshotProcess(engine::Button* button);
    void UnlockScreenshotProcess();
    void CheckAutoShowScreenshotElement(const ScreenshotData::Ptr& record);
    static bool CheckPreloadScreenshotFlag(const std::vector<ScreenshotData::Ptr>& elementList,
                                           const ScreenshotData::Ptr& record);

    // The game's time freeze while the pop-up or the browser is up: the first
    // freeze remembers the time scale the game wanted (a pause keeps its 0),
    // the release gives it back.
    static void FreezeTime();
    static void ReleaseTime();
    static bool TimeFrozen();

    // The run-time name of the type after its last "." or "::".
    template <typename T>
    static std::string GetShortTypeName() {
        return ShortName(T::static_class().name());
    }
    static std::string ShortName(const std::string& name);

private:
    bool frozeForCapture_ = false;
};

} // namespace MobileScreenshot

#pragma once
// The button that opens the screenshot browser, with its badge: the number of
// shots saved since the browser was last opened (kept in the preferences under
// "MobileScreenshotBrowerButton_ElementCount") and a dot that pops in when the
// number becomes positive, pulses when it grows and shrinks away at zero. The
// badge animations run on unscaled time.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotBrowerButton : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotBrowerButton)
public:
    static constexpr const char* kPrefsKey = "MobileScreenshotBrowerButton_ElementCount";

    static engine::Ref<MobileScreenshotBrowerButton> _instance;
    static int elementCount;
    engine::Ref<engine::Transform> dotFlag;
    engine::Ref<engine::Text> targetElementCountText;
    engine::Ref<engine::RectTransform> rootTransform;

    static MobileScreenshotBrowerButton* Instance() { return _instance.get(); }
    static int GetElementCount();
    static void SetElementCount(int count);
    static void FreshElementCount(int count);
    static void AddElementCount(int count) { FreshElementCount(elementCount + count); }
    static void ClearElementCount() { FreshElementCount(0); }

    void FreshElementCount(bool withoutTween);
    void ShowScreenshotBrowser();
    void ShowScreenshotBrowserWithIndex();

    void start() override;
    void on_destroy() override;
};

} // namespace MobileScreenshot

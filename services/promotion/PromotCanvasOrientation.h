#pragma once
// Sits in a promotion window: tells the library whether the screen is
// portrait or landscape, swaps the window canvas between its portrait and
// landscape reference resolutions when the screen turns, shows the objects
// meant for the current orientation, tells listeners after a change, and can
// force the screen's orientation settings while the window is open.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Quenvo {

struct ScreenOrientationConfig {
    std::string tempName;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    std::string ToString() const;
    static engine::ScreenOrientation ClampScreenOrientationType(engine::ScreenOrientation o);
    bool IsAvailableOrientation(engine::ScreenOrientation o) const;
};

class PromotCanvasOrientation : public engine::Behaviour {
    ENGINE_COMPONENT(PromotCanvasOrientation)
public:
    engine::Event<> _canvasOrientationChangeEvent;
    std::vector<engine::Ref<engine::GameObject>> portraitStateItems, landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
    ScreenOrientationConfig oldScreenOrientation, targetScreenOrientation;

    // Portrait or landscape (left) as the promotion windows see the screen.
    static engine::ScreenOrientation screenOrientation();
    // The side the device is held on: landscape right or upside down as held,
    // else the screen's orientation (in the editor: by the screen's shape).
    static engine::ScreenOrientation deviceOrientation();
    static bool IsLandscape() { return screenOrientation() == engine::ScreenOrientation::LandscapeLeft; }
    engine::ScreenOrientation canvasOrientation();
    engine::CanvasScaler* rootCanvasScaler();

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(engine::ScreenOrientation o);
    void SetScreenStateItems();
    void SetScreenStateItems(engine::ScreenOrientation o);
    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.invoke(); }
    void SetDeviceToScreenOrientation(const ScreenOrientationConfig& config);
    void ChangeDeviceToTargetScreenOrientation() { SetDeviceToScreenOrientation(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { SetDeviceToScreenOrientation(oldScreenOrientation); }

    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    bool rootLooked_ = false;
    std::int64_t pendingEventFrame_ = 0;
};

} // namespace Quenvo

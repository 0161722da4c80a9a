#pragma once
// The level's screenshot tools, built under its canvas: the capture button and
// the browser button with its unseen-shot badge on the HUD, the pop-up that
// shows each new shot (save or discard) and the paged browser of stored shots.
// A saved shot prints `screenshot saved <path>`; one that could not be saved
// prints `screenshot failed`.

#include <functional>

namespace engine {
class GameObject;
}
namespace MobileScreenshot {
class MobileScreenshotManager;
}

namespace content {

void build_screenshot_ui(engine::GameObject& canvas);
// The paged browser of the stored shots under the parent, shown by the
// manager; its Close button runs `close`.
engine::GameObject* build_screenshot_browser(engine::GameObject& parent,
                                             MobileScreenshot::MobileScreenshotManager* manager,
                                             std::function<void()> close);

} // namespace content

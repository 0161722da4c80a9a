#pragma once
// The task message bar of the level scene: the object "MissionInfoBar" under
// the canvas, anchored at the middle of the top edge, with its background
// image, the text "Text" and the icons "Success" and "Fail". It waits above
// the top edge and slides down into view for each task report.

namespace engine {
class GameObject;
}
class MissionInfoUI;

namespace content {

MissionInfoUI* build_mission_info_bar(engine::GameObject& canvas);

} // namespace content

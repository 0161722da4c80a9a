#include "missions/nodes/TipNode.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "frame/time/TimeManager.h"
#include "ui/title/BackKeyButton.h"

ENGINE_CLASS(TipNode, MissionNode, "TipNode") {
    c.field("readOver", &TipNode::readOver);
    c.field("delayTime", &TipNode::delayTime);
    c.method("ShowTip", &TipNode::ShowTip);
    c.method("ReadOver", &TipNode::ReadOver);
}

namespace {
// The primary pointer went down in this frame: the mouse button or the first touch.
bool PrimaryPointerDown() {
    engine::Input& in = engine::input();
    if (in.get_mouse_button_down(0)) return true;
    return in.touch_count() > 0 && in.touches()[0].phase == engine::TouchPhase::Began;
}
} // namespace

void TipNode::update() {
    const bool back = engine::input().get_key_down(engine::KeyCode::Escape);
    if (readOver && (PrimaryPointerDown() || back)) {
        // The back key reads the tip; it steps back no further this frame.
        if (back) BackKeyButton::MarkHandled();
        MissionComplete();
        readOver = false;
    }
}

void TipNode::MissionInit() {
    MissionNode::MissionInit();
    if (tip) tip->set_active(false);
}

void TipNode::MissionStart() {
    MissionNode::MissionStart();
    isActive = true;
    ShowState(nodeName + "--Running...");
    invoke("ShowTip", delayTime);
}

void TipNode::ShowTip() {
    if (tip) {
        tip->transform()->set_parent(nullptr, true);
        tip->set_active(true);
    }
    // A pause lock rather than the scale itself: a pause opened over the tip
    // keeps the game paused when the tip is tapped away, and resuming while
    // the tip still shows leaves the game standing until it is read.
    TimeManager::FreezeTime(game_object());
    start_routine(UnlockTaps());
}

engine::Routine TipNode::UnlockTaps() {
    co_await engine::WaitForSecondsRealtime{1.0f};
    ReadOver();
}

void TipNode::ReadOver() { readOver = true; }

void TipNode::MissionComplete() {
    if (tip) {
        tip->set_active(false);
        tip->transform()->set_parent(transform(), true);
    }
    TimeManager::UnFreezeTime(game_object());
    MissionNode::MissionComplete();
}

/*
 * Turns presses of two on-screen buttons into one smoothed steering value on a named virtual axis.
 * Waking wires the pointer events of both buttons to the four handlers, which do no more than set
 * flags. Each frame the flags are turned into a target, nowValue creeps towards it, and the result
 * is written to the axis. Enabling finds or registers that axis, and disabling takes it out again.
 */
#include "vehicle/cockpit/MobileButtonDirHandle.h"

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"
#include "engine/time/TimeState.h"
#include "ui/controls/EventTriggerListener.h"

ENGINE_CLASS(MobileButtonDirHandle, engine::Behaviour, "MobileButtonDirHandle") {
    c.field("axisName", &MobileButtonDirHandle::axisName);
    c.field("responseSpeed", &MobileButtonDirHandle::responseSpeed);
    c.field("nowValue", &MobileButtonDirHandle::nowValue);
    c.field("isAdd", &MobileButtonDirHandle::isAdd);
    c.field("isSub", &MobileButtonDirHandle::isSub);
    c.field("lastDir", &MobileButtonDirHandle::lastDir);
}

// A field added to the class must be added here by hand, or copies silently get its default.
// m_Axis is left out, so a copy starts without an axis.
MobileButtonDirHandle::MobileButtonDirHandle(const MobileButtonDirHandle& other)
    : engine::Behaviour(other),
      axisName(other.axisName),
      axisValue(other.axisValue),
      responseSpeed(other.responseSpeed),
      returnToCentreSpeed(other.returnToCentreSpeed),
      isDown(other.isDown),
      addButton(other.addButton),
      subButton(other.subButton),
      nowValue(other.nowValue),
      isAdd(other.isAdd),
      isSub(other.isSub),
      lastDir(other.lastDir) {}

void MobileButtonDirHandle::awake() {
    // Each listener holds its own copy of this reference and tests it before the call, so an event
    // that comes when it is empty does nothing.
    engine::Ref<MobileButtonDirHandle> self(this);
    auto relay = [&self](const engine::Ref<engine::Button>& button, void (MobileButtonDirHandle::*down)(engine::GameObject*),
                         void (MobileButtonDirHandle::*up)(engine::GameObject*)) {
        if (!button) return;
        EventTriggerListener* listener = EventTriggerListener::Get(button->game_object());
        listener->onDown = [self, down](engine::GameObject* go) {
            if (self) (self.get()->*down)(go);
        };
        listener->onUp = [self, up](engine::GameObject* go) {
            if (self) (self.get()->*up)(go);
        };
    };
    relay(addButton, &MobileButtonDirHandle::OnAddDown, &MobileButtonDirHandle::OnAddUp);
    relay(subButton, &MobileButtonDirHandle::OnSubDown, &MobileButtonDirHandle::OnSubUp);
}

void MobileButtonDirHandle::OnAddDown(engine::GameObject*) {
    isAdd = true;
    lastDir = 1.0f;
}

void MobileButtonDirHandle::OnAddUp(engine::GameObject*) { isAdd = false; }

void MobileButtonDirHandle::OnSubDown(engine::GameObject*) {
    isSub = true;
    lastDir = -1.0f;
}

void MobileButtonDirHandle::OnSubUp(engine::GameObject*) { isSub = false; }

void MobileButtonDirHandle::on_enable() {
    engine::VirtualInput& registry = engine::virtual_input();
    // An axis already registered under this name is shared instead of replaced.
    if (auto existing = registry.axis(axisName)) {
        m_Axis = existing;
        return;
    }
    // An axis kept from an earlier enable is used again once it is unregistered; otherwise a new
    // one is made.
    if (!m_Axis || m_Axis->registered()) m_Axis = std::make_shared<engine::VirtualAxis>(axisName);
    registry.register_axis(m_Axis);
}

void MobileButtonDirHandle::on_disable() {
    engine::VirtualInput& registry = engine::virtual_input();
    // Removes the name only while it still stands for this very axis, so another one registered
    // under it stays.
    if (m_Axis && registry.axis(axisName) == m_Axis) registry.unregister_axis(axisName);
}

void MobileButtonDirHandle::update() {
    // With right held and left pressed as well, lastDir gives -1; letting go of left brings back
    // +1.
    float target = isAdd && isSub ? lastDir : isAdd ? 1.0f : isSub ? -1.0f : 0.0f;
    nowValue = engine::math::move_towards(nowValue, target, responseSpeed * engine::Time::delta_time());
    if (m_Axis) m_Axis->update(nowValue);
}

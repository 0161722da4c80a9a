#include "vehicle/cockpit/MobileButtonDirHandle.h"

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"
#include "engine/time/TimeState.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

ENGINE_CLASS(MobileButtonDirHandle, engine::Behaviour, "MobileButtonDirHandle") {
    c.field("axisName", &MobileButtonDirHandle::axisName);
    c.field("responseSpeed", &MobileButtonDirHandle::responseSpeed);
    c.field("nowValue", &MobileButtonDirHandle::nowValue);
    c.field("isAdd", &MobileButtonDirHandle::isAdd);
    c.field("isSub", &MobileButtonDirHandle::isSub);
    c.field("lastDir", &MobileButtonDirHandle::lastDir);
}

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

namespace {
// The pointer relay of a button's object (made when it has none): calls the
// handlers with the object on pointer down and up.
void relay(const engine::Ref<engine::Button>& button, const engine::Ref<MobileButtonDirHandle>& handle,
           void (MobileButtonDirHandle::*down)(engine::GameObject*),
           void (MobileButtonDirHandle::*up)(engine::GameObject*)) {
    if (!button) return;
    engine::GameObject* go = button->game_object();
    auto* trigger = go->get_component<engine::EventTrigger>();
    if (!trigger) trigger = go->add_component<engine::EventTrigger>();
    engine::Ref<engine::GameObject> target(go);
    trigger->add_entry(engine::EventTriggerType::PointerDown).add_listener([handle, target, down](engine::PointerEventData&) {
        if (handle) (handle.get()->*down)(target.get());
    });
    trigger->add_entry(engine::EventTriggerType::PointerUp).add_listener([handle, target, up](engine::PointerEventData&) {
        if (handle) (handle.get()->*up)(target.get());
    });
}
} // namespace

void MobileButtonDirHandle::awake() {
    engine::Ref<MobileButtonDirHandle> self(this);
    relay(addButton, self, &MobileButtonDirHandle::OnAddDown, &MobileButtonDirHandle::OnAddUp);
    relay(subButton, self, &MobileButtonDirHandle::OnSubDown, &MobileButtonDirHandle::OnSubUp);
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
    if (auto existing = registry.axis(axisName)) {
        m_Axis = existing;
        return;
    }
    if (!m_Axis || m_Axis->registered()) m_Axis = std::make_shared<engine::VirtualAxis>(axisName);
    registry.register_axis(m_Axis);
}

void MobileButtonDirHandle::on_disable() {
    engine::VirtualInput& registry = engine::virtual_input();
    if (m_Axis && registry.axis(axisName) == m_Axis) registry.unregister_axis(axisName);
}

void MobileButtonDirHandle::update() {
    float target = isAdd && isSub ? lastDir : isAdd ? 1.0f : isSub ? -1.0f : 0.0f;
    nowValue = engine::math::move_towards(nowValue, target, responseSpeed * engine::Time::delta_time());
    if (m_Axis) m_Axis->update(nowValue);
}

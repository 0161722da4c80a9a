/*
 * Derives lamps and beeper from the input axes and the body's velocity each frame. Lamps are
 * touched only when their state differs, and isBackPlaying remembers whether the repeating beep is
 * scheduled.
 */
#include "vehicle/cockpit/CarLightsCtrl.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

ENGINE_CLASS(CarLightsCtrl, engine::Behaviour, "CarLightsCtrl") {
    c.method("PlayBackSound", &CarLightsCtrl::PlayBackSound);
    c.field("isBackPlaying", &CarLightsCtrl::isBackPlaying);
}

void CarLightsCtrl::SetLightsOn(const std::vector<engine::Ref<engine::GameObject>>& lights, bool isOn) {
    for (const engine::Ref<engine::GameObject>& light : lights)
        if (light && light->active_self() != isOn) light->set_active(isOn);
}

void CarLightsCtrl::PlayBackSound() {
    engine::AudioManager::play_sound_3d_at_position("CarBackSound", transform()->position(), 1.0f);
}

void CarLightsCtrl::update() {
    const engine::Input& input = engine::Engine::current().input();
    const float h = input.get_axis("Horizontal");
    const float v = input.get_axis("Vertical");
    SetLightsOn(rightLight, h > 0 && v != 0);
    SetLightsOn(leftLight, h < 0 && v != 0);
    // The hand brake is a button on the keyboard and an axis on the on-screen pedal.
    SetLightsOn(breakLight, input.get_button("Jump") || input.get_axis("Jump") > 0);

    engine::Rigidbody* body = get_component<engine::Rigidbody>();
    // In the vehicle's own frame, negative z is backwards; without a body the speed counts as 0
    // and no beep starts.
    const float back = body ? transform()->inverse_transform_direction(body->velocity()).z : 0.0f;
    // Both conditions are needed: rolling backwards at 3 m/s with no throttle stays silent.
    if (v < 0 && back < -2.0f) {
        // Without this guard each reversing frame would schedule another repeating beep.
        if (!isBackPlaying) {
            isBackPlaying = true;
            invoke_repeating("PlayBackSound", 0.1f, 1.0f);
        }
    } else if (isBackPlaying) {
        isBackPlaying = false;
        cancel_invoke("PlayBackSound");
    }
}

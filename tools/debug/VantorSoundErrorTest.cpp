/*
 * Inspects and swaps the engine sounds of the player's vehicle. The displayEngineOnSound flag
 * selects the running or the off sound, and the source, test clip and normal clip getters all
 * follow it, so the readout and the swap buttons act on the same sound. Each update takes the
 * vehicle from the current game rule and then redraws the text.
 */
#include "tools/debug/VantorSoundErrorTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(VantorSoundErrorTest, engine::Behaviour, "VantorSoundErrorTest") {
    c.method("ToggleEngineSountTap", &VantorSoundErrorTest::ToggleEngineSountTap);
    c.method("UseTestEngineSound", &VantorSoundErrorTest::UseTestEngineSound);
    c.method("UseNormalEngineSound", &VantorSoundErrorTest::UseNormalEngineSound);
    c.method("SinglePlaySound", &VantorSoundErrorTest::SinglePlaySound);
}

void VantorSoundErrorTest::update() {
    // Without a game rule the previous vehicle is kept.
    if (CarParkGameRule::single) vehicle = CarParkGameRule::single->userCar;
    FreshDisplayInfo();
}

engine::AudioSource* VantorSoundErrorTest::targetDisplayAudio() const {
    if (!vehicle) return nullptr;
    return (displayEngineOnSound ? vehicle->engineSoundOn : vehicle->engineSoundOff).get();
}

std::shared_ptr<engine::AudioClip> VantorSoundErrorTest::TargetTestClip() const {
    return displayEngineOnSound ? engineOnTestClip : engineOffTestClip;
}

std::shared_ptr<engine::AudioClip> VantorSoundErrorTest::TargetNormalClip() const {
    // The normal clips belong to the vehicle, so without one there is none to return, whereas the
    // test clips are the panel's own.
    if (!vehicle) return nullptr;
    return displayEngineOnSound ? vehicle->engineClipOn : vehicle->engineClipOff;
}

void VantorSoundErrorTest::FreshDisplayInfo() {
    if (!vehicle) {
        if (audioInfoText) audioInfoText->set_text("Null Vechile");
        return;
    }
    FreshDisplayInfo(targetDisplayAudio());
}

std::string VantorSoundErrorTest::DescribeSource(const engine::AudioSource& s) {
    auto yes = [](bool b) { return b ? std::string("True") : std::string("False"); };
    return "Name: " + s.game_object()->name() + "\nClip: " + (s.clip ? s.clip->name() : std::string("None")) +
           "\nisPlaying: " + yes(s.is_playing()) + "\nmute: " + yes(s.mute) + "\npitch: " +
           engine::text::fixed(s.pitch, 2) + "\nvolume: " + engine::text::fixed(s.volume, 2) +
           "\nreverbZoneMix: " + engine::text::fixed(s.reverb_zone_mix, 2);
}

void VantorSoundErrorTest::FreshDisplayInfo(const engine::AudioSource* source) {
    if (!audioInfoText) return;
    audioInfoText->set_text(source ? DescribeSource(*source) : "Null AudioSound");
}

void VantorSoundErrorTest::ToggleEngineSountTap(bool flag) {
    displayEngineOnSound = flag;
    // Redraws at once so that the text matches the new choice before the next update.
    FreshDisplayInfo();
}

void VantorSoundErrorTest::ChangeEngineClip(bool isTestClip) {
    engine::AudioSource* source = targetDisplayAudio();
    if (!vehicle || !source) return;
    // The new clip is assigned before the stop and play, so playback restarts with it. Pitch and
    // volume go back to 1 so that the clip starts unaltered by the values the source had before.
    source->clip = isTestClip ? TargetTestClip() : TargetNormalClip();
    source->stop();
    source->pitch = 1;
    source->volume = 1;
    source->play();
}

void VantorSoundErrorTest::SinglePlaySound(bool isTestClip) {
    // Uses the assigned source, else one already on this object, else a newly added one. The
    // result is stored, so later calls reuse it and the vehicle's sources are left alone.
    if (!normalAudioSound) normalAudioSound = get_component<engine::AudioSource>();
    if (!normalAudioSound) normalAudioSound = game_object()->add_component<engine::AudioSource>();
    normalAudioSound->clip = isTestClip ? TargetTestClip() : TargetNormalClip();
    normalAudioSound->stop();
    normalAudioSound->play();
}

/*
 * Sets up what a level needs for its bus stops: the passenger container with its people loader,
 * the ambience sounds, and two sliding captions. The container and the ambience become objects of
 * their own, while the captions go under the canvas passed in. The helpers make one sound source
 * or one caption each, and the builder wires the sources into the ambience component.
 */
#include "content/scenes/BusStopServices.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/tween/UITween.h"
#include "vehicle/passengers/BusContainer.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"
#include "vehicle/passengers/SoundsStmosphere.h"
#include "frame/audio/SoundBank.h"

namespace content {

namespace {

// Makes a child object named after the clip, with the source on it. The source starts silent
// unless the caller turns play_on_awake back on.
engine::AudioSource* Source(engine::GameObject* parent, const std::string& clip, float seconds, bool loop) {
    engine::GameObject* go = engine::GameObject::create(clip, parent->transform());
    auto* source = go->add_component<engine::AudioSource>();
    source->clip = SoundBank::clip(clip, seconds);
    source->meter = clip;
    source->loop = loop;
    source->play_on_awake = false;
    return source;
}

// A panel that slides in from the side by its tween id, with its text. It
// waits off screen, where its tween hides it, until the stop shows it.
void Panel(engine::GameObject& canvas, const std::string& id, engine::Vector2 at, const char* label) {
    engine::GameObject* go = engine::GameObject::create(id, canvas.transform());
    auto* rect = go->add_component<engine::RectTransform>();
    // The same x of -900 serves as resting place, start of the show and hiding place, and y never
    // changes, so the panel moves straight sideways. Changing one of them alone would make it
    // jump.
    rect->set_anchored_position({-900, at.y});
    rect->set_size_delta({360, 60});
    go->add_component<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.5f));
    engine::GameObject* text = engine::GameObject::create("Text", go->transform());
    text->add_component<engine::RectTransform>()->set_size_delta({340, 50});
    auto* caption = text->add_component<engine::Text>();
    caption->set_text(label);
    caption->set_font_size(28);
    caption->set_alignment(engine::TextAnchor::MiddleCenter);
    caption->set_color(engine::Color(1, 1, 1, 1));
    // The caption takes no pointer hits, so it cannot block controls beneath it.
    caption->set_raycast_target(false);
    auto* tween = go->add_component<UITween>();
    // The tween is found by this name, so the id has to match the one used to show or hide the
    // panel.
    tween->tweenName = id;
    tween->tweenType = UITween::UITweenType::uiPosition;
    tween->showStartPosition = {-900, at.y, 0};
    tween->showTargetPosition = {at.x, at.y, 0};
    tween->hidePosition = {-900, at.y, 0};
}

} // namespace

void build_bus_stop_services(engine::GameObject& canvas) {
    engine::GameObject* container = engine::GameObject::create("BusContainer");
    auto* holder = container->add_component<BusContainer>();
    // If no loader can be made, the container stays in place with its loader field unset.
    if (engine::GameObject* loader = engine::Engine::current().resources().instantiate("peopleTemplateLoader")) {
        loader->set_name("PeopleTemplateLoader");
        holder->peopleTemplateLoader = loader->get_component<PeopleTemplateLoader>();
    }

    engine::GameObject* ambience = engine::GameObject::create("BusAmbience");
    auto* sounds = ambience->add_component<SoundsStmosphere>();
    sounds->doorOpenHumanSoundVolume = 0.8f;
    sounds->soundVolumeLerpSpeed = 1.5f;
    sounds->fadeOutMusicVolumeRatio = 0.3f;
    sounds->randomGetOnSoundInterval = {0.8f, 2.0f};
    engine::AudioSource* chatter = Source(ambience, "PeopleChatter", 20.0f, true);
    // The loop plays from the start but at zero volume, so it is heard only once something raises
    // the volume.
    chatter->volume = 0;
    chatter->play_on_awake = true;
    sounds->humanSounds = chatter;
    // Clip names run from 1 to 3, GetOnBus1 to GetOnBus3 and likewise for getting off.
    for (int i = 1; i <= 3; ++i) {
        sounds->getOnBusSounds.emplace_back(Source(ambience, "GetOnBus" + std::to_string(i), 1.5f, false));
        sounds->getOffBusSounds.emplace_back(Source(ambience, "GetOffBus" + std::to_string(i), 1.5f, false));
    }

    // In the middle under the timer, clear of the minimap and the cab panel.
    Panel(canvas, "OpenBusStop", {0, 175}, "Bus stop");
    // Its centre is 60 below the other panel's and both are 60 high, so the two touch without
    // overlapping when shown together.
    Panel(canvas, "OpenBusDoor", {0, 115}, "Doors open");

    // The stop's sound groups (greetings, the reversing beeper, the crashes) are the game's own: GameSounds.
}

} // namespace content

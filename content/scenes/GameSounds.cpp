#include "content/scenes/GameSounds.h"

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/audio/SoundBank.h"

namespace content {

namespace {

struct Group {
    const char* name;
    const char* clip;
    float volume;
};

// Every group the menus, the garage and the levels play by name.
constexpr Group kGroups[] = {
    // Menus and rewards
    {"Click", "Click", 0.8f},
    {"Menu_Click01", "Menu_Click01", 0.8f},
    {"Buy", "Buy", 0.8f},
    {"GetReward", "GetReward", 0.8f},
    {"OpenGift", "OpenGift", 0.8f},
    {"GetGift", "GetGift", 0.8f},
    {"Water_OceanLoop", "OceanLoop", 0.5f},
    // The garage
    {"paint", "paint", 0.8f},
    {"wheel", "wheel", 0.8f},
    {"upgrade", "upgrade", 0.8f},
    {"GarageAmbience", "GarageAmbience", 0.5f},
    // The levels
    {"EnginStart", "EngineStart", 0.5f},
    {"TruckSiren", "TruckSiren", 0.8f},
    {"Door_Open", "Door_Open", 0.7f},
    {"door", "door", 0.7f},
    {"BodyConnect", "BodyConnect", 0.8f},
    {"Checkpoint", "Checkpoint", 0.8f},
    {"LevelComplete", "LevelComplete", 0.8f},
    {"TimeOut", "TimeOut", 0.8f},
    {"FinishSound", "FinishSound", 0.8f},
    {"FinishSound2", "FinishSound2", 0.8f},
    // The bus stops: passengers' greetings, the driver, the reversing beeper, the crashes
    {"PeopleHello1", "PeopleHello1", 0.7f},
    {"PeopleHello2", "PeopleHello2", 0.7f},
    {"PeopleBye1", "PeopleBye1", 0.7f},
    {"PeopleBye2", "PeopleBye2", 0.7f},
    {"PeopleScream", "PeopleScream", 0.7f},
    {"BusDriverGoodBye", "BusDriverGoodBye", 0.7f},
    {"CarBackSound", "CarBackSound", 0.6f},
    {"DefaultCarImpact1", "DefaultCarImpact1", 0.6f},
    {"DefaultCarImpact2", "DefaultCarImpact2", 0.6f},
    {"DefaultCarImpact3", "DefaultCarImpact3", 0.6f},
};

struct Playlist {
    const char* name;
    std::vector<const char*> clips;
};

// The title's music, the flying gift's tune, the level's own music (career
// and free ride; the cab radio plays on from it) and the radio's songs.
const Playlist kPlaylists[] = {
    {"Cover", {"CoverTheme"}},
    {"GIFT", {"GiftTheme"}},
    {"mission", {"MissionTheme", "Radio1", "Radio2", "Radio3"}},
    {"free", {"FreeRideTheme", "Radio1", "Radio2", "Radio3"}},
    {"InGame", {"Radio1", "Radio2", "Radio3"}},
};

} // namespace

engine::AudioManager* add_game_sounds(engine::AudioManager* made_here) {
    engine::AudioManager* manager = engine::AudioManager::instance();
    if (!manager) manager = made_here;
    if (!manager) {
        engine::GameObject* audio = engine::GameObject::create("AudioManager");
        manager = audio->add_component<engine::AudioManager>();
        engine::GameObject* playlist = engine::GameObject::create(engine::PlaylistController::kObjectName, audio->transform());
        playlist->add_component<engine::PlaylistController>()->start_playlist_on_awake = false;
    }
    for (const Group& g : kGroups) {
        if (manager->find_sound_group(g.name)) continue;
        engine::SoundGroup* group = manager->create_sound_group(g.name, {{SoundBank::clip(g.clip)}}, g.volume);
        // Played at a place (the bus's reversing beeper), a sound is heard at
        // its full level within a bus's length or so of the camera.
        if (group)
            for (engine::SoundGroupVariation* v : group->variations())
                if (engine::AudioSource* source = v->audio_source()) {
                    source->min_distance = 15.0f;
                    source->max_distance = 300.0f;
                }
    }
    for (const Playlist& p : kPlaylists) {
        if (manager->find_playlist(p.name)) continue;
        engine::MusicPlaylist list{p.name, {}};
        for (const char* clip : p.clips) list.clips.push_back(SoundBank::clip(clip));
        manager->music_playlists.push_back(std::move(list));
    }
    return manager;
}

void set_scene_music(const char* playlist) {
    if (engine::PlaylistController* c = engine::PlaylistController::instance()) c->start_playlist_name = playlist;
}

} // namespace content

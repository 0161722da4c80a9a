/*
 * Turns a clip name into a shared audio clip by trying the cache of clips already made, then the
 * table of synthesised effects, then the list of scores. A name that none of them can supply gets
 * a silent clip, which is cached like the rest, so clip() never answers null. Effect and score
 * clips are built from a length known up front and a callback that makes the samples later, so a
 * score is parsed at once but rendered only on demand.
 */
#include "frame/audio/SoundBank.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/Resources.h"
#include "frame/audio/MusicScore.h"
#include "frame/audio/SoundSynth.h"

namespace {

// Clip names as the content uses them, and the recipe that makes each.
const std::pair<const char*, const char*> kEffects[] = {
    // The bus
    {"EngineOn", "engine_load"},
    {"EngineOff", "engine_idle"},
    {"EngineStart", "engine_start"},
    {"EnginStart", "engine_start"},
    {"GearShift1", "gear_shift_1"},
    {"GearShift2", "gear_shift_2"},
    {"Crash1", "impact_medium"},
    {"Crash2", "impact_light"},
    {"Crash3", "impact_heavy"},
    {"DefaultCarImpact1", "impact_medium"},
    {"DefaultCarImpact2", "impact_light"},
    {"DefaultCarImpact3", "impact_heavy"},
    {"Wind", "wind"},
    {"Brake", "brake_rub"},
    {"BrakeSqueal", "brake_squeal"},
    {"SkidAsphalt", "skid_asphalt"},
    {"SkidGrass", "skid_grass"},
    {"SkidSand", "skid_sand"},
    {"Flash", "indicator"},
    {"CarBackSound", "reverse_beep"},
    {"TruckSiren", "horn"},
    {"Door_Open", "door"},
    {"door", "door"},
    {"BodyConnect", "latch"},
    // Passengers
    {"PeopleChatter", "chatter"},
    {"GetOnBus1", "step_on_1"},
    {"GetOnBus2", "step_on_2"},
    {"GetOnBus3", "step_on_3"},
    {"GetOffBus1", "step_off_1"},
    {"GetOffBus2", "step_off_2"},
    {"GetOffBus3", "step_off_3"},
    {"PeopleHello1", "hello_1"},
    {"PeopleHello2", "hello_2"},
    {"PeopleBye1", "bye_1"},
    {"PeopleBye2", "bye_2"},
    {"BusDriverGoodBye", "driver_bye"},
    {"PeopleScream", "scream"},
    // The world
    {"Rain", "rain"},
    {"OceanLoop", "ocean"},
    {"Water_OceanLoop", "ocean"},
    {"GarageAmbience", "garage_hum"},
    {"Checkpoint", "checkpoint"},
    // Menus, the garage and rewards
    {"Click", "click"},
    {"Menu_Click01", "menu_click"},
    {"Buy", "coin"},
    {"GetReward", "reward"},
    {"OpenGift", "gift_open"},
    {"GetGift", "gift_get"},
    {"paint", "spray"},
    {"wheel", "ratchet"},
    {"upgrade", "power_up"},
};

// Music and jingles, each a score file of its name.
const char* const kScores[] = {"CoverTheme", "GiftTheme",     "MissionTheme", "FreeRideTheme", "Radio1",  "Radio2",
                               "Radio3",     "LevelComplete", "FinishSound",  "FinishSound2",  "TimeOut"};

// Built on the first call, so it is ready even for code that runs during static initialisation.
// The map owns a share of each clip, which keeps it alive until clear() although no source uses
// it.
std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& made() {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
    return clips;
}

// Without a running engine the folder is searched for, so scores can be loaded outside a game run
// too.
std::string content_dir() {
    if (engine::Engine* e = engine::Engine::current_or_null()) return e->resources().content_dir();
    return engine::ContentFolder::find();
}

std::shared_ptr<engine::AudioClip> silent(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, seconds);
}

} // namespace

// Checks go from cheap to costly: existence, size, reading, parsing. Each failure sets `error` and
// returns null; on success `error` is left as it was. The cache is not touched here, so clip() has
// to store the result itself.
std::shared_ptr<engine::AudioClip> SoundBank::from_score_file(const std::string& name, const std::string& path,
                                                              std::string& error) {
    std::error_code ec;
    // The error_code overloads report failure by value instead of throwing. A folder at this path
    // counts as no score file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "there is no score file " + path;
        return nullptr;
    }
    // The size is asked before reading, so an oversized file never reaches memory: 65536 bytes
    // pass, 65537 are refused.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "the score file " + path + " cannot be read: " + ec.message();
        return nullptr;
    }
    if (size > MusicScore::kMaxBytes) {
        error = "the score file " + path + " is " + std::to_string(size) + " bytes, more than " +
                std::to_string(MusicScore::kMaxBytes);
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has its fail bit set without end-of-file, which is caught
    // here. An empty file gets through, and the parser decides on its empty text.
    if (!in && !in.eof()) {
        error = "the score file " + path + " cannot be read";
        return nullptr;
    }
    // Shared because the render callback below keeps a copy of the pointer: the parsed score must
    // outlive this function.
    auto score = std::make_shared<MusicScore>();
    std::string why;
    if (!score->parse(text.str(), why)) {
        error = "the score file " + path + " is refused: " + why;
        return nullptr;
    }
    return std::make_shared<engine::AudioClip>(name, score->seconds(), 2, MusicScore::kRate,
                                               [score] { return score->render(); });
}

// The length given for silence counts only on the first request for a name. If an unknown name is
// asked for with 1 second and later with 5, both callers get the same 1 second clip.
std::shared_ptr<engine::AudioClip> SoundBank::clip(const std::string& name, float silent_seconds) {
    auto& clips = made();
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    std::shared_ptr<engine::AudioClip> clip;
    // The match is exact and case-sensitive. Names that share a recipe, such as "Door_Open" and
    // "door", still get a clip each.
    for (const auto& [clip_name, recipe] : kEffects) {
        if (name != clip_name) continue;
        // Made when it first sounds: building the bank costs nothing at start-up.
        const std::string r = recipe;
        // A recipe without a positive length leaves `clip` null and so ends in the error and the
        // silent clip below. The callback takes its own copy of the recipe name, since it runs
        // after this loop is gone.
        if (const float seconds = SoundSynth::length(r); seconds > 0)
            clip = std::make_shared<engine::AudioClip>(name, seconds, 1, SoundSynth::kRate, [r] {
                std::vector<float> samples;
                SoundSynth::make(r, samples);
                return samples;
            });
        break;
    }
    if (!clip && is_score(name)) {
        // For "Radio1" this gives <content>/resources/Sounds/Scores/Radio1.txt.
        const std::string path = content_dir() + "/resources/" + kScoresFolder + "/" + name + ".txt";
        std::string error;
        clip = from_score_file(name, path, error);
        if (!clip) engine::log_error("Sound \"" + name + "\" plays silent: " + error);
    } else if (!clip) {
        engine::log_error("Sound \"" + name + "\" plays silent: the sound bank has no sound of that name");
    }
    if (!clip) clip = silent(name, silent_seconds);
    // Silent clips are stored as well, so a failure is logged once and the file is not tried again
    // until clear().
    clips[name] = clip;
    return clip;
}

// Lists the names in table order without making a clip.
std::vector<std::string> SoundBank::names() {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : kEffects) out.emplace_back(name);
    for (const char* name : kScores) out.emplace_back(name);
    return out;
}

// Looks only at the built-in list; the score's file may still be absent.
bool SoundBank::is_score(const std::string& name) {
    for (const char* s : kScores)
        if (name == s) return true;
    return false;
}

// Clips that sources still hold live on through their shared pointers; the next clip() call for
// the name makes a new one.
void SoundBank::clear() { made().clear(); }

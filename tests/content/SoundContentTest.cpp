// What the game sounds: every scene of the build list and every level row
// holds clips with samples in its sound groups, playlists and audio sources,
// and every group or playlist the code plays by name is made by the content.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/audio/SoundSetting.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "services/ads/FlyRewardControl.h"
#include "engine/audio/PlaylistController.h"
#include "support/EngineTest.h"
#include "tests/content/OpenLevel.h"
#include "vehicle/passengers/SoundsStmosphere.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/daytime/weatherFollow.h"

namespace {

class SoundContentTest : public testing_support::EngineTest {
protected:
    SoundContentTest() { content::register_content(engine()); }

    // Clips without samples in the live manager's groups and playlists and in
    // every audio source of the scene, as "where: clip" lines.
    std::set<std::string> SilentClips() {
        std::set<std::string> silent;
        auto check = [&](const std::shared_ptr<engine::AudioClip>& clip, const std::string& where) {
            if (clip && !clip->has_samples()) silent.insert(where + ": " + clip->name());
        };
        if (engine::AudioManager* m = engine::AudioManager::instance()) {
            for (engine::SoundGroup* g : m->sound_groups())
                for (engine::SoundGroupVariation* v : g->variations())
                    if (v->audio_source()) check(v->audio_source()->clip, "group " + g->group_name());
            for (const engine::MusicPlaylist& p : m->music_playlists)
                for (const auto& clip : p.clips) check(clip, "playlist " + p.name);
        }
        for (engine::AudioSource* s : engine().find_objects_of_type<engine::AudioSource>(true))
            check(s->clip, "source " + s->game_object()->name());
        for (weatherFollow* w : engine().find_objects_of_type<weatherFollow>(true)) check(w->rainSoundclip, "rain");
        return silent;
    }

    // Warnings of groups or playlists played but never made, from `mark` on.
    void ExpectNothingMissing(std::size_t mark) {
        for (std::size_t i = mark; i < log().entries().size(); ++i) {
            const std::string& text = log().entries()[i].text;
            if (text.find("There is no sound group") != std::string::npos ||
                text.find("There is no playlist") != std::string::npos ||
                text.find("plays silent") != std::string::npos)
                ADD_FAILURE() << text;
        }
    }
};

TEST_F(SoundContentTest, EveryScenesAndLevelsClipsHaveSamplesAndWhatTheyPlayIsMade) {
    for (int i = 0; i < engine().scenes().build_list_count(); ++i) {
        const std::string name = engine().scenes().scene_name_at(i);
        SCOPED_TRACE("scene " + name);
        const std::size_t mark = log().entries().size();
        engine().scenes().load_scene(name);
        run_for(3);
        EXPECT_EQ(SilentClips(), std::set<std::string>{});
        ExpectNothingMissing(mark);
    }
    int rows = 0;
    for (const std::string& key : DataExtensions::GetKeysList<LevelDataData>()) {
        if (!key.starts_with("level")) continue;
        ++rows;
        SCOPED_TRACE(key);
        Main::Sington()->GetUserData()->set_nowlevel(std::stoi(key.substr(5)));
        TimeManager::set_scale(1.0f);
        const std::size_t mark = log().entries().size();
        engine().scenes().load_scene("ingame");
        run_for(2);
        EXPECT_EQ(SilentClips(), std::set<std::string>{});
        ExpectNothingMissing(mark);
        // The cab radio's songs are on the radio's playlist and on the level's own.
        CarParkGameRule* rule = CarParkGameRule::single.get();
        engine::AudioManager* m = engine::AudioManager::instance();
        ASSERT_TRUE(rule && m);
        for (const char* list : {"InGame", "mission", "free"}) {
            const engine::MusicPlaylist* p = m->find_playlist(list);
            ASSERT_TRUE(p) << list;
            for (const std::string& song : rule->MusicList) {
                bool found = false;
                for (const auto& clip : p->clips) found = found || (clip && clip->name() == song);
                EXPECT_TRUE(found) << song << " on " << list;
            }
        }
    }
    EXPECT_EQ(rows, 40);
}

// The names the game's code plays: play_sound("X"), start_playlist("X") and
// the group and playlist names it gives its components.
std::set<std::string> NamesPlayedInTheCode(std::set<std::string>& playlists) {
    const std::regex group(
        R"re((?:play_sound(?:_3d_\w+)?|PlaySound(?:Delay|WithReturn)?|StopSound)\("([^"]+)"|(?:eatSound|soundName|audioGroupName|soundname)\s*=\s*"([^"]+)")re");
    const std::regex playlist(R"re((?:start_playlist|PlayMusic)\("([^"]+)"|MusicName\s*=\s*"([^"]+)")re");
    std::set<std::string> groups;
    for (const char* folder : {"app", "content", "frame", "ui", "vehicle", "missions", "world", "garage", "services"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), group), end; it != end; ++it)
                groups.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
            for (std::sregex_iterator it(s.begin(), s.end(), playlist), end; it != end; ++it)
                playlists.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
        }
    return groups;
}

TEST_F(SoundContentTest, EveryGroupAndPlaylistTheCodePlaysByNameIsMadeWithSamples) {
    std::set<std::string> playlists;
    const std::set<std::string> groups = NamesPlayedInTheCode(playlists);
    ASSERT_GT(groups.size(), 20u);  // the scan found the game's calls
    EXPECT_TRUE(groups.count("TruckSiren") && groups.count("LevelComplete") && playlists.count("mission"));
    engine().scenes().load_scene("Cover");
    run_for(1);
    engine::AudioManager* m = engine::AudioManager::instance();
    ASSERT_TRUE(m);
    for (const std::string& name : groups) {
        engine::SoundGroup* g = m->find_sound_group(name);
        EXPECT_TRUE(g) << "no sound group " << name;
        if (!g) continue;
        for (engine::SoundGroupVariation* v : g->variations())
            EXPECT_TRUE(v->audio_source()->clip && v->audio_source()->clip->has_samples()) << name;
    }
    for (const std::string& name : playlists) {
        const engine::MusicPlaylist* p = m->find_playlist(name);
        EXPECT_TRUE(p) << "no playlist " << name;
        if (p) EXPECT_FALSE(p->clips.empty()) << name;
    }
}

// The engine's loop is heard louder and higher as the throttle goes down.
TEST_F(SoundContentTest, TheEngineIsHeardLouderAndHigherUnderThrottle) {
    CarParkGameRule* rule = testing_support::OpenLevel(engine(), 1);
    ASSERT_TRUE(rule && rule->userCar);
    auto* car = rule->userCar->get_component<VantorCarControllerV2>();
    ASSERT_TRUE(car);
    engine::UiTestDriver::click("Canvas/EnginButton");
    run_for(2.5);
    engine::UiTestDriver::click("Tip/Panel");  // the welcome tip holds the game until it is read
    run_for(1);
    engine::AudioSource* on = car->engineSoundOn.get();
    ASSERT_TRUE(on && on->clip && on->clip->has_samples());
    // The level of the engine's loop over the next `seconds`.
    auto level = [&](double seconds) {
        const engine::MixLevel before = on->sounded();
        run_for(seconds);
        const engine::MixLevel after = on->sounded();
        const double frames = static_cast<double>(after.frames - before.frames);
        return frames > 0 ? std::sqrt((after.sum_squares - before.sum_squares) / frames) : 0.0;
    };
    const double idle = level(1.0);
    const float idle_pitch = on->pitch;
    engine::input().set_axis("Vertical", 1);
    run_for(1.0);
    const double pulling = level(1.0);
    engine::input().set_axis("Vertical", 0);
    EXPECT_GT(idle, 0.0);
    EXPECT_GT(pulling, 2.0 * idle);
    EXPECT_GT(on->pitch, idle_pitch);
}

// With the Sound and Music switches off a level is silent from its start,
// the bus, the stops' passengers and the level's music alike; with only the
// music off the effects are heard and no playlist is.
TEST_F(SoundContentTest, TheSwitchesSilenceEverySourceTheyCoverInALevel) {
    auto& audio = engine().service<engine::AudioSystem>();
    auto drive = [&] {
        Main::Sington()->GetUserData()->set_nowlevel(1);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        run_for(0.5);
        engine::UiTestDriver::click("Canvas/EnginButton");
        run_for(2.5);
        engine::UiTestDriver::click("Tip/Panel");
        engine::input().set_axis("Vertical", 1);
        run_for(4);
        engine::input().set_axis("Vertical", 0);
    };
    engine().scenes().load_scene("Cover");
    run_for(0.5);
    SoundSetting::set_MusicMuted(true);
    const auto heard_before = audio.meters();
    drive();
    bool effects = false;
    for (const auto& [label, level] : audio.meters()) {
        const auto was = heard_before.find(label);
        const bool new_sound = was == heard_before.end() || was->second.frames < level.frames;
        if (!new_sound) continue;
        EXPECT_NE(label.rfind("playlist ", 0), 0u) << label << " is heard with the music off";
        effects = true;
    }
    EXPECT_TRUE(effects);

    SoundSetting::set_MixerMuted(true);
    const std::int64_t audible = audio.audible_frames();
    const auto heard = audio.meters();
    drive();
    for (const auto& [label, level] : audio.meters()) {
        const auto was = heard.find(label);
        EXPECT_TRUE(was != heard.end() && was->second.frames == level.frames) << label << " is heard with both off";
    }
    EXPECT_EQ(audio.audible_frames(), audible);
}

// The music follows the scene: the title's on the title, the level's own in
// a level, the gift's tune while a gift flies, and back to the level's after.
TEST_F(SoundContentTest, TheMusicChangesWithTheSceneAndTheGiftHandsItBack) {
    engine().scenes().load_scene("Cover");
    run_for(1);
    engine::PlaylistController* music = engine::AudioManager::playlist_controller();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->is_playing());
    EXPECT_EQ(music->current_playlist_name(), "Cover");
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TimeManager::set_scale(1.0f);
    engine().scenes().load_scene("ingame");
    run_for(1);
    music = engine::AudioManager::playlist_controller();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->current_playlist_name(), "mission");
    EXPECT_TRUE(music->is_playing());
    auto* gift = engine().find_object_of_type<FlyRewardControl>(true);
    ASSERT_TRUE(gift);
    gift->ChangeToGiftStateMusic();
    EXPECT_EQ(music->current_playlist_name(), "GIFT");
    gift->ChangeToNormalMusic();
    EXPECT_EQ(music->current_playlist_name(), "mission");
    EXPECT_TRUE(music->is_playing());
    EXPECT_FALSE(log().contains("There is no playlist"));
}

// While the bus's doors stand open the music is heard turned down, and
// comes back when they close.
TEST_F(SoundContentTest, TheMusicIsHeardDippingWhileTheDoorsAreOpen) {
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TimeManager::set_scale(1.0f);
    engine().scenes().load_scene("ingame");
    run_for(1);
    engine::PlaylistController* music = engine::AudioManager::playlist_controller();
    ASSERT_TRUE(music && music->is_playing());
    engine::AudioSource* source = music->audio_source();
    auto level = [&](double seconds) {
        const engine::MixLevel before = source->sounded();
        run_for(seconds);
        const engine::MixLevel after = source->sounded();
        return std::sqrt((after.sum_squares - before.sum_squares) / static_cast<double>(after.frames - before.frames));
    };
    const double open_road = level(2);
    ASSERT_TRUE(SoundsStmosphere::Instance);
    SoundsStmosphere::Instance->OpenBusDoor();
    run_for(3);  // the dip eases in
    const double at_the_stop = level(2);
    SoundsStmosphere::Instance->CloseBusDoor();
    run_for(0.5);
    const double driving_on = level(2);
    EXPECT_LT(at_the_stop, 0.5 * open_road);
    EXPECT_GT(driving_on, 0.7 * open_road);
}

// Reversing, the bus's beeper is heard from where the bus is, clearly, from
// the camera behind it.
TEST_F(SoundContentTest, TheReversingBeeperIsHeardFromTheBus) {
    Main::Sington()->GetUserData()->set_nowlevel(1);
    TimeManager::set_scale(1.0f);
    engine().scenes().load_scene("ingame");
    run_for(0.5);
    engine::UiTestDriver::click("Canvas/EnginButton");
    run_for(2.5);
    engine::UiTestDriver::click("Tip/Panel");
    run_for(0.5);
    engine::input().set_axis("Vertical", -1);
    run_for(4);
    engine::input().set_axis("Vertical", 0);
    const auto& meters = engine().service<engine::AudioSystem>().meters();
    ASSERT_TRUE(meters.count("CarBackSound"));
    EXPECT_GT(meters.at("CarBackSound").peak, 0.15f);
}

} // namespace

/*
 * Lists the video files under a folder, binds them to a row of buttons and drives a video player
 * from the panel. A scan fills videoFiles in sorted order and relabels the buttons; a click joins
 * the folder and the listed name into a path, which LoadVideo stores and hands to videoPlayer.
 * Playback, looping and speed act directly on scrMedia, and update polls it for the state and mute
 * texts.
 */
#include "tools/demos/MedaiPlayerTestDemo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "tools/debug/LogApplicationPath.h"

namespace fs = std::filesystem;

ENGINE_CLASS(MedaiPlayerTestDemo, engine::Behaviour, "MedaiPlayerTestDemo") {
    c.method("ChangeToStreamFolder", &MedaiPlayerTestDemo::ChangeToStreamFolder);
    c.method("ChangeToCacheDir", &MedaiPlayerTestDemo::ChangeToCacheDir);
    c.method("Play", &MedaiPlayerTestDemo::Play);
    c.method("Pause", &MedaiPlayerTestDemo::Pause);
    c.method("Stop", &MedaiPlayerTestDemo::Stop);
    c.method("UnLoad", &MedaiPlayerTestDemo::UnLoad);
    c.method("ToggleInverseLoop", &MedaiPlayerTestDemo::ToggleInverseLoop);
    c.method("NextSpeed", &MedaiPlayerTestDemo::NextSpeed);
    c.method("NormalSpeed", &MedaiPlayerTestDemo::NormalSpeed);
}

namespace {
std::string realtime() { return engine::text::fixed(engine::Time::realtime_since_startup(), 2); }
} // namespace

void MedaiPlayerTestDemo::start() {
    engine::Ref<MedaiPlayerTestDemo> self(this);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].get();
        if (!button) continue;
        // Captures the index, not a file name, so after a rescan the button loads whatever is then
        // at that place. A click beyond the end of the list does nothing.
        button->on_click.add_listener([self, i] {
            if (self && i < self->videoFiles.size()) self->LoadVideo(self->videoFolder + "/" + self->videoFiles[i]);
        });
        // The number is a placeholder; the scan below replaces it with a file name or "Null".
        if (auto* label = button->get_component_in_children<engine::Text>()) label->set_text(std::to_string(i));
    }
    ScanVideoFile(LogApplicationPath::CachesDir());
    if (scrMedia) scrMedia->on_loop_point_reached = [](engine::VideoPlayer&) {};
    if (folderInputField) {
        folderInputField->set_text_without_notify(videoFolder);
        folderInputField->on_end_edit.add_listener([self](const std::string& text) {
            if (self) self->videoFolder = text;
        });
    }
    if (videoFileInputField) {
        videoFileInputField->set_text_without_notify(currentVideoName);
        videoFileInputField->on_end_edit.add_listener([self](const std::string& text) {
            if (self) self->currentVideoName = text;
        });
    }
    if (videoSoundMute) {
        // The toggle takes the player's present mute state before the listener is added, and
        // without notifying, so opening the scene does not count as a change.
        if (scrMedia) videoSoundMute->set_is_on_without_notify(Quenvo::PromotVideoPlayer::GetMute(scrMedia.get()));
        videoSoundMute->on_value_changed.add_listener([self](bool flag) {
            if (!self) return;
            engine::log_error("ChangeMuteState" + engine::text::to_text(flag) + " -> " + realtime(), self.get());
            Quenvo::PromotVideoPlayer::SetMute(self->scrMedia.get(), flag);
            self->FreshMuteInfo();
        });
    }
}

void MedaiPlayerTestDemo::update() {
    if (stateInfoText) stateInfoText->set_text(StateInfo());
    // Polled each frame, so a mute change made elsewhere shows up too.
    FreshMuteInfo();
}

void MedaiPlayerTestDemo::FreshMuteInfo() {
    if (infoText && scrMedia)
        infoText->set_text(" -> mute :" + engine::text::to_text(Quenvo::PromotVideoPlayer::GetMute(scrMedia.get())));
}

std::string MedaiPlayerTestDemo::StateInfo() const {
    if (!scrMedia) return "No Player";
    const engine::VideoPlayer& p = *scrMedia;
    return "Prepared:" + engine::text::to_text(p.is_prepared()) + " Playing:" + engine::text::to_text(p.is_playing()) +
           " Paused:" + engine::text::to_text(p.is_paused()) + " Loop:" + engine::text::to_text(p.is_looping) +
           " Speed:" + engine::text::to_text(p.playback_speed) + " Frame:" + std::to_string(p.frame()) +
           " Size:" + std::to_string(p.width()) + "x" + std::to_string(p.height()) + " Url:" + p.url;
}

void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder) {
    videoFolder = folder;
    ScanVideoFile();
    // Written back after the scan because the scan may have trimmed the folder.
    if (folderInputField) folderInputField->set_text_without_notify(videoFolder);
}

void MedaiPlayerTestDemo::ScanVideoFile() {
    // Drops one trailing slash, since the click handler adds its own: "/videos/" becomes "/videos"
    // and later "/videos/a.mp4". A folder of just "/" becomes empty and is not scanned.
    if (!videoFolder.empty() && videoFolder.back() == '/') videoFolder.pop_back();
    videoFiles.clear();
    std::error_code ec;
    const fs::path root(videoFolder);
    if (!videoFolder.empty() && fs::is_directory(root, ec)) {
        // The error-code forms keep a missing or unreadable folder from throwing. If stepping on
        // fails, the walk ends and the files found so far are kept.
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string name = it->path().filename().string();
            const auto dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            // Takes the text after the last dot in lower case, so "Clip.MP4" is looked up as
            // "mp4". Entries in videoFormats must therefore be lower case and have no dot.
            std::string ext = name.substr(dot + 1);
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
            // Stored relative to the folder with forward slashes, so a file in a subfolder is kept
            // as "sub/a.mp4" and can be joined to the folder again.
            if (std::find(videoFormats.begin(), videoFormats.end(), ext) != videoFormats.end())
                videoFiles.push_back(fs::relative(it->path(), root, ec).generic_string());
        }
        // Directory iteration has no set order; sorting gives the same files the same buttons on
        // each scan.
        std::sort(videoFiles.begin(), videoFiles.end());
    }
    // A warning, not an error: the scan runs as the scene opens, and a test
    // scene must open without error lines.
    engine::log_warning("ScanVideoFile: " + std::to_string(videoFiles.size()) + " in Folder" + videoFolder + "->" +
                          realtime(),
                      this);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // Shows the bare file name, so equal names in different subfolders look alike here.
        // Buttons past the end of the list read "Null".
        if (auto* label = buttons[i]->get_component_in_children<engine::Text>())
            label->set_text(i < videoFiles.size() ? fs::path(videoFiles[i]).filename().string() : "Null");
    }
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(LogApplicationPath::PackagedDataDir()); }
void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(LogApplicationPath::CachesDir()); }

// Uses currentVideoName as it stands, without adding the folder, so a name typed into the field
// has to be a complete path.
void MedaiPlayerTestDemo::LoadVideo() {
    engine::log_info("LoadVideo:" + currentVideoName + " -> " + realtime(), this);
    if (videoPlayer) videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& name) {
    currentVideoName = name;
    // Set without notifying, as currentVideoName already holds this name.
    if (videoFileInputField) videoFileInputField->set_text_without_notify(currentVideoName);
    LoadVideo();
}

void MedaiPlayerTestDemo::Play() {
    if (!scrMedia) return;
    // A paused player is stopped first, so that Play begins from the stopped state instead of
    // resuming.
    if (scrMedia->is_paused() && !scrMedia->is_playing()) scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (scrMedia) scrMedia->Pause();
}
void MedaiPlayerTestDemo::Stop() {
    if (scrMedia) scrMedia->Stop();
}
void MedaiPlayerTestDemo::UnLoad() { Stop(); }

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    if (scrMedia) scrMedia->is_looping = !scrMedia->is_looping;
}

void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    const auto at = std::find(speedList.begin(), speedList.end(), currentSpeed);
    // Steps to the next entry and wraps round: in a list of 1, 2 and 4, a speed of 2 leads to 4
    // and 4 leads back to 1. A speed not in the list starts at the first entry. The exact float
    // comparison works because SetSpeed stores the list's own value.
    const std::size_t next = at == speedList.end() ? 0 : (static_cast<std::size_t>(at - speedList.begin()) + 1) % speedList.size();
    SetSpeed(speedList[next]);
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    // Remembered even without a player, so that NextSpeed still moves through the list.
    currentSpeed = speed;
    if (scrMedia) scrMedia->playback_speed = speed;
}

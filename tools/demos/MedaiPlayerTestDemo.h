#pragma once
// The promotion video player's test panel: lists the video files of a folder
// on a row of buttons, plays the chosen one through a PromotVideoPlayer and
// offers mute, loop, speed and transport controls on the engine player behind
// it, with a live state readout. It runs only in a test scene.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "services/promotion/PromotVideoPlayer.h"

class MedaiPlayerTestDemo : public engine::Behaviour {
    ENGINE_COMPONENT(MedaiPlayerTestDemo)
public:
    engine::Ref<engine::InputField> folderInputField;
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    std::vector<std::string> videoFiles;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Toggle> videoSoundMute;
    std::vector<engine::Ref<engine::Button>> buttons;
    float currentSpeed = 1;
    std::vector<float> speedList{0.5f, 1, 2, 4};
    engine::Ref<engine::InputField> videoFileInputField;
    std::string currentVideoName = "SampleVideo.mp4";
    engine::Ref<Quenvo::PromotVideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> scrMedia;
    engine::Ref<engine::Text> stateInfoText;

    void ScanVideoFile(const std::string& folder);
    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void LoadVideo();
    void LoadVideo(const std::string& name);
    void Play();
    void Pause();
    void Stop();
    void UnLoad();
    void ToggleInverseLoop();
    void NextSpeed();
    void SetSpeed(float speed);
    void NormalSpeed() { SetSpeed(1); }
    // The state readout's text.
    std::string StateInfo() const;

    void start() override;
    void update() override;

private:
    void ScanVideoFile();
    void FreshMuteInfo();
};

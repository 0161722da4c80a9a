#pragma once
// An in-level button that skips the current level for a rewarded video: it is
// shown (scale 1) only while a video is ready. After the video the next level
// is unlocked, made the current one, every sound stops, the game runs again at
// scale 1 and the current scene reloads through "Loading". While the video
// plays its card covers the screen; afterwards a hint says which level is
// open. On the last level no video plays and the hint says there is no next
// level.

#include <memory>
#include <string>

#include "frame/sdk/SDKComponent.h"

class LevelDataData;

class SkipLevelButton : public SDKComponent {
    ENGINE_COMPONENT(SkipLevelButton)
public:
    void OnClick();
    void OnRewardAdCompleted() override;

    // The row of the level after the current one; none on the last level.
    static std::shared_ptr<LevelDataData> NextLevelRow();
    // Unlocks the next level and makes it the current one; false on the last level.
    static bool AdvanceToNextLevel();
    // The active scene again, through the loading scene.
    static void ReloadCurrentScene();

    void update() override;

private:
    // Says what the skip did, on the screen and as a report line "skip level: <text>".
    static void Tell(const std::string& text);

    // A completion pays once per click: a second report of the same video skips nothing.
    bool waitingForReward_ = false;
};

#pragma once
// A frame-by-frame sprite animation on the UI image of its object: one sprite
// every fSep seconds (unscaled time unless ignoreTimeScale is cleared), loop
// extra passes after the first, callbacks for the frames they are registered
// for, and a play-once form with a finish callback. The frame interval must be
// exceeded before the next sprite shows and the excess time is dropped, so at
// most one frame advances per engine frame.
//
// When playing stops the image is hidden and finishAction runs; the image then
// stays shown or hidden by finishIsShow. A natural stop leaves curFrame at the
// frame count and the passes refilled: a later StartPlay begins again at frame
// 0 and uses up a pass.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class UiAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(UiAnimation)
public:
    // A callback with an identity, so that it can be unregistered again.
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback MakeCallback(std::function<void()> fn) {
        return std::make_shared<const std::function<void()>>(std::move(fn));
    }

    struct Utility {
        // Resumes each frame until that much real time has passed.
        static engine::Routine WaitForRealSeconds(float seconds);
    };

    UiAnimation() = default;
    UiAnimation(const UiAnimation&) = default;

    bool ignoreTimeScale = true;
    std::vector<std::shared_ptr<engine::Sprite>> lSprites;
    float fSep = 0.05f;
    bool aotoPlay = true;
    int loop = 9999;
    int _loop = 9999;
    bool doPlay = false;
    bool SetNativeSize = true;
    std::function<void()> finishAction;
    bool finishIsShow = true;
    engine::Ref<engine::Image> _shower;
    int curFrame = 0;
    float fDelta = 0;
    std::map<int, std::vector<Callback>> dMovieEvents;

    void StartPlay();
    void Play(int index);
    void PlayOnce(std::function<void()> finish = {}, bool show = true);
    void PlayOnce(bool destroyWhenDone);
    void StopPlay();
    void RegistMovieEvent(int frame, Callback callback);
    void UnregistMovieEvent(int frame, const Callback& callback);
    void SortSprite();
    void InvokeRealTime(std::string method, float delay);

    float process() const;
    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    engine::Image* shower();
    void set_shower(engine::Image* image);
    float showerWidth();
    float showerHeight();

    void awake() override;
    void start() override;
    void update() override;

private:
    void set_image_enabled(bool enabled);
    engine::Routine SendAfterRealTime(std::string method, float delay);
};

/*
 * Plays a list of sprites on an image like a film strip. update gathers time and hands the next
 * index to Play, which wraps or stops at the end of the list, shows the sprite and runs that
 * frame's callbacks. doPlay gates both of them, and curFrame is the position they share. StopPlay
 * hides the image and runs the finish action. The image is looked up on first use, so these
 * methods do not depend on awake having run.
 */
#include "ui/animation/UiAnimation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(UiAnimation, engine::Behaviour, "UiAnimation") {
    c.field("ignoreTimeScale", &UiAnimation::ignoreTimeScale);
    c.field("fSep", &UiAnimation::fSep);
    c.field("aotoPlay", &UiAnimation::aotoPlay);
    c.field("loop", &UiAnimation::loop);
    c.field("doPlay", &UiAnimation::doPlay);
    c.field("SetNativeSize", &UiAnimation::SetNativeSize);
    c.field("finishIsShow", &UiAnimation::finishIsShow);
    c.field("curFrame", &UiAnimation::curFrame);
    c.method("StartPlay", &UiAnimation::StartPlay);
    c.method("StopPlay", &UiAnimation::StopPlay);
}

engine::Routine UiAnimation::Utility::WaitForRealSeconds(float seconds) {
    double until = engine::Time::realtime_since_startup() + seconds;
    while (engine::Time::realtime_since_startup() < until) co_await engine::NextFrame{};
}

void UiAnimation::awake() {
    // _loop holds the passes left and is used up by Play; loop keeps the configured number for the
    // refill.
    _loop = loop;
    engine::Image* image = shower();
    if (image && image->type() != engine::Image::Type::Filled) {
        engine::log_info(engine::text::fmt("UiAnimation on {0}: the image is not filled; it is switched to the "
                                           "filled type at {1}",
                                           game_object()->name(), engine::Time::realtime_since_startup()),
                         this);
        // Only an image switched here is set to full; one that is already filled keeps its fill
        // amount.
        image->set_type(engine::Image::Type::Filled);
        image->set_fill_amount(1.0f);
    }
}

void UiAnimation::start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::update() {
    if (!doPlay) return;
    fDelta += ignoreTimeScale ? engine::Time::unscaled_delta_time() : engine::Time::delta_time();
    // With fSep 0.05 and frames of 0.02 s the sum reads 0.02, 0.04, 0.06, so the sprite changes on
    // every third frame.
    if (fDelta > fSep) {
        ++curFrame;
        fDelta = 0;
        Play(curFrame);
    }
}

void UiAnimation::StartPlay() {
    doPlay = true;
    set_image_enabled(true);
    // Resumes at curFrame, so after a stop in mid-strip that frame is shown again and its
    // callbacks run again.
    Play(curFrame);
}

void UiAnimation::Play(int index) {
    if (index >= FrameCount()) {
        // With _loop at 2 the end of the list is reached three times: 2 to 1, 1 to 0, then the
        // refill and the stop, so three passes are played.
        if (_loop <= 0) {
            _loop = loop;
            StopPlay();
        } else {
            --_loop;
            index = 0;
        }
    }
    // After a stop the index is still past the end, so this returns even if the finish action has
    // started playing again. An empty sprite list also ends here.
    if (!doPlay || index < 0 || index >= FrameCount()) return;
    engine::Image* image = shower();
    curFrame = index;
    if (image) {
        image->set_sprite(lSprites[static_cast<std::size_t>(index)]);
        if (SetNativeSize) image->set_native_size();
    }
    auto it = dMovieEvents.find(index);
    if (it == dMovieEvents.end()) return;
    // A callback may register or unregister others: run the ones present now.
    std::vector<Callback> callbacks = it->second;
    for (const Callback& cb : callbacks)
        if (cb && *cb) (*cb)();
}

void UiAnimation::StopPlay() {
    doPlay = false;
    set_image_enabled(false);
    if (finishAction) {
        // Called through a copy, because the action may call PlayOnce, which replaces finishAction
        // while it runs. The action stays stored and runs again at the next stop.
        auto action = finishAction;
        action();
        set_image_enabled(finishIsShow);
    }
}

void UiAnimation::PlayOnce(std::function<void()> finish, bool show) {
    finishAction = std::move(finish);
    finishIsShow = show;
    doPlay = true;
    curFrame = 0;
    set_image_enabled(true);
    Play(0);
}

void UiAnimation::PlayOnce(bool destroyWhenDone) {
    loop = 1;
    doPlay = true;
    set_image_enabled(true);
    curFrame = 0;
    Play(0);
    if (destroyWhenDone) {
        // Held as a Ref, so the delayed call finds null if the object has been destroyed in the
        // meantime.
        engine::Ref<engine::GameObject> self(game_object());
        engine::tween::delayed_call(fSep * static_cast<float>(FrameCount()), [self] {
            if (engine::GameObject* go = self.get()) engine::Engine::current().destroy_immediate(go);
        }, true);
    }
}

void UiAnimation::RegistMovieEvent(int frame, Callback callback) {
    if (callback) dMovieEvents[frame].push_back(std::move(callback));
}

void UiAnimation::UnregistMovieEvent(int frame, const Callback& callback) {
    auto it = dMovieEvents.find(frame);
    if (it == dMovieEvents.end()) return;
    auto& list = it->second;
    // Removes one entry only: a callback registered twice for the frame still runs once.
    auto found = std::find(list.begin(), list.end(), callback);
    if (found != list.end()) list.erase(found);
}

void UiAnimation::SortSprite() {
    std::stable_sort(lSprites.begin(), lSprites.end(), [](const auto& a, const auto& b) {
        // Empty entries sort to the front, and two empty ones count as equal, which keeps the
        // strict ordering that the sort requires.
        if (!a || !b) return static_cast<bool>(b) && !a;
        return engine::text::compare_culture(a->name(), b->name()) < 0;
    });
}

void UiAnimation::InvokeRealTime(std::string method, float delay) {
    start_routine(SendAfterRealTime(std::move(method), delay));
}

engine::Routine UiAnimation::SendAfterRealTime(std::string method, float delay) {
    float elapsed = 0;
    while (elapsed < delay) {
        // The current frame's time is added before the first wait; a delay of 0 or less sends the
        // message without waiting.
        elapsed += engine::Time::unscaled_delta_time();
        co_await engine::NextFrame{};
    }
    game_object()->send_message(method);
}

float UiAnimation::process() const {
    // The last of 4 sprites gives 0.75; a natural stop, which leaves curFrame at 4, gives 1.
    return FrameCount() == 0 ? 0.0f : static_cast<float>(curFrame) / static_cast<float>(FrameCount());
}

engine::Image* UiAnimation::shower() {
    if (!_shower) _shower = get_component<engine::Image>();
    return _shower.get();
}

void UiAnimation::set_shower(engine::Image* image) { _shower = image; }

float UiAnimation::showerWidth() {
    engine::Image* image = shower();
    auto* rect = image ? image->get_component<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

float UiAnimation::showerHeight() {
    engine::Image* image = shower();
    auto* rect = image ? image->get_component<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

void UiAnimation::set_image_enabled(bool enabled) {
    if (engine::Image* image = shower()) image->set_enabled(enabled);
}

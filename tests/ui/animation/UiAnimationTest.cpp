// The frame-by-frame sprite animation.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/animation/UiAnimation.h"

namespace ui_tests {
namespace {

constexpr double kStep = 0.02;  // steady frames of 0.02 s against the default 0.05 s a sprite

class UiAnimationTest : public UiFixture {
protected:
    UiAnimation* Animation(int sprites, int loop, bool autoPlay = true) {
        engine::Image* image = ImageAt("Anim", {0, 0});
        auto* anim = image->game_object()->add_component<UiAnimation>();
        for (int i = 0; i < sprites; ++i)
            anim->lSprites.push_back(std::make_shared<engine::Sprite>("f" + std::to_string(i),
                                                                      engine::Vector2(10.0f + i, 20)));
        anim->loop = loop;
        anim->_loop = loop;
        anim->aotoPlay = autoPlay;
        return anim;
    }
    // The sprite on screen after each of n frames ("-" while the image is hidden).
    std::string Watch(UiAnimation* anim, int n) {
        std::string seen;
        for (int i = 0; i < n; ++i) {
            run_frames(1, kStep);
            engine::Image* image = anim->shower();
            seen += image->enabled() && image->sprite() ? image->sprite()->name().substr(1) : "-";
        }
        return seen;
    }
};

TEST_F(UiAnimationTest, EachSpriteStaysUntilTheIntervalIsExceededAndOnePassWithoutLoops) {
    UiAnimation* anim = Animation(3, 0);
    engine::Image* image = anim->shower();
    // An image of another type is switched to the filled type when the animation is made.
    EXPECT_EQ(image->type(), engine::Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fill_amount(), 1.0f);
    EXPECT_EQ(log().entries().size(), 1u);

    // 0.06 s a sprite: the interval must be exceeded and the excess is dropped.
    EXPECT_EQ(Watch(anim, 10), "00111222--");
    EXPECT_FALSE(anim->doPlay);
    EXPECT_EQ(anim->_loop, 0);
    EXPECT_EQ(anim->curFrame, 3);
    // Native size of each frame.
    EXPECT_FLOAT_EQ(anim->showerWidth(), 12.0f);
}

TEST_F(UiAnimationTest, ExtraPassesRunFrameCallbacksEachTimeAndUnregisteredOnesNoMore) {
    UiAnimation* anim = Animation(2, 2);
    int first = 0, second = 0;
    auto onFirst = UiAnimation::MakeCallback([&] { ++first; });
    auto onSecond = UiAnimation::MakeCallback([&] { ++second; });
    anim->RegistMovieEvent(0, onFirst);
    anim->RegistMovieEvent(1, onSecond);
    anim->UnregistMovieEvent(1, onFirst);  // not registered there: nothing
    std::string seen = Watch(anim, 6);
    anim->UnregistMovieEvent(1, onSecond);
    seen += Watch(anim, 14);
    // Three passes of two sprites, then hidden.
    EXPECT_EQ(seen, "00111000111000111---");
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(anim->_loop, 2);  // refilled at the stop
}

TEST_F(UiAnimationTest, PlayOnceRunsTheFinishCallbackAndKeepsOrHidesTheLastFrame) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        UiAnimation* anim = Animation(2, 0, false);
        int finished = 0;
        anim->PlayOnce([&] { ++finished; }, show);
        EXPECT_EQ(Watch(anim, 7), show ? "0011111" : "00111--");
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(anim->shower()->enabled(), show);
        // Starting again after a natural stop plays from the first frame and
        // stops at once again without passes, running the callback again.
        anim->StartPlay();
        EXPECT_EQ(finished, 2);
        engine::destroy_immediate(anim->game_object());
    }
}

TEST_F(UiAnimationTest, ThePausedGameClockStopsOnlyAnAnimationOnGameTime) {
    UiAnimation* real = Animation(2, 0);
    UiAnimation* game = Animation(2, 0);
    game->ignoreTimeScale = false;
    engine::Engine::current().time().set_time_scale(0);
    std::string seenReal = Watch(real, 0);
    for (int i = 0; i < 4; ++i) {
        run_frames(1, kStep);
        seenReal += real->shower()->sprite()->name().substr(1);
        EXPECT_EQ(game->shower()->sprite()->name(), "f0");
    }
    EXPECT_EQ(seenReal, "0011");
}

TEST_F(UiAnimationTest, PlayOnceWithDestroyRemovesTheObjectAfterItsFramesOnRealTime) {
    UiAnimation* anim = Animation(4, 0, false);
    engine::Ref<engine::GameObject> object(anim->game_object());
    engine::Engine::current().time().set_time_scale(0);
    anim->PlayOnce(true);
    EXPECT_EQ(anim->loop, 1);
    run_frames(9, kStep);  // 0.18 s of the 0.2 s
    EXPECT_TRUE(object);
    run_frames(2, kStep);
    EXPECT_FALSE(object);
}

TEST_F(UiAnimationTest, InvokeRealTimeSendsTheMessageAfterItsDelayWhilePaused) {
    UiAnimation* anim = Animation(1, 0, false);
    auto* messages = anim->game_object()->add_component<MessageLog>();
    engine::Engine::current().time().set_time_scale(0);
    anim->InvokeRealTime("TAVOUIShow", 0.1f);
    run_frames(4, kStep);
    EXPECT_TRUE(messages->messages.empty());
    run_frames(3, kStep);
    EXPECT_EQ(messages->messages.size(), 1u);
}

TEST_F(UiAnimationTest, SortSpriteOrdersByNameWithoutCaseFirst) {
    UiAnimation* anim = Animation(0, 0, false);
    for (const char* n : {"b2", "B1", "a10", "A1", "a1"})
        anim->lSprites.push_back(std::make_shared<engine::Sprite>(n, engine::Vector2(1, 1)));
    anim->SortSprite();
    std::vector<std::string> names;
    for (auto& s : anim->lSprites) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "A1", "a10", "B1", "b2"}));
    EXPECT_FLOAT_EQ(anim->process(), 0.0f);
}

} // namespace
} // namespace ui_tests

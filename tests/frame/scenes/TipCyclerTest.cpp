/*
 * Runs a text cycler and a picture cycler frame by frame and checks that entries follow in list
 * order, wrap at the end, fade in and change every two seconds of game time. The start is random,
 * so the tests note the first entry shown and judge the later ones relative to it. Lists must be
 * filled before the first step, when the cyclers begin.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/ChangeText.h"
#include "frame/scenes/ChangeTips.h"
#include "support/EngineTest.h"

namespace {

class TipCyclerTest : public testing_support::EngineTest {
protected:
    ChangeText* make_text_cycler(std::vector<std::string> strs) {
        engine::GameObject* go = engine::GameObject::create("Tips");
        go->add_component<engine::RectTransform>();
        go->add_component<engine::Text>();
        auto* c = go->add_component<ChangeText>();
        c->strs = std::move(strs);
        return c;
    }
};

TEST_F(TipCyclerTest, TextsFollowInOrderFromARandomStartFadingIn) {
    const std::vector<std::string> strs{"one", "two", "three"};
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine().random().seed(seed);
        ChangeText* c = make_text_cycler(strs);
        auto* text = c->get_component<engine::Text>();
        step();
        // The first shown is the one after the random start, then the list in order, wrapping.
        std::vector<std::string> shown{text->text()};
        EXPECT_NEAR(text->color().a, 0.0f, 0.1f);
        run_for(0.5);
        EXPECT_FLOAT_EQ(text->color().a, 1.0f);
        for (int i = 0; i < 3; ++i) {
            run_for(2.0);
            shown.push_back(text->text());
        }
        auto at = [&](const std::string& s) { return std::find(strs.begin(), strs.end(), s) - strs.begin(); };
        // at() gives 3 for a text that is not in the list, so the assertion also catches an empty
        // or foreign text.
        long k = at(shown[0]);
        ASSERT_LT(k, 3);
        // Starting from "three", k is 2 and the expected indices are 0, 1 and 2.
        for (int i = 1; i < 4; ++i) EXPECT_EQ(at(shown[i]), (k + i) % 3) << "seed " << seed;
        // Removes this cycler so that the next seed starts alone.
        engine::destroy(c->game_object());
        step();
    }
}

TEST_F(TipCyclerTest, CyclersWaitOnTheGameClock) {
    ChangeText* c = make_text_cycler({"one", "two"});
    auto* text = c->get_component<engine::Text>();
    step();
    std::string first = text->text();
    engine().time().set_time_scale(0);
    // Five seconds would hold two changes if the cycler ran on real time.
    run_for(5);
    EXPECT_EQ(text->text(), first);
    engine().time().set_time_scale(1);
    // Just over one interval: with two texts, a second change would bring the first one back.
    run_for(2.05);
    EXPECT_NE(text->text(), first);
}

TEST_F(TipCyclerTest, PicturesCycleAndEmptyListsDoNothing) {
    engine::GameObject* go = engine::GameObject::create("TipsImage");
    go->add_component<engine::RectTransform>();
    auto* image = go->add_component<engine::Image>();
    auto* tips = go->add_component<ChangeTips>();
    tips->tipsImage = image;
    for (const char* name : {"a", "b", "c"})
        tips->tipsSprite.push_back(std::make_shared<engine::Sprite>(name, engine::Vector2(64, 64)));
    ChangeText* empty_text = make_text_cycler({});
    auto* empty_tips = engine::GameObject::create("NoTips")->add_component<ChangeTips>();
    // Shares the picture of the working cycler, so any write by the empty one could disturb the
    // checks.
    empty_tips->tipsImage = image;
    step();
    ASSERT_TRUE(image->sprite());
    std::string first = image->sprite()->name();
    run_for(0.5);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    // Together with the half second above this makes 2.1 s, just past one change.
    run_for(1.6);
    std::string second = image->sprite()->name();
    // The index wraps: after 'c' comes (2 + 1) % 3 = 0, which is 'a'.
    EXPECT_EQ(second[0], 'a' + (first[0] - 'a' + 1) % 3);

    EXPECT_FALSE(empty_text->is_invoking());
    EXPECT_EQ(empty_text->get_component<engine::Text>()->text(), "");
    EXPECT_FALSE(empty_tips->is_invoking());
}

} // namespace

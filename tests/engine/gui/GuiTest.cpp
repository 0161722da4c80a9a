#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

class Overlay : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Overlay, engine::Behaviour)
public:
    float alpha = 0.5f;
    int clicks = 0;
    std::shared_ptr<engine::Texture2D> black = std::make_shared<engine::Texture2D>("black", 1, 1);
    void on_gui() override {
        auto& g = engine::gui();
        g.set_depth(-1000);
        g.set_color({1, 1, 1, alpha});
        g.draw_texture({0, 0, 1280, 720}, black);
        g.set_color(engine::Color::white());
        if (g.button({10, 10, 100, 30}, "Skip")) ++clicks;
    }
};

class GuiTest : public testing_support::EngineTest {};

TEST_F(GuiTest, RecordsTheLastPassWithDepthAndColour) {
    auto* o = engine::GameObject::create("Fader")->add_component<Overlay>();
    step();
    step();
    const auto& calls = engine::gui().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, engine::GuiCall::Kind::Texture);
    EXPECT_EQ(calls[0].depth, -1000);
    EXPECT_FLOAT_EQ(calls[0].color.a, 0.5f);
    EXPECT_EQ(calls[0].rect, (engine::GuiRect{0, 0, 1280, 720}));
    o->game_object()->set_active(false);
    step();
    EXPECT_TRUE(engine::gui().calls().empty());
}

TEST_F(GuiTest, PressedButtonAnswersOnceInTheNextPass) {
    auto* o = engine::GameObject::create("Fader")->add_component<Overlay>();
    step();
    engine::gui().press_button("Skip");
    step();
    step();
    EXPECT_EQ(o->clicks, 1);
}

} // namespace

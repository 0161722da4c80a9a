// The colour picker: HSB and RGB conversions, typed numbers, the strip and
// square textures, and the screen pick from the rendered frame.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "tools/debug/ColorShow.h"
#include "tools/debug/ColorSlot.h"

namespace {

// Checks the colour picker without its scene, on a bare component made for each test. Colours go
// in through SetColorValue or through input fields holding typed text, and come out as whole HSB
// numbers, 8-bit channels or texture pixels. The screen pick differs in that it is a routine which
// delivers its result through a callback once a frame has been rendered. The last test covers the
// separate viewer, which prints a text's colour.
class ColorSlotTest : public testing_support::EngineTest {
protected:
    ColorSlotTest() { slot = engine::GameObject::create("Picker")->add_component<ColorSlot>(); }
    // Stands in for a field the user has typed into: the setters take the field, not the number.
    engine::InputField* field(const std::string& text) {
        auto* f = engine::GameObject::create("Field")->add_component<engine::InputField>();
        f->set_text(text);
        return f;
    }
    ColorSlot* slot;
};

TEST_F(ColorSlotTest, ColoursConvertToHueSaturationAndBrightnessAndBack) {
    // Hues are cut to whole degrees, not rounded. For (255, 0, 128) the hue is 360 - 60 * 128 /
    // 255 = 329.9, giving 329; (0, 128, 255) gives 240 - 30.1 = 209.9, so 209.
    struct Case {
        Color32 colour;
        int h, s, v;
    } cases[] = {
        {{255, 0, 0, 255}, 0, 100, 100},   {{0, 255, 0, 255}, 120, 100, 100}, {{0, 0, 255, 255}, 240, 100, 100},
        {{255, 0, 128, 255}, 329, 100, 100}, {{255, 255, 255, 255}, 0, 0, 100}, {{0, 0, 0, 255}, 0, 0, 0},
        {{128, 128, 128, 255}, 0, 0, 50},  {{255, 255, 0, 255}, 60, 100, 100}, {{0, 128, 255, 255}, 209, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.s) + " " + std::to_string(c.v));
        slot->SetColorValue(c.colour, true, false);
        EXPECT_EQ(slot->h(), c.h);
        EXPECT_EQ(slot->s(), c.s);
        EXPECT_EQ(slot->v(), c.v);
        // Pure hues come back as they went in.
        if (c.s == 100 && c.v == 100 && c.h % 60 == 0)
            EXPECT_EQ(slot->HSB2Color32(c.h, c.s, c.v), c.colour);
    }
    // Round trips through HSB lose at most one step per channel.
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 85)
            for (int b = 0; b < 256; b += 17) {
                // The steps 51, 85 and 17 divide 255 evenly, so both ends of each channel are
                // covered, 384 colours in total. Whole degrees would be too coarse here: one
                // degree can move a channel by 255 / 60 = 4.25 steps.
                const HSB hsb = slot->rgb2hsb(r, g, b);
                const RGB back = slot->hsb2rgb(hsb.h, hsb.s, hsb.b);
                EXPECT_NEAR(back.r, r, 1);
                EXPECT_NEAR(back.g, g, 1);
                EXPECT_NEAR(back.b, b, 1);
            }
    // One degree short of a full turn leaves 1 / 60 * 255 = 4.25 of blue, cut to 4.
    EXPECT_EQ(slot->HSB2Color32(359, 100, 100), (Color32{255, 0, 4, 255}));
}

TEST_F(ColorSlotTest, TypedNumbersAreClampedAndLettersKeepTheOldValue) {
    slot->SetColorValue({0, 0, 255, 255}, true, false);
    // This is the field the picker writes its result to, separate from the one handed to SetH as
    // input.
    slot->hInputField = field("");
    // Every field clamps at 255, H included; the hue is then read back from the
    // 8-bit colour (63, 0, 255), whose whole-degree hue is 254.
    slot->SetH(field("300"));
    // 255 lies 15 degrees past blue, so red is 15 / 60 * 255 = 63.75, cut to 63. Read back, 240 +
    // 60 * 63 / 255 = 254.8, cut to 254.
    EXPECT_EQ(slot->ColorValue(), (Color32{63, 0, 255, 255}));
    EXPECT_EQ(slot->h(), 254);
    EXPECT_EQ(slot->hInputField->text(), "254");
    slot->SetS(field("150"));
    EXPECT_EQ(slot->s(), 100);
    slot->SetR(field("abc"));
    // After refused input the number shown and the stored colour must still agree.
    EXPECT_EQ(slot->r(), slot->ColorValue().r);
    const Color32 before = slot->ColorValue();
    slot->SetB(field("0"));
    EXPECT_EQ(slot->ColorValue().b, 0);
    EXPECT_EQ(slot->ColorValue().r, before.r);
    EXPECT_EQ(slot->ColorValue().g, before.g);
    slot->SetG(field(""));
    EXPECT_EQ(slot->g(), 0);
}

TEST_F(ColorSlotTest, TheStripHoldsEveryHueAndTheSquareTheHuesSaturationAndBrightness) {
    slot->SetColorValue({0, 255, 0, 255}, true, true);
    slot->GetSlotTexture();
    ASSERT_EQ(slot->slotTexture->width(), 6);
    ASSERT_EQ(slot->slotTexture->height(), 360);
    // The strip has one row per degree: row 0 is red and row 120 green. The samples come from
    // opposite edges because the hue does not vary across the width.
    EXPECT_EQ(slot->slotTexture->get_pixel(5, 0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(slot->slotTexture->get_pixel(0, 120), engine::Color(0, 1, 0, 1));
    ASSERT_EQ(slot->colorTexture->width(), 256);
    // Saturation runs along x and brightness along y, so the top right is the pure hue and the top
    // left white. At brightness 0 the result is black whatever the saturation, hence the arbitrary
    // x of 200 below.
    EXPECT_EQ(slot->colorTexture->get_pixel(255, 255), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(slot->colorTexture->get_pixel(0, 255), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(slot->colorTexture->get_pixel(200, 0), engine::Color(0, 0, 0, 1));
}

TEST_F(ColorSlotTest, ThePickReadsThePixelUnderThePointerFromTheRenderedFrame) {
    engine().screen().set_size(64, 48);
    auto* cam = engine::GameObject::create("Main")->add_component<engine::Camera>();
    cam->game_object()->set_tag(engine::Camera::kMainCameraTag);
    cam->clear_flags = engine::CameraClearFlags::SolidColor;
    // The whole frame is one colour, so the result does not depend on exactly which pixel is read.
    cam->background_color = engine::Color(0, 1, 0, 1);
    engine().input().set_pointer_position({10, 10});
    Color32 got{0, 0, 0, 0};
    bool called = false;
    // The callback writes to locals by reference, which works because the routine finishes within
    // this test's step().
    slot->start_routine(slot->GetPixelColor([&](Color32 c) {
        got = c;
        called = true;
    }));
    EXPECT_FALSE(called);
    step();
    ASSERT_TRUE(called) << "no offscreen OpenGL context?";
    EXPECT_EQ(got, (Color32{0, 255, 0, 255}));
}

TEST_F(ColorSlotTest, TheViewerShowsATextsColourAsFourNumbers) {
    auto* text = engine::GameObject::create("Label")->add_component<engine::Text>();
    text->set_color(engine::Color(1, 0, 0, 0.5f));
    auto* show = engine::GameObject::create("Show")->add_component<ColorShow>();
    show->targetText = text;
    step();
    // Alpha 0.5 is 127.5 of 255 and is shown as 128, so the viewer rounds where the picker's
    // conversions cut.
    EXPECT_EQ(show->currentMax.value, "255, 0, 0, 128");
}

} // namespace

// The stat displays: values as text in their formats, bars against the full
// value, the snap to the bar's unit and the first fill shown at once.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/ProcessBar.h"
#include "garage/PropertyDisplayer.h"
#include "support/EngineTest.h"

namespace {

// Hangs a text and a bar under one displayer object, then calls Fill on the displayer or on the
// bar alone and reads the results back. The displayer is fed raw values and passes a share of
// fullValue to the bar, whose own Fill expects a fraction. The bar keeps the wanted fraction in
// targetProcess and the shown one in currentProces, which meet over time or at once.
class StatBarsTest : public testing_support::EngineTest {
protected:
    StatBarsTest() {
        auto* go = engine::GameObject::create("Speed");
        display = go->add_component<PropertyDisplayer>();
        display->currentInfoText = engine::GameObject::create("Value", go->transform())->add_component<engine::Text>();
        auto* barObject = engine::GameObject::create("Bar", go->transform());
        bar = barObject->add_component<ProcessBar>();
        bar->slotImage = barObject->add_component<engine::Image>();
        display->current = bar;
    }
    PropertyDisplayer* display = nullptr;
    ProcessBar* bar = nullptr;
};

struct FormatCase {
    float value;
    const char* format;
    const char* text;
};

TEST_F(StatBarsTest, ValuesShowInTheirFormat) {
    // The D formats cut toward zero instead of rounding, so 52.9 gives 52 and -3.7 gives -3; D2
    // also pads to two digits.
    for (const FormatCase& c : {FormatCase{52.9f, "D1", "52"}, FormatCase{52.5f, "", "52.5"},
                                FormatCase{7.0f, "D2", "07"}, FormatCase{0.644f, "F2", "0.64"},
                                FormatCase{-3.7f, "D1", "-3"}})
        EXPECT_EQ(PropertyDisplayer::ValueToStringWithFormatCheck(c.value, c.format), c.text) << c.format;
}

TEST_F(StatBarsTest, ALabelCarriesHeaderValueAndTrailWithTheFullValue) {
    display->fullValue = 70;
    display->headerStr = "Speed ";
    // The placeholder is filled with fullValue, here 70; a trail without one is appended as it
    // stands.
    display->set_trailStr(" / {0}");
    display->Fill(80);
    EXPECT_EQ(display->currentInfoText->text(), "Speed 80 / 70");
    EXPECT_FLOAT_EQ(bar->slotImage->fill_amount(), 1.0f);  // above the full value: a full bar
    display->set_trailStr(" km/h");
    display->Fill(35);
    EXPECT_EQ(display->currentInfoText->text(), "Speed 35 km/h");
}

TEST_F(StatBarsTest, TheWantedFractionSnapsToTheUnitHalvesToEven) {
    bar->unit = 0.1f;
    // 0.25 is 2.5 units and goes down to the even 2, 0.35 is 3.5 units and goes up to the even 4.
    for (auto [asked, shown] : {std::pair{0.25f, 0.2f}, {0.26f, 0.3f}, {0.35f, 0.4f}}) {
        bar->Fill(asked);
        EXPECT_NEAR(bar->targetProcess, shown, 1e-5) << asked;
    }
    bar->unit = 0;
    // Fill writes the replacement for a zero unit back into the field.
    bar->Fill(0.5f);
    EXPECT_FLOAT_EQ(bar->unit, 0.001f);
}

TEST_F(StatBarsTest, TheFirstFillShowsAtOnceLaterOnesEaseOnRealTime) {
    bar->tweenMoveSpeed = 1.0f;
    bar->Fill(0.5f);
    EXPECT_FLOAT_EQ(bar->currentProces, 0.5f);
    EXPECT_FLOAT_EQ(bar->slotImage->fill_amount(), 0.5f);
    bar->Fill(0.9f);
    // At speed 1 about 0.2 of the 0.4 gap is covered here, near 0.7; the next 0.5 s is more than
    // enough for the rest.
    run_for(0.2);
    EXPECT_GT(bar->currentProces, 0.6f);
    EXPECT_LT(bar->currentProces, 0.8f);
    run_for(0.5);
    EXPECT_FLOAT_EQ(bar->currentProces, 0.9f);
    bar->withoutTween = true;
    bar->Fill(0.1f);
    EXPECT_FLOAT_EQ(bar->currentProces, 0.1f);
}

} // namespace

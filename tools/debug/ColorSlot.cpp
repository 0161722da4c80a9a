/*
 * Keeps one colour, its six numbers, two draggable markers and two generated textures in step.
 * Typed numbers and drags are turned into a Color32 and go through SetColorValue, which stores the
 * colour, derives the numbers from it again, and then moves the markers or repaints the square as
 * its two flags ask. The hue strip is painted once in start, while the square depends on the hue
 * and is painted anew when that flag is set. Separately, GetPixelColor reads a pixel of the
 * rendered frame and hands it to a callback without changing the slot's own colour.
 */
#include "tools/debug/ColorSlot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_CLASS(ColorSlot, engine::Behaviour, "ColorSlot") {
    c.method("SetH", &ColorSlot::SetH);
    c.method("SetS", &ColorSlot::SetS);
    c.method("SetV", &ColorSlot::SetV);
    c.method("SetR", &ColorSlot::SetR);
    c.method("SetG", &ColorSlot::SetG);
    c.method("SetB", &ColorSlot::SetB);
    c.method("OnUpdateColorTransform", &ColorSlot::OnUpdateColorTransform);
    c.field("_inChangeSlotFlag", &ColorSlot::_inChangeSlotFlag);
    c.field("_inChangeColorFlag", &ColorSlot::_inChangeColorFlag);
}

namespace {
engine::Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
} // namespace

// The strip does not depend on the colour, so it is built once here. Both flags are set for the
// first colour, so that arrow, dot and square all start out matching it.
void ColorSlot::start() {
    GetSlotTexture();
    SetColorValue(_ColorValue, true, true);
}

// While the flag is set the hue arrow follows the pointer every frame; the dot of the square is
// moved by calls to OnUpdateColorTransform instead.
void ColorSlot::update() {
    if (_inChangeSlotFlag) OnUpdateHueColorTransform();
}

// --- conversions

HSB ColorSlot::rgb2hsb(int r, int g, int b) const {
    // Hue comes out in degrees, saturation and brightness as 0 to 1. The largest channel picks the
    // sector: for (255, 0, 128) red leads and green is below blue, so the hue is 360 + (0 - 128) *
    // 60 / 255, about 329.9, with saturation 1 and brightness 1.
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    const int max = std::max({r, g, b}), min = std::min({r, g, b});
    const float d = static_cast<float>(max - min);
    float hue = 0;
    // A grey has no spread between its channels; skipping the sectors keeps the division by d away
    // from zero and leaves hue 0.
    if (d > 0) {
        if (r == max && g >= b) hue = (g - b) * 60 / d;
        else if (r == max) hue = 360 + (g - b) * 60 / d;
        else if (g == max) hue = 120 + (b - r) * 60 / d;
        else if (b == max) hue = 240 + (r - g) * 60 / d;
    }
    // Black has a maximum of 0, so its saturation is set to 0 rather than divided.
    const float saturation = max == 0 ? 0 : d / static_cast<float>(max);
    return {hue, saturation, max / 255.0f};
}

// Splits the hue circle into six sectors of 60 degrees: i is the sector and f the position inside
// it. For hue 210 at full saturation and brightness, h becomes 3.5, i is 3, f is 0.5, and the
// channels p, q, v are 0, 0.5 and 1, which gives (0, 127, 255).
RGB ColorSlot::hsb2rgb(float h, float s, float v) const {
    h = std::clamp(h, 0.0f, static_cast<float>(maxH));
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    h /= 60;
    const int i = static_cast<int>(std::fmod(h, 6.0f));
    const float f = h - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float R = v, G = t, B = p;
    switch (i) {
        case 0: R = v; G = t; B = p; break;
        case 1: R = q; G = v; B = p; break;
        case 2: R = p; G = v; B = t; break;
        case 3: R = p; G = q; B = v; break;
        case 4: R = t; G = p; B = v; break;
        default: R = v; G = p; B = q; break;
    }
    // The casts drop the fraction, so 127.5 becomes 127.
    return {static_cast<int>(R * 255), static_cast<int>(G * 255), static_cast<int>(B * 255)};
}

Color32 ColorSlot::HSB2Color32(float h, float s, float v) const {
    const RGB c = hsb2rgb(h, s, v);
    return RGB2Color32(c.r, c.g, c.b);
}

Color32 ColorSlot::RGB2Color32(int r, int g, int b) {
    auto byte = [](int x) { return static_cast<std::uint8_t>(std::clamp(x, 0, 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

// --- the colour and its numbers

void ColorSlot::SetColorValueOnly(const Color32& colour) {
    _ColorValue = colour;
    if (ColorImage) ColorImage->set_color(ToColor(colour));
    _r = colour.r;
    _g = colour.g;
    _b = colour.b;
    const HSB hsb = rgb2hsb(_r, _g, _b);
    _h = static_cast<int>(hsb.h);
    _s = static_cast<int>(hsb.s * 100);
    // Hue, saturation and brightness are cut to whole numbers: a largest channel of 127 is a
    // brightness of about 0.498 and is stored as 49.
    _v = static_cast<int>(hsb.b * 100);
}

// The numbers are renewed first because every later step reads them: the markers use _h, _s and
// _v, the square is painted from _h, and the input fields show all six. The flags let a caller
// skip moving markers that a drag has just placed, or the costly repainting of the square.
Color32 ColorSlot::SetColorValue(const Color32& colour, bool updateDotTransform, bool updateColorTextureFlag) {
    SetColorValueOnly(colour);
    if (updateDotTransform) {
        if (hArrowTransform) {
            // Hue 0 puts the arrow at its begin point and maxH at its end point, with the values
            // between spread evenly.
            const float k = static_cast<float>(_h) / static_cast<float>(maxH);
            const engine::Vector3 p = hArrowBeginPositon + (hArrowEndPosition - hArrowBeginPositon) * k;
            hArrowTransform->set_anchored_position({p.x, p.y});
        }
        if (svDotTransform) {
            // Saturation runs along x and brightness along y. With x limits of -100 and 100, a
            // saturation of 75 puts the dot at 50.
            const float x = svDotBeginPositon.x + (svDotEndPosition.x - svDotBeginPositon.x) * (_s / 100.0f);
            const float y = svDotBeginPositon.y + (svDotEndPosition.y - svDotBeginPositon.y) * (_v / 100.0f);
            svDotTransform->set_anchored_position({x, y});
        }
    }
    if (updateColorTextureFlag) GetColorTexture();
    UpdateInputField();
    return colour;
}

// A new hue changes every pixel of the square, hence the repaint. Like the setters below, this
// builds a full colour from the new value and the other stored numbers, so those can shift
// slightly when they are derived again.
void ColorSlot::set_h(int x) { SetColorValue(HSB2Color32(static_cast<float>(x), _s / 100.0f, _v / 100.0f), false, true); }
void ColorSlot::set_s(int x) { SetColorValue(HSB2Color32(static_cast<float>(_h), x / 100.0f, _v / 100.0f), true, false); }
void ColorSlot::set_v(int x) { SetColorValue(HSB2Color32(static_cast<float>(_h), _s / 100.0f, x / 100.0f), true, false); }
void ColorSlot::set_r(int x) { SetColorValue(RGB2Color32(x, _g, _b), true, false); }
void ColorSlot::set_g(int x) { SetColorValue(RGB2Color32(_r, x, _b), true, false); }
void ColorSlot::set_b(int x) { SetColorValue(RGB2Color32(_r, _g, x), true, false); }

void ColorSlot::SetH(engine::InputField* input) { set_h(GetIntValue(input, _h)); }
void ColorSlot::SetS(engine::InputField* input) { set_s(GetIntValue(input, _s)); }
void ColorSlot::SetV(engine::InputField* input) { set_v(GetIntValue(input, _v)); }
void ColorSlot::SetR(engine::InputField* input) { set_r(GetIntValue(input, _r)); }
void ColorSlot::SetG(engine::InputField* input) { set_g(GetIntValue(input, _g)); }
void ColorSlot::SetB(engine::InputField* input) { set_b(GetIntValue(input, _b)); }

// Reads a whole number held between 0 and maxRgb. An empty field counts as 0, while text that is
// not entirely a number, such as "12a", or one too large for an int keeps defaultValue. So "300"
// gives 255 and "-5" gives 0 with the default limit.
int ColorSlot::GetIntValue(const engine::InputField* input, int defaultValue) const {
    if (!input) return defaultValue;
    const std::string& text = input->text();
    int value = defaultValue;
    if (text.empty() || text == "0") {
        value = 0;
    } else {
        int parsed = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec == std::errc() && end == text.data() + text.size()) value = parsed;
    }
    return std::clamp(value, 0, maxRgb);
}

void ColorSlot::SetIntValue(engine::InputField* input, int value) {
    if (!input) return;
    const std::string text = std::to_string(value);
    // Writing without a notification keeps these updates from coming back as if the user had typed
    // them, and equal text is not written at all.
    if (input->text() != text) input->set_text_without_notify(text);
}

void ColorSlot::UpdateInputField() {
    SetIntValue(hInputField.get(), _h);
    SetIntValue(sInputField.get(), _s);
    SetIntValue(vInputField.get(), _v);
    SetIntValue(rInputField.get(), _r);
    SetIntValue(gInputField.get(), _g);
    SetIntValue(bInputField.get(), _b);
}

// --- dragging

void ColorSlot::CheckRectTransformPosition(engine::RectTransform* transform, engine::Vector2 screenPosition,
                                           engine::Vector3 begin, engine::Vector3 end) {
    if (!transform) return;
    // The pointer gives a screen position, but the limits are in anchored coordinates. So the
    // marker is first put under the pointer, with its depth kept, and then read back in anchored
    // form and clamped.
    transform->set_position({screenPosition.x, screenPosition.y, transform->position().z});
    engine::Vector2 p = transform->anchored_position();
    // The limits may run in either direction, so they are sorted first: std::clamp needs the lower
    // bound first. An axis whose two limits are equal is pinned to that value.
    p.x = std::clamp(p.x, std::min(begin.x, end.x), std::max(begin.x, end.x));
    p.y = std::clamp(p.y, std::min(begin.y, end.y), std::max(begin.y, end.y));
    transform->set_anchored_position(p);
}

void ColorSlot::OnUpdateHueColorTransform() {
    if (!hArrowTransform) return;
    CheckRectTransformPosition(hArrowTransform.get(), engine::Engine::current().input().mouse_position(),
                               hArrowBeginPositon, hArrowEndPosition);
    const float span = hArrowEndPosition.y - hArrowBeginPositon.y;
    // The hue is read from the height alone, so equal heights would divide by zero.
    if (span == 0) return;
    // The clamped position keeps the result within 0 to maxH. With limits of -100 and 100, an
    // arrow at 0 is halfway, 179.5, which is cut to 179.
    set_h(static_cast<int>((hArrowTransform->anchored_position().y - hArrowBeginPositon.y) / span * maxH));
}

void ColorSlot::OnUpdateColorTransform() {
    if (!svDotTransform) return;
    CheckRectTransformPosition(svDotTransform.get(), engine::Engine::current().input().mouse_position(),
                               svDotBeginPositon, svDotEndPosition);
    const float sx = svDotEndPosition.x - svDotBeginPositon.x, sy = svDotEndPosition.y - svDotBeginPositon.y;
    if (sx == 0 || sy == 0) return;
    // Position becomes a percentage on each axis: with limits of 0 and 200, a dot at 50 gives 25.
    // These values only feed the conversion below, as SetColorValue derives both again from the
    // resulting colour.
    _s = static_cast<int>((svDotTransform->anchored_position().x - svDotBeginPositon.x) / sx * 100);
    _v = static_cast<int>((svDotTransform->anchored_position().y - svDotBeginPositon.y) / sy * 100);
    // Both flags are off: the drag has already placed the dot, and the square is painted for a hue
    // that the drag does not choose.
    SetColorValue(HSB2Color32(_h, _s, _v), false, false);
}

// --- textures

void ColorSlot::GetSlotTexture() {
    // One row for each whole hue, so the row number is the hue itself: row 0 is red and row 120 is
    // green.
    slotTexture = std::make_shared<engine::Texture2D>("HueStrip", 6, maxH + 1, engine::TextureFormat::RGBA32);
    for (int y = 0; y <= maxH; ++y) SetSlotTextureIndex(y, HSB2Color32(static_cast<float>(y), 1.0f, 1.0f));
    if (slotTextureImage) slotTextureImage->set_sprite(Texture2DefaultSprite(slotTexture));
}

void ColorSlot::SetSlotTextureIndex(int row, const Color32& colour) {
    if (!slotTexture) return;
    for (int x = 0; x < slotTexture->width(); ++x) slotTexture->set_pixel(x, row, ToColor(colour));
}

// Paints the square for the current hue, with saturation growing along x and brightness along y.
// With the default maxRgb that is 65,536 conversions into a new texture, which is why callers ask
// for it by flag.
void ColorSlot::GetColorTexture() {
    // Pixel indexes become whole percentages by integer division, so x = 128 stands for 50 and x =
    // 255 for 100.
    const int n = maxRgb + 1;
    colorTexture = std::make_shared<engine::Texture2D>("SaturationBrightness", n, n, engine::TextureFormat::RGBA32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            colorTexture->set_pixel(x, y, ToColor(HSB2Color32(_h, x * 100 / 255, y * 100 / 255)));
    if (colorTextureImage) colorTextureImage->set_sprite(Texture2DefaultSprite(colorTexture));
}

std::shared_ptr<engine::Sprite> ColorSlot::Texture2DefaultSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    return std::make_shared<engine::Sprite>(
        texture->name(), engine::Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        texture);
}

// --- screen pick

engine::Routine ColorSlot::GetPixelColor(std::function<void(Color32)> callback) {
    co_await engine::WaitForEndOfFrame{};
    auto picture = engine::Engine::current().service<engine::GlRenderer>().capture();
    if (!picture) {
        engine::log_error("Colour pick: there is no OpenGL context to render the picture in", this);
        co_return;
    }
    // The pointer is read after the wait, so its position belongs to the captured frame and not to
    // the moment the pick was requested.
    const engine::Vector2 at = engine::Engine::current().input().mouse_position();
    const engine::Color c = picture->get_pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    // This conversion rounds, so 0.5 becomes 128, and it relies on channels between 0 and 1.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    if (callback) callback({byte(c.r), byte(c.g), byte(c.b), 255});
}

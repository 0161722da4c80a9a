#pragma once
// A colour picker widget: a hue strip with its arrow, a saturation/brightness
// square with its dot, a preview and six number fields (H, S, V, R, G, B) that
// stay in step. Its own HSB/RGB formulas; the numbers are always derived from
// the colour again, so a grey always has hue 0. It can also read the colour
// of the screen pixel under the pointer from the rendered frame.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tools/debug/ColorValue.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
} // namespace engine

struct HSB {
    float h, s, b;
};
struct RGB {
    int r, g, b;
};

class ColorSlot : public engine::Behaviour {
    ENGINE_COMPONENT(ColorSlot)
public:
    int maxH = 359;
    int maxRgb = 255;
    int _h = 0;
    engine::Ref<engine::InputField> hInputField;
    engine::Vector3 hArrowBeginPositon{0, 0, 0}, hArrowEndPosition{0, 0, 0};
    engine::Ref<engine::RectTransform> hArrowTransform;
    engine::Vector3 svDotBeginPositon{0, 0, 0}, svDotEndPosition{0, 0, 0};
    engine::Ref<engine::RectTransform> svDotTransform;
    int _s = 0;
    engine::Ref<engine::InputField> sInputField;
    int _v = 0;
    engine::Ref<engine::InputField> vInputField;
    int _r = 0, _g = 0, _b = 0;
    engine::Ref<engine::InputField> rInputField, gInputField, bInputField;
    bool _inChangeSlotFlag = false;
    bool _inChangeColorFlag = false;
    Color32 _ColorValue{0, 0, 0, 255};
    engine::Ref<engine::Image> ColorImage;
    std::shared_ptr<engine::Texture2D> colorTexture;
    std::shared_ptr<engine::Texture2D> slotTexture;
    engine::Ref<engine::Image> colorTextureImage, slotTextureImage;

    int h() const { return _h; }
    int s() const { return _s; }
    int v() const { return _v; }
    int r() const { return _r; }
    int g() const { return _g; }
    int b() const { return _b; }
    void set_h(int x);
    void set_s(int x);
    void set_v(int x);
    void set_r(int x);
    void set_g(int x);
    void set_b(int x);
    const Color32& ColorValue() const { return _ColorValue; }
    void SetColorValueOnly(const Color32& colour);

    Color32 SetColorValue(const Color32& colour, bool updateDotTransform, bool updateColorTextureFlag);
    void SetH(engine::InputField* input);
    void SetS(engine::InputField* input);
    void SetV(engine::InputField* input);
    void SetR(engine::InputField* input);
    void SetG(engine::InputField* input);
    void SetB(engine::InputField* input);
    int GetIntValue(const engine::InputField* input, int defaultValue) const;
    static void SetIntValue(engine::InputField* input, int value);

    void OnUpdateHueColorTransform();
    void OnUpdateColorTransform();
    static void CheckRectTransformPosition(engine::RectTransform* transform, engine::Vector2 screenPosition,
                                           engine::Vector3 begin, engine::Vector3 end);

    HSB rgb2hsb(int r, int g, int b) const;
    RGB hsb2rgb(float h, float s, float v) const;
    Color32 HSB2Color32(float h, float s, float v) const;
    Color32 HSB2Color32(int h, int s, int v) const { return HSB2Color32(static_cast<float>(h), s / 100.0f, v / 100.0f); }
    static Color32 RGB2Color32(int r, int g, int b);

    void GetColorTexture();
    void GetSlotTexture();
    void SetSlotTextureIndex(int row, const Color32& colour);
    static std::shared_ptr<engine::Sprite> Texture2DefaultSprite(const std::shared_ptr<engine::Texture2D>& texture);

    // Reads the pixel under the pointer at the end of the frame; the callback
    // gets it (nothing, with a logged error, where no picture can be rendered).
    engine::Routine GetPixelColor(std::function<void(Color32)> callback);
    void PickColorResult(Color32) {}
    void UpdateInputField();

    void start() override;
    void update() override;
};

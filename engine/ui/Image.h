#pragma once
// A sprite drawn in the rectangle. Simple stretches it over the rectangle
// (keeping its proportions with preserve_aspect); Sliced and Tiled repeat or
// stretch its middle; Filled draws only the part given by fill_amount, from
// fill_origin along fill_method. Without a sprite the image is a plain
// rectangle of its colour. An override sprite (selectable sprite swaps) is
// shown in place of the sprite while set.
//
// As a layout element its preferred size is the sprite's native size (Simple
// and Filled; our sprites have no borders, so Sliced and Tiled prefer 0).

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Rect.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Values of fill_origin for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<Sprite>& override_sprite() const { return override_sprite_; }
    void set_override_sprite(std::shared_ptr<Sprite> sprite) { override_sprite_ = std::move(sprite); }
    // The override sprite while set, else the sprite.
    const std::shared_ptr<Sprite>& active_sprite() const { return override_sprite_ ? override_sprite_ : sprite_; }

    Type type() const { return type_; }
    void set_type(Type type) { type_ = type; }
    bool preserve_aspect() const { return preserve_aspect_; }
    void set_preserve_aspect(bool value) { preserve_aspect_ = value; }
    bool fill_center() const { return fill_center_; }
    void set_fill_center(bool value) { fill_center_ = value; }
    FillMethod fill_method() const { return fill_method_; }
    // A new method starts again from its first origin.
    void set_fill_method(FillMethod method);
    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float amount) { fill_amount_ = math::clamp01(amount); }
    bool fill_clockwise() const { return fill_clockwise_; }
    void set_fill_clockwise(bool value) { fill_clockwise_ = value; }
    int fill_origin() const { return fill_origin_; }
    void set_fill_origin(int origin) { fill_origin_ = origin; }

    // The sprite's native size; the anchors close onto the lower-left one.
    // Nothing without a sprite.
    void set_native_size() override;
    // The part of the rectangle the sprite covers (preserve_aspect shrinks it
    // to the sprite's proportions around the pivot).
    Rect drawing_rect() const;

    float min_width() const override { return 0; }
    float preferred_width() const override;
    float flexible_width() const override { return -1; }
    float min_height() const override { return 0; }
    float preferred_height() const override;
    float flexible_height() const override { return -1; }

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_sprite_;
    Type type_ = Type::Simple;
    bool preserve_aspect_ = false;
    bool fill_center_ = true;
    FillMethod fill_method_ = FillMethod::Radial360;
    float fill_amount_ = 1.0f;
    bool fill_clockwise_ = true;
    int fill_origin_ = 0;
};

} // namespace engine

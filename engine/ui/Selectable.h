#pragma once
// Base of the controls the pointer works (buttons, toggles, sliders,
// scrollbars). It tracks whether the pointer is inside, pressed and whether
// the control is selected, and shows its state on its target graphic: a colour
// tint (ColorTint) or a sprite in place of the image's own (SpriteSwap). It
// reacts only while interactable and allowed by its canvas groups
// (is_interactable); a press selects it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable)
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normal_color{1, 1, 1, 1};
        Color highlighted_color{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressed_color{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selected_color{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabled_color{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float color_multiplier = 1.0f;
        float fade_duration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlighted_sprite;
        std::shared_ptr<Sprite> pressed_sprite;
        std::shared_ptr<Sprite> selected_sprite;
        std::shared_ptr<Sprite> disabled_sprite;
    };

    bool interactable() const { return interactable_; }
    void set_interactable(bool value);
    Transition transition() const { return transition_; }
    void set_transition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& colors);
    const SpriteState& sprite_state() const { return sprite_state_; }
    void set_sprite_state(const SpriteState& state);
    // The graphic that shows the state (the graphic on the same object by default).
    Graphic* target_graphic() const { return target_graphic_.get(); }
    void set_target_graphic(Graphic* graphic);
    Image* image() const;
    RectTransform* rect_transform() const;

    // Interactable, and every canvas group above allows it.
    bool is_interactable() const;
    SelectionState current_selection_state() const;
    bool is_pointer_inside() const { return pointer_inside_; }
    bool is_pointer_down() const { return pointer_down_; }
    bool has_selection() const { return has_selection_; }

    // Makes this the event system's selected object.
    void select();
    // Shows the look of the current state again (after canvas-group changes).
    void refresh_state();

    void on_pointer_down(PointerEventData& data) override;
    void on_pointer_up(PointerEventData& data) override;
    void on_pointer_enter(PointerEventData& data) override;
    void on_pointer_exit(PointerEventData& data) override;
    void on_select(PointerEventData& data) override;
    void on_deselect(PointerEventData& data) override;

    void awake() override;
    void on_enable() override;
    void on_disable() override;

protected:
    virtual void do_state_transition(SelectionState state, bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState sprite_state_;
    Ref<Graphic> target_graphic_;
    bool pointer_inside_ = false;
    bool pointer_down_ = false;
    bool has_selection_ = false;
};

} // namespace engine

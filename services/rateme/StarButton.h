#pragma once
// One star of the rate-me star panel: reports hover and click to its panel.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace DunvikGames::Rateme {

class StarHandler;

class StarButton : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
    ENGINE_COMPONENT(StarButton)
public:
    int ID = 0;  // the star's index among its panel's stars
    engine::Ref<StarHandler> Handler;

    void on_pointer_enter(engine::PointerEventData& data) override;
    void on_pointer_exit(engine::PointerEventData& data) override;
    void on_pointer_click(engine::PointerEventData& data) override;
    // A press on a star does nothing until it is released as a click.
    void on_pointer_down(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
};

} // namespace DunvikGames::Rateme

#pragma once
// The star panel of the rate-me message box: hovering a star lights it and the
// stars before it; any star opens the store's rating page. The panel's never
// and later buttons end the prompt without rating.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace DunvikGames::Rateme {

class StarHandler : public engine::Behaviour {
    ENGINE_COMPONENT(StarHandler)
public:
    // The stars are this object's children, in order.
    engine::Ref<engine::GameObject> StarRoot;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnselectedSprite;

    void HoverStar(int id);
    void HoverExitStar(int id);
    // A star was pressed: the rating page opens and the prompt ends.
    void StarClicked();
    // Never ask again.
    void NeverClicked();
    // Ask again some other time.
    void MaybeClicked();

    // Numbers the stars and links them to this panel.
    void start() override;

private:
    void SetStars(int id, const std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace DunvikGames::Rateme

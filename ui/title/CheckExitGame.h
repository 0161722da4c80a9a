#pragma once
// Watches the back key (Escape; the phone's back button raises it): outside
// the loading scene, with no exit dialog, no other dialog or widget and no
// more-games list open, and when no back step took the key, a press
// shows an interstitial (when asked) and opens the exit dialog at the scene's
// root, named "ExitGame".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class CheckExitGame : public engine::Behaviour {
    ENGINE_COMPONENT(CheckExitGame)
public:
    CheckExitGame() = default;

    bool showAdaBeforeDialog = true;
    engine::Ref<engine::GameObject> exitGameTemplate;
    engine::Ref<engine::GameObject> exitGameInstance;

    void update() override;
};

/*
 * A click opens an information window asking the player to check the internet connection.
 */
#include "services/ads/NoADAvailable.h"

#include "ui/dialogs/InfoWindowsCtrl.h"

ENGINE_CLASS(NoADAvailable, engine::Behaviour, "NoADAvailable") { c.method("OnClick", &NoADAvailable::OnClick); }

void NoADAvailable::OnClick() {
    InfoWindowsCtrl::AddInfo(game_object(), "Please check you internet connection!", "", true, "");
}

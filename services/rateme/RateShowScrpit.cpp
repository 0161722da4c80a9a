/*
 * Plays the click on release, then calls RatemeButton's static function, so no RatemeButton
 * component has to exist.
 */
#include "services/rateme/RateShowScrpit.h"

#include "engine/audio/AudioManager.h"
#include "services/rateme/RatemeButton.h"

ENGINE_CLASS(RateShowScrpit, engine::Behaviour, "RateShowScrpit") {}

void RateShowScrpit::on_pointer_up(engine::PointerEventData&) {
    engine::AudioManager::play_sound("Menu_Click01");
    RatemeButton::ShowGameRatePage();
}

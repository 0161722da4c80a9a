/*
 * Carries out the exit dialog's three answers, bound by name: Yes quits the application, while No
 * and ShowMoreGame destroy the object this component sits on.
 */
#include "ui/title/ExitGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(ExitGame, engine::Behaviour, "ExitGame") {
    c.field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag);
    c.method("Yes", &ExitGame::Yes);
    c.method("No", &ExitGame::No);
    c.method("ShowMoreGame", &ExitGame::ShowMoreGame);
}

void ExitGame::Yes() {
    engine::Engine::current().application().quit();
    engine::log_info("Application.Quit ();");
}

void ExitGame::No() { engine::destroy(game_object()); }

void ExitGame::ShowMoreGame() {
    // Without an SDK manager no page is opened, but the dialog still closes.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OpenMoreGames(moreGamesPublisherPageFlag, "ExitGameDialog");
    engine::destroy(game_object());
}

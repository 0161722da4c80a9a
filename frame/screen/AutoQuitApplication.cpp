/*
 * Counts a delay down frame by frame, then asks the application to quit.
 */
#include "frame/screen/AutoQuitApplication.h"

#include "engine/core/Engine.h"
#include "engine/os/Application.h"

ENGINE_CLASS(AutoQuitApplication, engine::Behaviour, "AutoQuitApplication") {
    c.field("delayTime", &AutoQuitApplication::delayTime);
    c.method("QuitGames", &AutoQuitApplication::QuitGames);
}

void AutoQuitApplication::QuitGames() { engine::application().quit(); }

// A delayTime of zero or below asks on the first update.
void AutoQuitApplication::update() {
    if (delayTime > 0)
        delayTime -= engine::Time::delta_time();
    else
        QuitGames();
}

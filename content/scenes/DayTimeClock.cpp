/*
 * Shows the day-time system's hour as a 24-hour clock, setting the text only when its minute
 * changes.
 */
#include "content/scenes/DayTimeClock.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"
#include "world/daytime/TavoDayTimeSystem.h"

namespace content {

ENGINE_CLASS(DayTimeClock, engine::Behaviour, "DayTimeClock") {}

void DayTimeClock::update() {
    if (!system || !text) return;
    // Negative hours fold into the day too: -1.5 becomes 22.5, shown as 22:30.
    const float hours = std::fmod(std::fmod(system->nowTime, 24.0f) + 24.0f, 24.0f);
    const int minutes = static_cast<int>(hours * 60.0f) % (24 * 60);
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60, minutes % 60);
    if (text->text() != clock) text->set_text(clock);
}

} // namespace content

#pragma once
// The free ride's clock on the HUD: the time of day of the scene's day-time
// system as "hh:mm", beside the hour button.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class TavoDayTimeSystem;

namespace content {

class DayTimeClock : public engine::Behaviour {
    ENGINE_COMPONENT(DayTimeClock)
public:
    DayTimeClock() = default;

    engine::Ref<TavoDayTimeSystem> system;
    engine::Ref<engine::Text> text;

    void update() override;
};

} // namespace content

#pragma once
// Report lines of the player's vehicle for the headless runs: when its engine
// starts or stops and when the gearbox changes gear, one line with the speed
// over the ground and the distance driven over the ground so far:
//
//   bus car1(Clone) engine on speed 0 km/h distance 0 m at 3.52 s
//   bus car1(Clone) gear 2 speed 14.6 km/h distance 8.1 m at 7.10 s
//
// The run's summary line carries the same figures (state()). The vehicle's
// own start when it appears (runEngineAtAwake) is not reported: the engine
// counts as on for the player once the level's engine button was pressed
// (PlayerStartedEngine); later stops and starts are reported as they happen.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class VantorCarControllerV2;

class BusTripReport : public engine::Behaviour {
    ENGINE_COMPONENT(BusTripReport)
public:
    // Metres over the ground (the horizontal path), since the vehicle appeared.
    float distance = 0.0f;

    // "bus <name> speed <v> km/h distance <d> m": the state now, for the run's summary.
    std::string state() const;
    // The player pressed the level's engine button: "engine on" now, or as
    // soon as the engine runs.
    void PlayerStartedEngine();
    // Speed over the ground in km/h (the body's horizontal velocity).
    float ground_speed() const;

    void start() override;
    void update() override;

private:
    // "speed <v> km/h distance <d> m"
    std::string figures() const;
    void report(const std::string& what);
    // Reports the engine's state when the one the player sees has changed.
    void sync_engine();

    engine::Ref<VantorCarControllerV2> controller_;
    engine::Vector3 last_position_{0, 0, 0};
    bool running_ = false;         // the engine state last reported
    bool player_started_ = false;  // the level's engine button was pressed
    bool own_start_ = true;        // no stop yet: a start is the vehicle's own
    bool ran_ = false;             // the engine ran at the last look
    int gear_ = 0;
    bool reverse_ = false;
};

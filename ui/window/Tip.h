#pragma once
// A tip panel that holds the game while it shows: it takes a pause lock of the
// time manager when it starts (so it never resumes a game that someone else
// paused) and closes on the first tap made at least one second of real time
// later, destroying its object and releasing the lock.

#include "engine/core/Behaviour.h"

class Tip : public engine::Behaviour {
    ENGINE_COMPONENT(Tip)
public:
    bool readOver = false;

    void start() override;
    void update() override;
    void on_destroy() override;
};

#pragma once
// A frame-rate readout for test scenes: counts frames over half a second of
// real time and shows the rate as "<n> FPS", refreshed twice a second. A
// frame that lands on a period's end (to a microsecond) closes that period, so
// that a steady rate reads steadily. In a window the frames counted are the
// pictures presented, over the wall time between presents (a slow window
// runs several game frames a picture); headless they are the game's frames.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ShowTestInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ShowTestInfo)
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";

    engine::Ref<engine::Text> info;
    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;  // real time in seconds
    int m_CurrentFps = 0;
    // In a window: the presents counted and the wall time when the period began.
    std::int64_t m_PresentsAtPeriodStart = -1;
    double m_PeriodStartWall = 0;

    void start() override;
    void update() override;
};

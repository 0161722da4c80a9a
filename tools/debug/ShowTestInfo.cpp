/*
 * Measures the frame rate by one of two counters, chosen on each update: the clock's present
 * counter once anything has been presented, and its own count of updates until then. Both write
 * the result to the same text, which may be missing.
 */
#include "tools/debug/ShowTestInfo.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(ShowTestInfo, engine::Behaviour, "ShowTestInfo") {}

void ShowTestInfo::start() {
    m_FpsNextPeriod = engine::Time::realtime_since_startup() + fpsMeasurePeriod;
}

void ShowTestInfo::update() {
    const engine::TimeState& clock = engine::Engine::current().time();
    if (clock.presented_frames() > 0) {
        const std::int64_t presents = clock.presented_frames();
        const double now = clock.last_present_time();
        // The value -1 means no period has begun, so the first update here only records a
        // baseline.
        if (m_PresentsAtPeriodStart < 0) {
            m_PresentsAtPeriodStart = presents;
            m_PeriodStartWall = now;
        } else if (now - m_PeriodStartWall + 1e-6 >= fpsMeasurePeriod) {
            // Divides by the time really elapsed: 33 presents in 0.55 seconds read as 60.
            const double rate = static_cast<double>(presents - m_PresentsAtPeriodStart) / (now - m_PeriodStartWall);
            m_CurrentFps = static_cast<int>(std::lround(rate));
            m_PresentsAtPeriodStart = presents;
            m_PeriodStartWall = now;
            if (info) info->set_text(std::to_string(m_CurrentFps) + " FPS");
        }
        return;
    }
    ++m_FpsAccumulator;
    if (engine::Time::realtime_since_startup() + 1e-6 >= m_FpsNextPeriod) {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        // Advancing from the planned end, not from now, keeps late frames from shifting later
        // periods.
        m_FpsNextPeriod += fpsMeasurePeriod;
        if (info) info->set_text(std::to_string(m_CurrentFps) + " FPS");
    }
}

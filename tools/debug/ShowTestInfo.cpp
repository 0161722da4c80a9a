#include "tools/debug/ShowTestInfo.h"

#include <string>

#include "engine/time/TimeState.h"

ENGINE_CLASS(ShowTestInfo, engine::Behaviour, "ShowTestInfo") {}

void ShowTestInfo::start() {
    m_FpsNextPeriod = engine::Time::realtime_since_startup() + fpsMeasurePeriod;
}

void ShowTestInfo::update() {
    ++m_FpsAccumulator;
    if (engine::Time::realtime_since_startup() + 1e-6 >= m_FpsNextPeriod) {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
        if (info) info->set_text(std::to_string(m_CurrentFps) + " FPS");
    }
}

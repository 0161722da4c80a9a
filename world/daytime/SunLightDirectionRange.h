#pragma once
// A stretch of the day over which the sun turns evenly from one angle (about
// its x axis, degrees) to another.

#include "engine/core/Math.h"

class SunLightDirectionRange {
public:
    engine::Vector2 timeRange{0, 24};      // start hour, end hour
    engine::Vector2 angleLimit{-90, 270};  // angle at the start, at the end

    bool IsInTimeRange(float t) const { return timeRange.x <= t && t <= timeRange.y; }
    float GetAngle(float t) const;
};

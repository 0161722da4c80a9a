/*
 * Maps an hour to a sun angle by linear interpolation.
 */
#include "world/daytime/SunLightDirectionRange.h"

#include <algorithm>

float SunLightDirectionRange::GetAngle(float t) const {
    const float span = timeRange.y - timeRange.x;
    // With the default ranges hour 6 gives f = 0.25 and so 0 degrees; hours outside the range take
    // the nearer end's angle, and an empty span the start angle.
    const float f = span != 0 ? std::clamp((t - timeRange.x) / span, 0.0f, 1.0f) : 0.0f;
    return angleLimit.x + (angleLimit.y - angleLimit.x) * f;
}

/*
 * Clones a view through the implicit copy constructor, so newly added fields come along.
 */
#include "vehicle/camera/SmoothFollowData.h"

std::shared_ptr<SmoothFollowData> SmoothFollowData::Copy() const { return std::make_shared<SmoothFollowData>(*this); }

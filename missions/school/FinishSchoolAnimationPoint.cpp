/*
 * Switches the point's optional level-of-detail object on or off, and does nothing for a point
 * without one.
 */
#include "missions/school/FinishSchoolAnimationPoint.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Camera.h"
#include "vehicle/camera/KeshCameraTween.h"

ENGINE_CLASS(FinishSchoolAnimationPoint, engine::Behaviour, "FinishSchoolAnimationPoint") {}

void FinishSchoolAnimationPoint::ToggleLodSouceObject(bool flag) {
    if (lodSourceObject) lodSourceObject->set_active(flag);
}

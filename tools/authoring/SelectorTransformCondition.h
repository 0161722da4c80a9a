#pragma once
// Culls by one transform value against a target: local position and scale, and
// the Euler angles of the world rotation. Each operation is one full cull.

#include "tools/authoring/SelectorCondition.h"

namespace engine {
class Transform;
}

class SelectorTransformCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTransformCondition)
public:
    float targetValue = 0;
    int flag = 0;  // 0 equal, 1 greater, -1 less

    void CullTranformLocalPositionX();
    void CullTranformLocalPositionY();
    void CullTranformLocalPositionZ();
    void CullTranformLocalRotationX();
    void CullTranformLocalRotationY();
    void CullTranformLocalRotationZ();
    void CullTranformLocalScaleX();
    void CullTranformLocalScaleY();
    void CullTranformLocalScaleZ();
    static bool CompareFloat(float a, float b, int flag);

private:
    template <typename Get>
    void Cull(Get value);
};

#pragma once
// The older flying reward text: a copy of the template rises, flies to any
// live reward anchor and fades out, on real time. It keeps only its latest
// copy, so one flight runs at a time: the later stages act on whatever copy
// is in flight, and a flight started before the last one ended takes over.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

class FlyingMoney : public engine::Behaviour {
    ENGINE_COMPONENT(FlyingMoney)
public:
    engine::Ref<engine::Transform> targetText;
    float animTime = 2.0f;
    // The copy in flight.
    engine::Ref<engine::Transform> _targetObj;
    float moveUpDistance = 20.0f;
    float moveUpTimePecent = 0.4f;
    float disappearTimepesent = 0.1f;
    engine::tween::Ease loopType = engine::tween::Ease::OutExpo;

    void PlayAnim();

private:
    void Fly();
    void Fade();
};

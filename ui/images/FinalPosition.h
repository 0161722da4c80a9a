#pragma once
// An anchor point of a kind: rewards fly to the newest enabled anchor of their
// kind, and dialogs open under the newest enabled FWindow anchor.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class FinalPosition : public engine::Behaviour {
    ENGINE_COMPONENT(FinalPosition)
public:
    enum class PositionType : int {
        Money = 0,
        Gold = 1,
        Hp = 2,
        LevelTime = 3,
        ChallengeTime = 4,
        Score = 5,
        Bullet = 6,
        Gun = 7,
        None = 8,
        Oil = 9,
        FWindow = 10,
        CheckPoints = 11,
    };

    // Enabled anchors, in order of enabling.
    static std::vector<engine::Ref<FinalPosition>> positionList;
    PositionType positionType = PositionType::Money;

    void AddToList();
    void RemoveFromList();
    // The most recently enabled live anchor of that kind, or none.
    static FinalPosition* GetFinalPosition(PositionType positionType);
    // The FWindow anchor's transform, else the transform of the object "FWindow", else none.
    static engine::Transform* GetFWindow();

    void on_enable() override { AddToList(); }
    void on_disable() override { RemoveFromList(); }
};

#pragma once
// Lays the active children of a root out on a grid: columns along X, rows
// along Z, further layers up along Y once a layer of columns x rows is full.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GridSetPosition : public engine::Behaviour {
    ENGINE_COMPONENT(GridSetPosition)
public:
    GridSetPosition() = default;

    engine::Ref<engine::Transform> targetRoot;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 offset{10, 0, 10};
    int columnCount = 5;
    int rowCount = 5;
    engine::Vector3 oldStartPosition{0, 0, 0};
    engine::Vector3 oldOffset{0, 0, 0};
    int oldcolumnCount = 0;
    int oldRowCount = 0;
    bool ignoreHeight = false;
    bool executeInEditModeFlag = false;
    int activeCount = 0;

    void Reset() { targetRoot = transform(); }
    void update() override;
    bool CheckNeedSortPosition() const;
    void SortPosition();
    static int GetActiveCount(const engine::Transform* root);
};

#pragma once
// One dot per page of a paged view, the current one marked by sprite and/or
// colour, laid out in a row around an anchor point.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "services/promotion/PromotScrollListPageSelect.h"

namespace Quenvo {

class PromotScrollListPagePoint : public engine::Behaviour {
    ENGINE_COMPONENT(PromotScrollListPagePoint)
public:
    engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    std::shared_ptr<engine::Sprite> spriteOn, spriteOff;
    bool colorChangeState = false;
    engine::Color colorOn{1, 1, 1, 1}, colorOff{1, 1, 1, 1};
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    engine::Vector2 pointInitPosition{0, 0};
    engine::Vector2 pointOffset{50, 0};
    int positionAlignment = 4;  // text anchor: 0 upper-left .. 8 lower-right
    engine::Ref<engine::Image> pointTemplate;
    engine::Ref<engine::RectTransform> pointParent;
    std::vector<engine::Ref<engine::Image>> pointList;

    void FreshPointIndex() { FreshPointIndex(false); }
    void FreshPointIndex(bool ignorePreState);
    void CheckPointCount(bool ignorePreState);
    void FreshPositions();
    void SetPointState(engine::Image* dot, bool on, bool ignorePreState);
    int activePointCount() const;

    void start() override;
    void update() override;

private:
    void MakePoints(int count);
};

} // namespace Quenvo

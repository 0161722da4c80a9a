#pragma once
// Page dots: one image per page of a page selector, named "point" and the
// page number, the current page's dot drawn with its own sprite. The dots
// are made 0.1 s after the component first runs, from the page count at that
// moment. A current page outside the dots marks none.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

class PageSelect;

class PagePoint1 : public engine::Behaviour {
    ENGINE_COMPONENT(PagePoint1)
public:
    std::shared_ptr<engine::Sprite> choosePoint;
    std::shared_ptr<engine::Sprite> noChoosePoint;
    std::vector<engine::Ref<engine::Image>> points;
    float xDistance = 10.0f;
    float yDistance = 0.0f;
    // Where dot 0 stands.
    engine::Vector2 positionOffset{0, 0};
    engine::Ref<PageSelect> selector;
    // Places the dots again every frame.
    bool freashPositionInRuntime = false;

    void Creat();
    void FreashPosition();
    void FreashPoint();

    void start() override;
    void update() override;
};

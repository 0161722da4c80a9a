#pragma once
// The fuel gauge of a free-ride level: the percent, a bar, the time to a full
// tank; on "OnBuyOil" (an empty tank) it opens the refuel dialog, a copy of
// the template "OilAddCanvas", 0.1 s of real time later.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}
class FillImage;
class OilAdder;

class OiShowlPanel : public engine::Behaviour {
    ENGINE_COMPONENT(OiShowlPanel)
public:
    engine::Ref<engine::Text> pesentText;
    engine::Ref<engine::Image> pesentImage;
    engine::Ref<FillImage> fillImg;
    engine::Ref<engine::Text> remainText;
    engine::Ref<OilAdder> oilsinton;

    void start() override;
    void update() override;
    void on_destroy() override;
    void FreshData();
    void OnBuyOil();
};

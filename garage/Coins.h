#pragma once
// A coin counter that looks at the wallet every checkTime seconds of real
// time (so also in a pause) and counts its label to a new balance over half a
// second. An unchanged balance leaves a running count alone. OnShop opens the
// coin shop window.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class TextChangeAnimation;

class Coins : public engine::Behaviour {
    ENGINE_COMPONENT(Coins)
public:
    engine::Ref<engine::Text> text;
    float checkTime = 0.5f;
    double nowTime = 0;
    int nowMoney = 0;
    // Added to the label's object the first time a count is needed.
    engine::Ref<TextChangeAnimation> textAnim;

    void OnShop();
    void Refresh();

    void start() override;
    void on_enable() override;
    void update() override;
};

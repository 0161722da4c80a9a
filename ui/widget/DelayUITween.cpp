#include "ui/widget/DelayUITween.h"

#include "ui/widget/UITween.h"

ENGINE_CLASS(DelayUITween, engine::Behaviour, "DelayUITween") {
    c.field("looptime", &DelayUITween::looptime);
    c.field("uitweenname", &DelayUITween::uitweenname);
}

void DelayUITween::start() { start_routine(DelayPlayUITween()); }

engine::Routine DelayUITween::DelayPlayUITween() {
    for (;;) {
        co_await engine::WaitForSeconds{looptime};
        // A wait of no time still gives the frame back, so the loop never spins within one frame.
        if (looptime <= 0) co_await engine::NextFrame{};
        if (!uitweenname.empty()) Orvane::Widget::UITween::ShowTween(uitweenname, true);
    }
}

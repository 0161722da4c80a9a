#pragma once
// Marks an object as a dialog a player sees open and close: the dialog is
// open while its object is active, not scaled to nothing and on the screen
// (a panel that tweens in and out counts as closed while out of sight). Each
// change is a report line,
//
//   dialog ExitGame opened at 5.10 s
//   dialog ExitGame closed at 6.02 s
//
// (looked at once a frame, so an object switched on and off again within one
// frame, as a template's copy being set up, is no dialog shown) and Top() names the dialog opened last of those still open, for the run's
// summary. `dialogName` defaults to the object's name (without "(Clone)").
//
// `backButtons` are the dialog's ways back: while it is the top dialog, the
// back key presses the first of them a player could press (a dialog without
// one is answered by its own buttons only).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class DialogReport : public engine::Behaviour {
    ENGINE_COMPONENT(DialogReport)
public:
    DialogReport() = default;

    std::string dialogName;
    std::vector<engine::Ref<engine::Button>> backButtons;

    // The name of the open dialog opened last; "" when none is open.
    static std::string Top();
    // The open dialog opened last, or none.
    static DialogReport* TopDialog();
    // Presses the first of `backButtons` a player could press; false when none could.
    bool OnBack();
    std::string DialogName() const;

    void late_update() override;
    void on_disable() override;

private:
    long opened_ = 0;  // the order in which it was opened; 0 while closed
};

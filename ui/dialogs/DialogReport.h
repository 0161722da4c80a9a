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

#include <string>

#include "engine/core/Behaviour.h"

class DialogReport : public engine::Behaviour {
    ENGINE_COMPONENT(DialogReport)
public:
    DialogReport() = default;

    std::string dialogName;

    // The name of the open dialog opened last; "" when none is open.
    static std::string Top();
    std::string DialogName() const;

    void late_update() override;
    void on_disable() override;

private:
    long opened_ = 0;  // the order in which it was opened; 0 while closed
};

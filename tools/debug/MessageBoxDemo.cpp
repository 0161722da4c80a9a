/*
 * Opens sample message boxes whose callbacks all lead to ShowMessage, which reports the choice in
 * a further tip. The callbacks capture nothing and ShowMessage is static, so they do not depend on
 * the demo object still being there.
 */
#include "tools/debug/MessageBoxDemo.h"

#include "ui/dialogs/MessageBox.h"

ENGINE_CLASS(MessageBoxDemo, engine::Behaviour, "MessageBoxDemo") {
    c.method("ShowOkTip", &MessageBoxDemo::ShowOkTip);
    c.method("ShowYesNo", &MessageBoxDemo::ShowYesNo);
    c.method("ShowOption", &MessageBoxDemo::ShowOption);
}

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", [] { ShowMessage("You click Ok"); });
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog(
        "Do you want to have a test!", "Yes", [] { ShowMessage("You click Yes"); }, "No",
        [] { ShowMessage("You click No"); });
}

void MessageBoxDemo::ShowOption() {
    // The last callback has no button label of its own; it reports that neither option was taken.
    MessageBox::ShowOptions(
        "Which one would you choose?", "Die", [] { ShowMessage("You choose Die"); }, "Live",
        [] { ShowMessage("You choose Live"); }, [] { ShowMessage("You just give up!"); });
}

// The answer's tip closes the box when it is acknowledged (a box with no callback would stay up for good).
void MessageBoxDemo::ShowMessage(const std::string& text) {
    MessageBox::ShowTip(text, "Get it", [] {
        // The box is looked up when the button is pressed, not when the tip is opened, and may be
        // gone by then.
        if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    });
}

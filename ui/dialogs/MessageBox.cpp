/*
 * Shows one shared message box and runs the callback that belongs to the clicked button. The
 * static Show functions fetch the box through Instance and hand their texts and callbacks to Show,
 * which picks a one-button or two-button layout and stores an action for each button. The
 * listeners added in awake send clicks to OnButtonClick, which compares the clicked button with
 * the four known ones. Nothing closes the box after a click, so a callback that wants it gone has
 * to do so itself.
 */
#include "ui/dialogs/MessageBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(MessageBox, engine::Behaviour, "MessageBox") {
    c.method("CloseMessageBox", &MessageBox::CloseMessageBox);
}

engine::Ref<MessageBox> MessageBox::_instance;

namespace {

engine::StaticReset reset_box([] { MessageBox::_instance = nullptr; });

void set_object_active(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->game_object()->set_active(active);
}

} // namespace

void MessageBox::awake() {
    engine::Ref<MessageBox> self(this);
    for (const engine::Ref<engine::Button>* button : {&okButton, &yesButton, &noButton, &cancelButton}) {
        if (!*button) continue;
        // Both captures are Refs, tested when the click arrives, so a listener that outlives the
        // box or the button does nothing.
        engine::Ref<engine::Button> clicked = *button;
        (*button)->on_click.add_listener([self, clicked] {
            if (self && clicked) self->OnButtonClick(clicked.get());
        });
    }
}

MessageBox* MessageBox::Instance() {
    // The stored reference is reused while it is alive. CloseMessageBox does not reset it, so this
    // relies on a Ref to a destroyed box testing false.
    if (!_instance) _instance = engine::find_object_of_type<MessageBox>();
    if (!_instance) {
        engine::Resources& resources = engine::Engine::current().resources();
        if (engine::GameObject* original = resources.load_template("MessageBox")) {
            engine::GameObject* copy = engine::instantiate(*original);
            _instance = copy->get_component<MessageBox>();
        }
        if (!_instance) engine::log_error("The template \"MessageBox\" is missing or has no MessageBox");
    }
    return _instance.get();
}

void MessageBox::ShowTip(const std::string& message, const std::string& okText, Action okCallback) {
    if (MessageBox* box = Instance()) box->Show(message, okText, std::move(okCallback), "", {}, {});
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yesText, Action yesCallback,
                                 const std::string& noText, Action noCallback) {
    if (MessageBox* box = Instance())
        box->Show(message, yesText, std::move(yesCallback), noText, std::move(noCallback), {});
}

// Option 1 takes the yes button and option 2 the no button. An empty option2Text therefore falls
// into the single-button layout of Show, and option2Callback is dropped.
void MessageBox::ShowOptions(const std::string& message, const std::string& option1Text, Action option1Callback,
                             const std::string& option2Text, Action option2Callback, Action cancelCallback) {
    if (MessageBox* box = Instance())
        box->Show(message, option1Text, std::move(option1Callback), option2Text, std::move(option2Callback),
                  std::move(cancelCallback));
}

// Swaps the two roots without going through Show, so the stored button actions stay as they were.
void MessageBox::ShowRatepanel(const std::string& rateString) {
    MessageBox* box = Instance();
    if (!box) return;
    if (box->rateText)
        box->rateText->set_text("Show your love by giving " + rateString + " 5 stars! Or tell us what do you think.");
    if (box->messageBoxRoot) box->messageBoxRoot->set_active(false);
    if (box->starRoot) box->starRoot->set_active(true);
}

void MessageBox::Show(const std::string& message, const std::string& yesText, Action yesCallback,
                      const std::string& noText, Action noCallback, Action closeCallback) {
    if (messageText) messageText->set_text(message);
    // Must be read before the move on the next line, since a moved-from std::function has no
    // specified content. Without a close callback the cancel button is hidden.
    set_object_active(cancelButton, static_cast<bool>(closeCallback));
    cancelAction = std::move(closeCallback);
    // The text of the no button decides the layout. When it is empty, yesText and yesCallback go
    // to the OK button and noCallback is ignored; otherwise OK is hidden. Actions of the unused
    // buttons are emptied so that none survive from the previous message.
    if (noText.empty()) {
        set_object_active(noButton, false);
        set_object_active(yesButton, false);
        noAction = {};
        yesAction = {};
        set_object_active(okButton, true);
        if (okButtonText) okButtonText->set_text(yesText);
        okAction = std::move(yesCallback);
    } else {
        set_object_active(noButton, true);
        if (noButtonText) noButtonText->set_text(noText);
        noAction = std::move(noCallback);
        set_object_active(yesButton, true);
        if (yesButtonText) yesButtonText->set_text(yesText);
        yesAction = std::move(yesCallback);
        set_object_active(okButton, false);
        okAction = {};
    }
    game_object()->set_active(true);
}

void MessageBox::OnButtonClick(engine::Button* button) {
    // A callback may close the box or show it again: each runs from a copy.
    const Action ok_copy = okAction, yes_copy = yesAction, no_copy = noAction, cancel_copy = cancelAction;
    // A click on yes fails the first comparison, runs yes_copy in the second and fails the other
    // two. If that callback calls Show with new actions, the remaining lines still hold the old
    // ones.
    InvokeAction(button, okButton, ok_copy);
    InvokeAction(button, yesButton, yes_copy);
    InvokeAction(button, noButton, no_copy);
    InvokeAction(button, cancelButton, cancel_copy);
}

// Returns true in every case, so the result does not tell whether a callback ran.
bool MessageBox::InvokeAction(engine::Button* clickedButton, const engine::Ref<engine::Button>& targetButton,
                              const Action& targetCallback) {
    if (clickedButton && clickedButton == targetButton.get() && targetCallback) targetCallback();
    return true;
}

void MessageBox::CloseMessageBox() {
    engine::destroy(game_object());
}

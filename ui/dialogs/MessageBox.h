#pragma once
// A simple message box with real callbacks: one OK button, yes and no, or two
// options with a cancel button, and a star-rating panel. Found in the scene or
// made from the template "MessageBox"; it stays open until a callback closes it.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class MessageBox : public engine::Behaviour {
    ENGINE_COMPONENT(MessageBox)
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    Action okAction;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    Action yesAction;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    Action noAction;
    engine::Ref<engine::Button> cancelButton;
    Action cancelAction;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::GameObject> messageBoxRoot;
    engine::Ref<engine::GameObject> starRoot;

    static engine::Ref<MessageBox> _instance;

    // The live box: the one found or made last, else the first active one in
    // the loaded scenes, else a new copy of "MessageBox" (none when it is missing).
    static MessageBox* Instance();
    static void ShowTip(const std::string& message, const std::string& okText = "OK", Action okCallback = {});
    static void ShowYesNoDialog(const std::string& message, const std::string& yesText, Action yesCallback,
                                const std::string& noText, Action noCallback);
    static void ShowOptions(const std::string& message, const std::string& option1Text, Action option1Callback,
                            const std::string& option2Text, Action option2Callback, Action cancelCallback);
    static void ShowRatepanel(const std::string& rateString);

    void Show(const std::string& message, const std::string& yesText, Action yesCallback,
              const std::string& noText, Action noCallback, Action closeCallback);
    void OnButtonClick(engine::Button* button);
    bool InvokeAction(engine::Button* clickedButton, const engine::Ref<engine::Button>& targetButton,
                      const Action& targetCallback);
    void CloseMessageBox();

    // Every button reports its clicks to OnButtonClick.
    void awake() override;
};

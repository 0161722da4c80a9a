#pragma once
// The flying gift's dialog: it offers the gift for a video (yes / no) or, as a
// tip, shows a message with OK only; the no-advert tip has its own look. It
// pauses the game while it is open (a pause lock of its own, so closing it
// never un-pauses a game that something else paused).

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class DialogPanel_FlyReward : public engine::Behaviour {
    ENGINE_COMPONENT(DialogPanel_FlyReward)
public:
    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> noImageObject;
    std::function<void()> OKFunction;
    std::function<void()> WatchAdSucceedFunction;
    std::function<void()> NoAdFunction;
    std::function<void()> NoFunction;

    // Opens 0.1 s of real time later (also while the game is paused).
    void ShowInfo(const std::string& text, std::function<void()> okFunction, bool isTip,
                  std::function<void()> watchAdSucceedFunction, std::function<void()> noAdFunction,
                  std::function<void()> noFunction);
    void Open();
    void Close();
    void OnOK();
    void OnWatchAdSucceed();
    void OnNoAD();
    void OnNo();
    void SetNoAdTip();
    void SetHaveAdTip();
    bool IsOpen() const { return open_; }

private:
    void Run(std::function<void()>& callback);
    bool open_ = false;
};

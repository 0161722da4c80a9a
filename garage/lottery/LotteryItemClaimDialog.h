#pragma once
// A claim pop-up of the lottery: the prize's icon and text, and a claim
// button that closes it and runs the action it was shown with.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

class LotteryItemClaimDialog : public engine::Behaviour {
    ENGINE_COMPONENT(LotteryItemClaimDialog)
public:
    engine::Ref<engine::Text> infoText;
    bool setNativeSize = true;
    std::vector<engine::Ref<engine::Image>> icons;
    engine::Event<> showClaimAdditionAction;
    engine::Event<> onClaimAdditionAction;
    std::function<void()> claimCallback;
    bool hasInited = false;

    void Init();
    void ShowClaimDialog(const std::shared_ptr<engine::Sprite>& icon, const std::string& info,
                         std::function<void()> callback);
    void OnClaim();
    // Shows the dialog, or runs the callback at once when there is none.
    static void ShowClaimDialog(LotteryItemClaimDialog* dialog, const std::shared_ptr<engine::Sprite>& icon,
                                const std::string& info, std::function<void()> callback);

    void start() override { Init(); }
};

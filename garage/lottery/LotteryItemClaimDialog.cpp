/*
 * Shows a won prize in a pop-up and runs a stored action when it is claimed. ShowClaimDialog
 * stores the action and opens the dialog; OnClaim closes it, fires its event and then runs the
 * action.
 */
#include "garage/lottery/LotteryItemClaimDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(LotteryItemClaimDialog, engine::Behaviour, "LotteryItemClaimDialog") {
    c.field("setNativeSize", &LotteryItemClaimDialog::setNativeSize);
    c.method("Init", &LotteryItemClaimDialog::Init);
    c.method("OnClaim", &LotteryItemClaimDialog::OnClaim);
}

void LotteryItemClaimDialog::Init() {
    if (hasInited) return;
    hasInited = true;
    game_object()->set_active(false);
}

void LotteryItemClaimDialog::ShowClaimDialog(const std::shared_ptr<engine::Sprite>& icon, const std::string& info,
                                             std::function<void()> callback) {
    claimCallback = std::move(callback);
    // Marks the dialog as set up before it is switched on, so an Init called from start()
    // afterwards does not hide it again.
    hasInited = true;
    // A missing icon or an empty text leaves what the dialog showed before.
    if (icon) {
        for (const auto& image : icons) {
            if (!image) continue;
            image->set_sprite(icon);
            if (setNativeSize) image->set_native_size();
        }
    }
    if (infoText && !info.empty()) infoText->set_text(info);
    game_object()->set_active(true);
    showClaimAdditionAction.invoke();
}

void LotteryItemClaimDialog::OnClaim() {
    game_object()->set_active(false);
    onClaimAdditionAction.invoke();
    // The action runs once, also when claimed twice.
    auto callback = std::move(claimCallback);
    // Cleared before the call, so that an action which opens this dialog again does not lose the
    // new action it stores.
    claimCallback = nullptr;
    if (callback) callback();
}

void LotteryItemClaimDialog::ShowClaimDialog(LotteryItemClaimDialog* dialog, const std::shared_ptr<engine::Sprite>& icon,
                                             const std::string& info, std::function<void()> callback) {
    if (dialog) dialog->ShowClaimDialog(icon, info, std::move(callback));
    else if (callback) callback();
}

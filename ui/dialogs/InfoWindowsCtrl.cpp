/*
 * Opens a single modal dialog and carries its answer back to the object that asked. The three Add
 * functions share one path: Open closes the dialog held in sington, copies the "Dialog" template
 * and stores the target, then the caller's method names, buttons and unlock panels are set on the
 * copy and CheckSpecialInfoType adapts it to the message. OnYes, OnNo and SuccessUnlock each send
 * a stored name to messTarget and destroy the dialog. The answered_ flag lets one answer through,
 * and DestroyInfo sets it as well, so a closing dialog ignores later clicks.
 */
#include "ui/dialogs/InfoWindowsCtrl.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/UnlockTypePanel.h"
#include "ui/images/FinalPosition.h"

ENGINE_CLASS(InfoWindowsCtrl, engine::Behaviour, "InfoWindowsCtrl") {
    c.field("messFunction", &InfoWindowsCtrl::messFunction);
    c.field("messSuccessFunction", &InfoWindowsCtrl::messSuccessFunction);
    c.field("noFunction", &InfoWindowsCtrl::noFunction);
    c.method("OnYes", &InfoWindowsCtrl::OnYes);
    c.method("OnNo", &InfoWindowsCtrl::OnNo);
    c.method("SuccessUnlock", &InfoWindowsCtrl::SuccessUnlock);
    c.method("DestroyInfo", &InfoWindowsCtrl::DestroyInfo);
    c.method("SetWatchType", &InfoWindowsCtrl::SetWatchType);
}

engine::Ref<InfoWindowsCtrl> InfoWindowsCtrl::sington;

namespace {

engine::StaticReset reset_dialog([] { InfoWindowsCtrl::sington = nullptr; });

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first. Conversion goes byte by byte, so multi-byte characters are not folded as a whole.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// Hides a button by scaling it to zero instead of deactivating it, so its object stays active
// either way.
void set_button_shown(const engine::Ref<engine::GameObject>& button, bool shown) {
    if (button) button->transform()->set_local_scale(shown ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0));
}

} // namespace

bool InfoWindowsCtrl::SpecialTypePanel::CheckMatchKeyWords(const std::string& message) const {
    // Without this test the loop below would find no missing word and the panel would match every
    // message.
    if (keyWords.empty()) return false;
    const std::string text = upper(message);
    // With the words "cash" and "buy", the notenoughMoney text matches; adding "diamond" makes it
    // fail. An empty word is found in any text, so it never blocks a match.
    for (const std::string& word : keyWords)
        if (text.find(upper(word)) == std::string::npos) return false;
    return true;
}

void InfoWindowsCtrl::ClearInfo() {
    if (sington) sington->DestroyInfo();
}

InfoWindowsCtrl* InfoWindowsCtrl::Open(engine::GameObject* target, const std::string& message) {
    // Comes before the template check, so a failed Open has still closed the earlier dialog.
    ClearInfo();
    engine::Resources& resources = engine::Engine::current().resources();
    engine::GameObject* original = resources.load_template("Dialog");
    if (!original || !original->get_component<InfoWindowsCtrl>()) {
        engine::log_error("The dialog template \"Dialog\" is missing or has no InfoWindowsCtrl");
        return nullptr;
    }
    engine::Transform* parent = FinalPosition::GetFWindow();
    engine::GameObject* copy = engine::instantiate(*original, parent);
    if (parent) {
        copy->transform()->set_as_last_sibling();
        // Above the widgets pushed since the scene was built (the map screen's questions).
        parent->set_as_last_sibling();
    }
    copy->transform()->set_local_scale(original->transform()->local_scale());
    if (auto* rect = copy->get_component<engine::RectTransform>())
        rect->set_anchored_position_3d({0, 0, 0});
    else
        copy->transform()->set_local_position({0, 0, 0});
    InfoWindowsCtrl* dialog = copy->get_component<InfoWindowsCtrl>();
    sington = dialog;
    if (dialog->info) dialog->info->set_text(message);
    // A null target is accepted here; it matters only when an answer with a non-empty name has to
    // be sent.
    dialog->messTarget = target;
    return dialog;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddInfo(engine::GameObject* target, const std::string& message,
                                          const std::string& function, bool isTip, const std::string& noFunction) {
    InfoWindowsCtrl* dialog = Open(target, message);
    if (!dialog) return nullptr;
    dialog->messFunction = function;
    dialog->messSuccessFunction = "";
    dialog->noFunction = noFunction;
    dialog->ShowButtons(isTip, !isTip);
    dialog->SetUnlockType(nullptr);
    // Comes last, so the changes chosen by the message are applied after the buttons and panels
    // are set.
    dialog->CheckSpecialInfoType(message);
    return dialog;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddUnlockInfo(engine::GameObject* target, const std::string& message,
                                                const std::string& function, const std::string& noFunction,
                                                const std::string& successFunction,
                                                const std::shared_ptr<UnLockItemData>& unlockItem) {
    InfoWindowsCtrl* dialog = Open(target, message);
    if (!dialog) return nullptr;
    dialog->messFunction = function;
    dialog->messSuccessFunction = successFunction;
    dialog->noFunction = noFunction;
    // No plain button is shown: the answer is expected from the unlock panels, which call
    // SuccessUnlock through the callback set by SetUnlockType.
    dialog->ShowButtons(false, false);
    dialog->SetUnlockType(unlockItem);
    dialog->CheckSpecialInfoType(message);
    return dialog;
}

// Sets only the success name; messFunction and noFunction keep whatever the template copy holds.
// The panels get a new success callback but no unlock item.
InfoWindowsCtrl* InfoWindowsCtrl::AddWactchInfo(engine::GameObject* target, const std::string& message,
                                                const std::string& successFunction) {
    InfoWindowsCtrl* dialog = Open(target, message);
    if (!dialog) return nullptr;
    dialog->messSuccessFunction = successFunction;
    dialog->ShowButtons(false, false);
    dialog->SetWatchType();
    dialog->CheckSpecialInfoType(message);
    return dialog;
}

void InfoWindowsCtrl::ShowButtons(bool showOk, bool showYesNo) {
    set_button_shown(ok, showOk);
    set_button_shown(yes, showYesNo);
    set_button_shown(no, showYesNo);
}

void InfoWindowsCtrl::SetUnlockType(const std::shared_ptr<UnLockItemData>& unlockItem) {
    // The callback is held by the panel and may run after this dialog is destroyed, so it captures
    // a Ref and tests it instead of using a bare this.
    engine::Ref<InfoWindowsCtrl> self(this);
    for (const auto& panel : unlockTypePanels) {
        if (!panel) continue;
        if (unlockItem)
            panel->SetUnlockType(unlockItem, [self] { if (self) self->SuccessUnlock(); }, true);
        else
            panel->SetUnlockType(false);
    }
}

void InfoWindowsCtrl::SetWatchType() {
    engine::Ref<InfoWindowsCtrl> self(this);
    for (const auto& panel : unlockTypePanels)
        if (panel) panel->SetUnlockSuccessCallback([self] { if (self) self->SuccessUnlock(); });
}

void InfoWindowsCtrl::CheckSpecialInfoType(const std::string& message) {
    std::vector<engine::Ref<engine::GameObject>> showList, hideList;
    bool hideMessage = false;
    // Every panel is tested, not just the first match, so several can apply to one message. One
    // match with hideComanageMessageText is enough to hide the text.
    for (const SpecialTypePanel& panel : specialInfoTypes) {
        const bool matched = panel.CheckMatchKeyWords(message);
        UnlockTypePanel::AddList(showList, hideList, panel.items, matched);
        if (matched) {
            hideList.insert(hideList.end(), panel.hideItems.begin(), panel.hideItems.end());
            if (panel.hideComanageMessageText) hideMessage = true;
        }
    }
    if (info) UnlockTypePanel::ToggleOjectActive(info.get(), !hideMessage);
    UnlockTypePanel::ToggleOjectActive(showList, true);
    // The hide list is applied after the show list, so an object on both gets the hide call last:
    // hideItems of a matching panel win over items shown by another.
    UnlockTypePanel::ToggleOjectActive(hideList, false);
}

void InfoWindowsCtrl::SendTargetMesshage(const std::string& name) {
    // An empty name means there is nothing to report for this answer; it returns before the target
    // test, so no error is logged even if the target is gone.
    if (name.empty()) return;
    if (!messTarget) {
        engine::log_error("The dialog answer " + name + " has no target: the object that opened it is gone", this);
        return;
    }
    messTarget->send_message(name, {}, engine::SendMessageOptions::RequireReceiver);
}

void InfoWindowsCtrl::OnYes() {
    if (answered_) return;
    // Set before the message goes out, because the receiver may run code that comes back to this
    // dialog, for example by opening another one, which calls DestroyInfo here.
    answered_ = true;
    SendTargetMesshage(messFunction);
    DestroyInfo();
}

void InfoWindowsCtrl::OnNo() {
    if (answered_) return;
    answered_ = true;
    SendTargetMesshage(noFunction);
    DestroyInfo();
}

void InfoWindowsCtrl::SuccessUnlock() {
    if (answered_) return;
    answered_ = true;
    SendTargetMesshage(messSuccessFunction);
    DestroyInfo();
}

void InfoWindowsCtrl::DestroyInfo() {
    answered_ = true;
    // Destroys this dialog's own object, not whatever sington refers to, so a new dialog opened by
    // the receiver of an answer is left alone.
    engine::destroy(game_object());
}

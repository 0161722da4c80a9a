/*
 * Opens a contact panel as a copy of a template, closes it by destroying the panel's own object,
 * and copies its text to the clipboard.
 */
#include "ui/images/FillInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Clipboard.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(FillInfo, engine::Behaviour, "FillInfo") {
    c.method("OpenInfo", &FillInfo::OpenInfo);
    c.method("ClosePanel", &FillInfo::ClosePanel);
    c.method("CopyToBoard", &FillInfo::CopyToBoard);
}

void FillInfo::OpenInfo() {
    engine::GameObject* original = engine::Engine::current().resources().load_template("InfoContact");
    if (!original) {
        engine::log_error("The template \"InfoContact\" is missing", this);
        return;
    }
    // No reference to the copy is kept, so a second call adds a second panel.
    engine::instantiate(*original);
}

void FillInfo::ClosePanel() {
    engine::destroy(game_object());
}

void FillInfo::CopyToBoard() {
    if (contactText) engine::clipboard().set_text(contactText->text());
}

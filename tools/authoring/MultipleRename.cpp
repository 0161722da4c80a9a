#include "tools/authoring/MultipleRename.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"

// Rewrites the object's name from the settings or from its mesh. In RenameObject the tail mark
// takes precedence over oldName, and a '*' anywhere in oldName replaces the whole name.
ENGINE_CLASS(MultipleRename, engine::Behaviour, "MultipleRename") {}

void MultipleRename::RenameObject() {
    std::string name = game_object()->name();
    if (addTailMark) {
        if (!name.ends_with(targetName)) game_object()->set_name(name + targetName);
        return;
    }
    if (oldName.find('*') != std::string::npos) {
        game_object()->set_name(targetName);
        return;
    }
    // An empty search text matches at every position without advancing, so the loop below would
    // never end.
    if (oldName.empty()) {
        engine::log_error("Renaming needs the text to replace", this);
        return;
    }
    std::string out;
    std::size_t from = 0;
    // The search goes on in the original name, past each match, so inserted text is not replaced
    // again: "a" to "aa" turns "aXa" into "aaXaa".
    for (std::size_t at; (at = name.find(oldName, from)) != std::string::npos; from = at + oldName.size())
        out += name.substr(from, at - from) + targetName;
    out += name.substr(from);
    game_object()->set_name(out);
}

void MultipleRename::RenameWithMeshName() {
    auto* f = game_object()->get_component<engine::MeshFilter>();
    if (!f || !f->shared_mesh()) return;
    game_object()->set_name(f->mesh()->name());
}

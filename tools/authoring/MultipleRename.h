#pragma once
// Renames its object: to a new name ("*"), by replacing a part of the name,
// by appending a tail mark once, or after its mesh.

#include <string>

#include "engine/core/Behaviour.h"

class MultipleRename : public engine::Behaviour {
    ENGINE_COMPONENT(MultipleRename)
public:
    MultipleRename() = default;

    std::string oldName = "*";
    std::string targetName;
    bool addTailMark = false;

    // An empty oldName (without addTailMark) is logged and changes nothing.
    void RenameObject();
    void RenameWithMeshName();
};

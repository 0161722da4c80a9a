#pragma once
// A row of the window registry's table: the kind's name, the template name
// under "Window/", and whether the window survives scene loads.

#include <string>

struct GameWindowInfo {
    std::string Name;
    std::string LoadPath;
    bool isDontDestory = true;

    GameWindowInfo() = default;
    GameWindowInfo(std::string name, std::string loadPath, bool dontDestroy = true)
        : Name(std::move(name)), LoadPath(std::move(loadPath)), isDontDestory(dontDestroy) {}
};

#pragma once
// The game's scenes by name with their places in the build list. Load scenes
// by name; an index here is the build list's as it stands.

#include <vector>

#include "engine/catalog/CatalogEntries.h"

class SRScenes {
public:
    SRScenes() = delete;
    using Entry = engine::catalog::SceneEntry;

    static const std::vector<Entry>& All();
    static const Entry& Splash() { return All()[0]; }
    static const Entry& Cover() { return All()[1]; }
    static const Entry& Loading() { return All()[2]; }
    static const Entry& CityScene() { return All()[3]; }
    static const Entry& ingame() { return All()[4]; }
    static const Entry& Help() { return All()[5]; }
    static const Entry& LevelSelect() { return All()[6]; }
};

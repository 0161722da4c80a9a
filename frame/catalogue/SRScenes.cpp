/*
 * Builds the scene table once; each entry's position equals its index, which the header's
 * accessors rely on.
 */
#include "frame/catalogue/SRScenes.h"

const std::vector<SRScenes::Entry>& SRScenes::All() {
    static const std::vector<Entry> all{{"Splash", 0},    {"Cover", 1}, {"Loading", 2},    {"CityScene", 3},
                                        {"ingame", 4},    {"Help", 5},  {"LevelSelect", 6}};
    return all;
}

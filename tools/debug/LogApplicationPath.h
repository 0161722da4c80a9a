#pragma once
// A debug panel for checking the application's folders: lists them with time
// stamps in a text box, copies named files from the packaged content folder
// into the promotion cache folder under their own file names (never
// overwriting, never outside it), reloads the scene and quits. Each copied
// file takes a frame of its own.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

class LogApplicationPath : public engine::Behaviour {
    ENGINE_COMPONENT(LogApplicationPath)
public:
    std::string timeFormat = "{0}";
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::InputField> infoText;
    std::vector<std::string> ItemPaths;

    // The promotion cache folder, ending in "/" ("" when the run keeps no files).
    static std::string CachesDir();
    // The packaged, read-only data folder (the game's content).
    static std::string PackagedDataDir();
    // Writes the bytes under the plain file name in the cache folder unless a
    // file is there already; the full path, or "" (logged) when the name is
    // not a plain file name of the folder or the file cannot be written.
    static std::string SaveFileToCachesDir(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

    void LogApplicationPathInfo();
    void AsppendInfo(const std::string& info);
    void TryToCacheItem();
    engine::Routine WriteItemToCache(std::vector<std::string> list);
    void OpenCacheFolder();
    void Reload();
    void Quit();

    void update() override;
};

/*
 * Reports the application's folders and copies listed content files into the promotion cache,
 * writing each step to a text box. TryToCacheItem starts a routine that handles the names one
 * after another: it checks the name, reads the file whole, and passes the bytes to
 * SaveFileToCachesDir, which checks the target name again before writing. Every report goes
 * through AsppendInfo, which adds the time since startup. A failed item is reported and the
 * routine goes on to the next.
 */
#include "tools/debug/LogApplicationPath.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/resources/ContentFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/promotion/PromotCache.h"

namespace fs = std::filesystem;

ENGINE_CLASS(LogApplicationPath, engine::Behaviour, "LogApplicationPath") {
    c.method("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo);
    c.method("TryToCacheItem", &LogApplicationPath::TryToCacheItem);
    c.method("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder);
    c.method("Reload", &LogApplicationPath::Reload);
    c.method("Quit", &LogApplicationPath::Quit);
}

namespace {
std::string Seconds() { return engine::text::fixed(engine::Time::realtime_since_startup(), 2); }

// Fills labels up to 33 characters so that the paths start in the same column; a longer label is
// left as it is.
std::string Pad(std::string label) {
    if (label.size() < 33) label.append(33 - label.size(), ' ');
    return label;
}

// A relative name of plain parts: no root, no "..".
bool StaysInside(const fs::path& name) {
    // The root parts are tested separately because on Windows "C:x" and "/x" are not absolute, yet
    // each would leave the folder it is joined to.
    if (name.empty() || name.is_absolute() || name.has_root_name() || name.has_root_directory()) return false;
    // Compares whole path parts, so "a/../b" is refused while a name like "a..b" is accepted.
    for (const auto& part : name)
        if (part == "..") return false;
    return true;
}
} // namespace

std::string LogApplicationPath::CachesDir() { return Quenvo::PromotCache::CachesDir(); }

std::string LogApplicationPath::PackagedDataDir() { return engine::ContentFolder::find(); }

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    if (CachesDir().empty() || !StaysInside(fs::path(fileName)) || !Quenvo::PromotCache::IsPlainFileName(fileName)) {
        engine::log_error("SaveFileToCachesDir " + fileName + " --> Error: not a file name inside the cache folder");
        return {};
    }
    return Quenvo::PromotCache::SaveFileToCachesDir(fileName, std::string(bytes.begin(), bytes.end()), false);
}

void LogApplicationPath::update() {
    if (timeText) timeText->set_text(engine::text::format(timeFormat, {engine::Time::realtime_since_startup()}));
}

// Without a text box the line goes to the error log, so reports are not lost in a scene that lacks
// one.
void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = info + " ->Time  " + Seconds();
    if (!infoText) {
        engine::log_error(line, this);
        return;
    }
    infoText->set_text(infoText->text() + "\n" + line);
}

void LogApplicationPath::LogApplicationPathInfo() {
    if (infoText) infoText->set_text("");
    const engine::Application& app = engine::application();
    AsppendInfo(Pad(" Caculate CachesDir:") + CachesDir());
    AsppendInfo(Pad(" dataPath:") + app.data_dir());
    AsppendInfo(Pad(" temporaryCachePath:") + app.temporary_cache_path());
    AsppendInfo(Pad(" persistentDataPath:") + app.persistent_data_path());
    AsppendInfo(Pad(" streamingAssetsPath:") + PackagedDataDir());
}

void LogApplicationPath::TryToCacheItem() { start_routine(WriteItemToCache(ItemPaths)); }

// The list is taken by value so that the routine owns its copy: it is suspended between frames,
// when a reference to the caller's list might no longer be valid. Files are stored by their last
// path part, so two items of the same name in different folders meet at one cache file, and the
// first one written stays.
engine::Routine LogApplicationPath::WriteItemToCache(std::vector<std::string> list) {
    AsppendInfo("Start ToCache Item Count:" + std::to_string(list.size()));
    const std::string packaged = PackagedDataDir();
    for (const std::string& name : list) {
        AsppendInfo("WriteItemToCache:  " + name);
        const std::string source = packaged + "/" + name;
        AsppendInfo("WriteItemToCache:  " + source);
        // Waiting after the source has been logged gives the box a chance to show the name before
        // the blocking read begins.
        co_await engine::WaitForEndOfFrame{};
        std::error_code ec;
        std::ifstream in(source, std::ios::binary);
        // An unacceptable name and a file that cannot be opened end in the same message.
        if (!StaysInside(fs::path(name)) || !in) {
            AsppendInfo("WriteItemToCache Request Error:  cannot read " + source);
        } else if (!packaged.empty() && CachesDir().find(packaged) != std::string::npos) {
            // The test is a plain text search, so a cache folder below the packaged one is skipped
            // as well. The check for an empty packaged path matters because an empty string is
            // found in any text, which would skip every file.
            AsppendInfo("WriteItemToCache:  the cache folder is the packaged folder, ignored");
        } else {
            // The extra parentheses round the first iterator keep this from being read as a
            // function declaration.
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The cache keeps its files side by side: the copy takes the file's own name.
            AsppendInfo("Write ToCache File :" + SaveFileToCachesDir(fs::path(name).filename().string(), bytes));
        }
        co_await engine::WaitForEndOfFrame{};
    }
    // This counts the names in the list, including those that were refused or could not be read.
    AsppendInfo("End ToCache Item Count:" + std::to_string(list.size()));
    co_await engine::WaitForEndOfFrame{};
}

void LogApplicationPath::OpenCacheFolder() { engine::application().open_url("file://" + CachesDir()); }

void LogApplicationPath::Reload() {
    engine::Engine& e = engine::Engine::current();
    // Loads the active scene again by its own name, and does nothing when no scene is active.
    if (engine::Scene* scene = e.scenes().active_scene()) e.scenes().load_scene(scene->name());
}

void LogApplicationPath::Quit() {
    // In the editor the request is ignored.
    if (!engine::application().is_editor) engine::application().quit();
}

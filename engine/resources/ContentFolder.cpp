#include "engine/resources/ContentFolder.h"

#include <filesystem>
#include <system_error>

// Set by the build for this file: the install layout below a prefix, and the
// prefix the build was configured for.
#ifndef BUSGAME_INSTALL_CONTENT
#define BUSGAME_INSTALL_CONTENT "share/busgame/content"
#endif
#ifndef BUSGAME_INSTALL_PREFIX
#define BUSGAME_INSTALL_PREFIX "/usr/local"
#endif

namespace engine {

namespace fs = std::filesystem;

std::string ContentFolder::executable_dir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "";
    return exe.parent_path().string();
}

std::vector<std::string> ContentFolder::candidates(const std::string& exe_dir) {
    std::vector<std::string> out;
    if (!exe_dir.empty()) {
        const fs::path dir(exe_dir);
        out.push_back((dir / "content").lexically_normal().string());
        out.push_back((dir.parent_path() / BUSGAME_INSTALL_CONTENT).lexically_normal().string());
        out.push_back((dir.parent_path() / "content").lexically_normal().string());
    }
    out.push_back((fs::path(BUSGAME_INSTALL_PREFIX) / BUSGAME_INSTALL_CONTENT).lexically_normal().string());
    return out;
}

std::string ContentFolder::find() {
    // The executable does not move while it runs: look once.
    static const std::string found = [] {
        for (const std::string& c : candidates(executable_dir())) {
            std::error_code ec;
            if (!fs::is_directory(fs::path(c) / "resources", ec)) continue;
            fs::path real = fs::canonical(c, ec);
            return ec ? c : real.string();
        }
        return std::string();
    }();
    return found;
}

} // namespace engine

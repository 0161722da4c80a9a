#include "services/promotion/PromotCache.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <fstream>

#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "services/promotion/PromotDebug.h"

namespace fs = std::filesystem;

namespace Quenvo {

std::string PromotCache::_CachesDir;
std::string PromotCache::_SelfCacheDir;

namespace {

engine::StaticReset reset_cache([] {
    PromotCache::_CachesDir.clear();
    PromotCache::_SelfCacheDir.clear();
});

// The file's last access time as a date and time text (UTC).
std::string access_time_text(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "unknown";
    std::time_t tt = st.st_atime;
    char buf[32];
    std::tm tm{};
    gmtime_r(&tt, &tm);
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace

bool PromotCache::IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

const std::string& PromotCache::CachesDir() {
    if (!_CachesDir.empty()) return _CachesDir;
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return _CachesDir;
    engine::Application& app = e->application();
    std::string temp = app.temporary_cache_path();
    if (temp.empty()) return _CachesDir;  // the run keeps no files
    std::string common;
    if (app.is_editor) {
        _SelfCacheDir = temp;
        std::string up = temp.substr(0, temp.rfind('/'));
        common = up.substr(0, up.rfind('/') + 1) + "cachePromot/";
    } else if (app.platform == "IPhonePlayer") {
        _SelfCacheDir = common = temp + "/";
    } else if (app.platform == "Android") {
        _SelfCacheDir = temp + "/";
        auto at = _SelfCacheDir.find("Android");
        common = at == std::string::npos ? _SelfCacheDir : _SelfCacheDir.substr(0, at) + "cachePromot/";
    } else {
        std::string assets = app.persistent_data_path();
        _SelfCacheDir = common = assets + "/";
    }
    std::error_code ec;
    bool usable = fs::is_directory(common, ec) || fs::create_directories(common, ec);
    if (usable) {
        fs::directory_iterator it(common, ec);
        usable = !ec;
    }
    if (!usable) {
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + common +
                              " Access Denied! --> Use Self Cache Folder:" + _SelfCacheDir);
        _CachesDir = _SelfCacheDir;
    } else {
        _CachesDir = common;
    }
    PromotDebug::PrintMessage("PromotCache.CachesDir:" + _CachesDir);
    return _CachesDir;
}

std::string PromotCache::SelfCacheDir() { return CachesDir().empty() ? "" : _SelfCacheDir; }

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, const std::string& data, bool overrideFile) {
    const std::string& dir = CachesDir();
    if (dir.empty() || !IsPlainFileName(fileName)) return "";
    std::string path = dir + fileName;
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        PromotDebug::LogError("SaveFileToCachesDir " + path + " ExceptionType std::filesystem::filesystem_error --> Error:" +
                              ec.message());
        return "";
    }
    if (fs::is_symlink(st) || (fs::exists(st) && !fs::is_regular_file(st))) {
        PromotDebug::LogError("SaveFileToCachesDir " + path +
                              " ExceptionType std::filesystem::filesystem_error --> Error:not a plain file");
        return "";
    }
    if (!overrideFile && fs::exists(st)) return path;
    // Written under a passing name and moved into place, so a reader never sees half a file.
    std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            fs::remove(part, ec);
            PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" +
                                  std::to_string(data.size()) +
                                  " ExceptionType std::ios_base::failure --> Error:the file could not be written");
            return "";
        }
    }
    fs::rename(part, path, ec);
    if (ec) {
        fs::remove(part, ec);
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                              " ExceptionType std::filesystem::filesystem_error --> Error:" + ec.message());
        return "";
    }
    return path;
}

std::string PromotCache::CheckCachesDirFileExit(const std::string& fileName, bool& result) {
    result = false;
    const std::string& dir = CachesDir();
    if (dir.empty() || !IsPlainFileName(fileName)) return "";
    std::string path = dir + fileName;
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        PromotDebug::LogError("CheckCachesDirFileExit Error:" + ec.message());
        return "";
    }
    result = fs::is_regular_file(st);
    return result ? path : "";
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) {
    bool r = false;
    CheckCachesDirFileExit(fileName, r);
    return r;
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
    bool r = false;
    return CheckCachesDirFileExit(fileName, r);
}

bool PromotCache::DeleteCacheFile(const std::string& fileName) {
    bool exists = false;
    std::string path = CheckCachesDirFileExit(fileName, exists);
    if (!exists) return false;
    std::error_code ec;
    return fs::remove(path, ec);
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    const std::string& dir = CachesDir();
    if (dir.empty()) return;
    std::vector<fs::path> videos, images;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        if (!fs::is_regular_file(it->symlink_status(sec))) continue;
        std::string name = it->path().filename().string();
        (name.rfind("4_", 0) == 0 ? videos : images).push_back(it->path());
    }
    if (ec) PromotDebug::LogError("PromotCache --> listing " + dir + " failed: " + ec.message());
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) + " maxVideoCount:" +
                              std::to_string(maxVideoCount));
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) + " maxImageCount:" +
                              std::to_string(maxImageCount));
    ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<fs::path>& files, int maxCount) {
    if (maxCount <= 0 || files.size() <= static_cast<std::size_t>(maxCount)) return;
    std::vector<std::pair<fs::file_time_type, fs::path>> timed;
    for (auto& f : files) {
        std::error_code ec;
        timed.emplace_back(fs::last_write_time(f, ec), f);
    }
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    files.clear();
    for (auto& t : timed) files.push_back(t.second);
    for (std::size_t i = files.size(); i-- > static_cast<std::size_t>(maxCount);) {
        std::error_code ec;
        PromotDebug::PrintMessage("Delete Cache File" + files[i].filename().string() + " -> " + access_time_text(files[i]));
        fs::remove(files[i], ec);  // a file another game removed first is simply gone
        files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Quenvo

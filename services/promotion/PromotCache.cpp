/*
 * Chooses one folder per run, writes downloaded bytes into it, looks files up and trims the oldest
 * ones. Each operation asks CachesDir first, then opens that folder as a Folder and works relative
 * to its descriptor, so the checks and the change act on the same folder. Saves count new files
 * per kind against the limits of the last ClaimCachesDirFiles call, and passing one starts another
 * trim. The folder paths, limits and counts are static and shared without a lock.
 */
#include "services/promotion/PromotCache.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <exception>
#include <fstream>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "services/promotion/PromotDebug.h"

namespace fs = std::filesystem;

namespace Quenvo {

std::string PromotCache::_CachesDir;
std::string PromotCache::_SelfCacheDir;
int PromotCache::_maxVideoCount = 0;
int PromotCache::_maxImageCount = 0;
int PromotCache::_videoCount = 0;
int PromotCache::_imageCount = 0;

namespace {

// Clearing the paths makes the next CachesDir call choose a folder again; with the limits back at
// 0, saves trim nothing until ClaimCachesDirFiles is called.
engine::StaticReset reset_cache([] {
    PromotCache::_CachesDir.clear();
    PromotCache::_SelfCacheDir.clear();
    PromotCache::_maxVideoCount = PromotCache::_maxImageCount = 0;
    PromotCache::_videoCount = PromotCache::_imageCount = 0;
});

// Only the very start of the name counts: "4_a" is a video, while "14_a" and "-4_a" fall under
// pictures.
bool video_file(const std::string& name) { return name.rfind("4_", 0) == 0; }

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

// The cache folder, opened without following a link in its last part: -1 (and
// errno) when it is a symbolic link, missing or no folder.
class Folder {
public:
    // The loop keeps a lone "/" as it is. When the open fails, errno is left for the caller's
    // message.
    explicit Folder(std::string dir) {
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();  // "dir/" would follow a link
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    // The descriptor stays owned by this object: don't close it or keep it past the Folder's life.
    int fd() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // The entry's own status (a link is not followed); false when it has none.
    bool stat(const std::string& name, struct stat& st) const {
        // On failure errno tells a missing entry (ENOENT) from other errors; callers rely on that.
        return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    bool is_plain_file(const std::string& name) const {
        struct stat st {};
        return stat(name, st) && S_ISREG(st.st_mode);
    }

private:
    int fd_ = -1;
};

// Call it before any other system call, which could overwrite errno.
std::string errno_text() { return std::error_code(errno, std::generic_category()).message(); }

// Used for both file names and FileUrl: a character added here is also left unescaped in
// addresses.
bool file_name_char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

} // namespace

// With "/" not among the allowed characters, a name can't reach outside the folder. The ".." test
// also refuses names such as "a..b", and "." needs its own test because it would pass the others.
bool PromotCache::IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (!file_name_char(c)) return false;
    return true;
}

// Accepts an optional "-", at least one digit, "_" and at least one more character. For "-1_x", i
// is 1 and digits stops at 2, where "_" stands with "x" behind it. "4_" fails because nothing
// follows, "_x" because it has no digit.
bool PromotCache::IsCacheFileName(const std::string& name) {
    if (!IsPlainFileName(name)) return false;
    std::size_t i = name[0] == '-' ? 1 : 0;
    std::size_t digits = i;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    return digits > i && digits + 1 < name.size() && name[digits] == '_';
}

std::string PromotCache::FileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = path.rfind('/', 0) == 0 ? "file://" : filePathHead;
    // Unsigned, so that bytes from 0x80 up give a valid index into hex.
    for (unsigned char c : path) {
        if (file_name_char(c) || c == '/' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Only a found folder is remembered. Without an engine or a temporary path the result is empty,
// and the next call tries again.
const std::string& PromotCache::CachesDir() {
    if (!_CachesDir.empty()) return _CachesDir;
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return _CachesDir;
    engine::Application& app = e->application();
    std::string temp = app.temporary_cache_path();
    if (temp.empty()) return _CachesDir;  // the run keeps no files
    std::string common;
    // Two levels up from the temporary path: "/a/b/c" gives "/a/cachePromot/".
    if (app.is_editor) {
        _SelfCacheDir = temp;
        std::string up = temp.substr(0, temp.rfind('/'));
        common = up.substr(0, up.rfind('/') + 1) + "cachePromot/";
    } else if (app.platform == "IPhonePlayer") {
        _SelfCacheDir = common = temp + "/";
    } else if (app.platform == "Android") {
        // The common folder lies beside the first "Android" in the path: "/s/Android/data/x" gives
        // "/s/cachePromot/". Without that word the game's own folder serves as both.
        _SelfCacheDir = temp + "/";
        auto at = _SelfCacheDir.find("Android");
        common = at == std::string::npos ? _SelfCacheDir : _SelfCacheDir.substr(0, at) + "cachePromot/";
    } else {
        std::string assets = app.persistent_data_path();
        _SelfCacheDir = common = assets + "/";
    }
    std::error_code ec;
    // Asked first because create_directories returns false for a folder that already exists.
    bool usable = fs::is_directory(common, ec) || fs::create_directories(common, ec);
    if (usable) {
        // A link planted in the common folder's place is not a folder of this cache.
        Folder folder(common);
        usable = folder.ok();
    }
    if (!usable) {
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + common +
                              " Access Denied! --> Use Self Cache Folder:" + _SelfCacheDir);
        // Each platform branch above has set _SelfCacheDir, so there is a path to fall back on.
        _CachesDir = _SelfCacheDir;
    } else {
        _CachesDir = common;
    }
    PromotDebug::PrintMessage("PromotCache.CachesDir:" + _CachesDir);
    return _CachesDir;
}

// CachesDir must run first, since it fills _SelfCacheDir as a side effect.
std::string PromotCache::SelfCacheDir() { return CachesDir().empty() ? "" : _SelfCacheDir; }

// Returns the full path when the file is in place and "" on failure. With overrideFile false, an
// existing file is kept, data is ignored and its path is returned.
std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, const std::string& data, bool overrideFile) {
    const std::string& dir = CachesDir();
    if (dir.empty() || !IsPlainFileName(fileName)) return "";
    std::string path = dir + fileName;
    Folder folder(dir);
    if (!folder.ok()) {
        PromotDebug::LogError("SaveFileToCachesDir " + path +
                              " ExceptionType std::filesystem::filesystem_error --> Error:the cache folder is no "
                              "plain folder: " + errno_text());
        return "";
    }
    struct stat st {};
    bool exists = folder.stat(fileName, st);
    // Only ENOENT means the name is free; after any other error it is unknown what lies there, so
    // nothing is written.
    if (!exists && errno != ENOENT) {
        PromotDebug::LogError("SaveFileToCachesDir " + path + " ExceptionType std::filesystem::filesystem_error --> Error:" +
                              errno_text());
        return "";
    }
    // Holds even with overrideFile: a link or folder under the name is not replaced.
    if (exists && !S_ISREG(st.st_mode)) {
        PromotDebug::LogError("SaveFileToCachesDir " + path +
                              " ExceptionType std::filesystem::filesystem_error --> Error:not a plain file");
        return "";
    }
    if (!overrideFile && exists) return path;
    // Written under a passing name and moved into place, so a reader never sees half a file. The
    // passing name is made new: whatever lies under it (a link planted there, a rest of an earlier
    // run) is never written through.
    const std::string part = fileName + ".part";
    auto write_error = [&](const std::string& type, const std::string& message) {
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                              " ExceptionType " + type + " --> Error:" + message);
        return std::string();
    };
    // O_EXCL makes the open fail if anything, even a link, already has the name; the EEXIST branch
    // below depends on it.
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(folder.fd(), part.c_str(), kCreate, 0644);
    if (fd < 0 && errno == EEXIST) {
        // The entry itself goes (a link is removed, not what it points at), then one new try.
        ::unlinkat(folder.fd(), part.c_str(), 0);
        fd = ::openat(folder.fd(), part.c_str(), kCreate, 0644);
    }
    if (fd < 0) return write_error("std::ios_base::failure", "the file could not be created: " + errno_text());
    std::size_t written = 0;
    // A write may take only part of the data, so it goes on from where the last one stopped, and
    // an interrupted call is repeated. Empty data skips the loop and gives an empty file.
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Closed before the test so the descriptor is released on both outcomes; a failed close counts
    // as a failed write.
    bool closed = ::close(fd) == 0;
    if (written != data.size() || !closed) {
        ::unlinkat(folder.fd(), part.c_str(), 0);
        return write_error("std::ios_base::failure", "the file could not be written");
    }
    if (::renameat(folder.fd(), part.c_str(), folder.fd(), fileName.c_str()) != 0) {
        // Taken before unlinkat, which may change errno.
        std::string message = errno_text();
        ::unlinkat(folder.fd(), part.c_str(), 0);
        return write_error("std::filesystem::filesystem_error", message);
    }
    // A new file of the cache: past the limit of its kind, the oldest go at once.
    if (!exists && IsCacheFileName(fileName)) {
        // Overwriting leaves the number of files as it was, so only new names count. With a video
        // limit of 2, the third new video raises the count to 3 and starts a trim, which then sets
        // the counts from the folder listing.
        const bool video = video_file(fileName);
        const int count = ++(video ? _videoCount : _imageCount);
        const int most = video ? _maxVideoCount : _maxImageCount;
        if (most > 0 && count > most) ClaimCachesDirFiles(_maxVideoCount, _maxImageCount);
    }
    return path;
}

std::string PromotCache::CheckCachesDirFileExit(const std::string& fileName, bool& result) {
    result = false;
    const std::string& dir = CachesDir();
    if (dir.empty() || !IsPlainFileName(fileName)) return "";
    std::string path = dir + fileName;
    Folder folder(dir);
    struct stat st {};
    if (!folder.ok() || !folder.stat(fileName, st)) {
        // A missing file or folder is an ordinary miss and isn't logged.
        if (errno != ENOENT) PromotDebug::LogError("CheckCachesDirFileExit Error:" + errno_text());
        return "";
    }
    result = S_ISREG(st.st_mode);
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

// Stricter than saving: a plain name such as "a.txt" can be saved but is refused here, as it isn't
// a cache name.
bool PromotCache::DeleteCacheFile(const std::string& fileName) {
    const std::string& dir = CachesDir();
    if (dir.empty() || !IsCacheFileName(fileName)) return false;
    Folder folder(dir);
    return folder.ok() && folder.is_plain_file(fileName) && ::unlinkat(folder.fd(), fileName.c_str(), 0) == 0;
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    // Stored before the folder is opened, so later saves use the new limits even if this trim
    // can't run.
    _maxVideoCount = maxVideoCount;
    _maxImageCount = maxImageCount;
    const std::string& dir = CachesDir();
    if (dir.empty()) return;
    std::vector<fs::path> videos, images;
    Folder folder(dir);
    if (!folder.ok()) {
        // A link in the folder's place: nothing is listed or deleted through it.
        PromotDebug::LogError("PromotCache --> " + dir + " is no plain folder, nothing trimmed: " + errno_text());
        return;
    }
    // closedir also closes the descriptor it was given, so the listing gets a duplicate and folder
    // keeps its own for the checks in the loop.
    int listing = ::dup(folder.fd());
    DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!d) {
        if (listing >= 0) ::close(listing);
        PromotDebug::LogError("PromotCache --> listing " + dir + " failed: " + errno_text());
        return;
    }
    const fs::path base(dir);
    while (dirent* entry = ::readdir(d)) {
        std::string name = entry->d_name;
        // Only files under the cache's own names; whatever else shares the folder stays.
        if (!IsCacheFileName(name) || !folder.is_plain_file(name)) continue;
        (video_file(name) ? videos : images).push_back(base / name);
    }
    ::closedir(d);
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) + " maxVideoCount:" +
                              std::to_string(maxVideoCount));
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) + " maxImageCount:" +
                              std::to_string(maxImageCount));
    ClampFileCount(images, maxImageCount);
    // ClampFileCount shortens the lists in place, so their sizes replace the counts kept by saves.
    _videoCount = static_cast<int>(videos.size());
    _imageCount = static_cast<int>(images.size());
}

// A limit of 0 or less means no limit. Otherwise the list is put in order from newest to oldest
// write time and cut to maxCount.
void PromotCache::ClampFileCount(std::vector<fs::path>& files, int maxCount) {
    if (maxCount <= 0 || files.size() <= static_cast<std::size_t>(maxCount)) return;
    std::vector<std::pair<fs::file_time_type, fs::path>> timed;
    for (auto& f : files) {
        std::error_code ec;
        // With ec a failed read doesn't throw but gives the smallest time, which puts that file
        // among the first to go.
        timed.emplace_back(fs::last_write_time(f, ec), f);
    }
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    files.clear();
    for (auto& t : timed) files.push_back(t.second);
    // Runs from the back so that erasing doesn't shift entries still to come: with 5 files and a
    // limit of 3, it removes index 4, then 3, and stops.
    for (std::size_t i = files.size(); i-- > static_cast<std::size_t>(maxCount);) {
        const std::string name = files[i].filename().string();
        PromotDebug::PrintMessage("Delete Cache File" + name + " -> " + access_time_text(files[i]));
        // Removed from its own folder's entry: never through a link, and only a plain file under a
        // cache name. A file another game removed first is simply gone.
        Folder folder(files[i].parent_path().string());
        if (folder.ok() && IsCacheFileName(name) && folder.is_plain_file(name))
            ::unlinkat(folder.fd(), name.c_str(), 0);
        files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Quenvo

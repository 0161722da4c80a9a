#pragma once
// The file cache of the cross-promotion library: pictures and videos of the
// promoted games, kept across runs. The folder is chosen once per run from the
// engine's paths and platform; all files lie directly in it, named by
// PromotResponseBodyResourceInfo::GetCacheFileName. Names are made of
// A-Z, a-z, 0-9, ".", "_" and "-" only (no ".."); any other is refused. The
// folder is opened without following a link in its place, files are created
// new (never through a link under their name), and trimming deletes only plain
// files under the cache's own names (type number, "_", the rest).

#include <filesystem>
#include <string>
#include <vector>

namespace Quenvo {

class PromotCache {
public:
    static constexpr const char* filePathHead = "file:///";
    static std::string _CachesDir;
    static std::string _SelfCacheDir;
    // The limits the cache is kept within while the game runs (from the last
    // trim; 0 is none) and the files of each kind it holds.
    static int _maxVideoCount, _maxImageCount;
    static int _videoCount, _imageCount;

    // The folder, ending in "/"; "" when the run keeps no files.
    static const std::string& CachesDir();
    static std::string SelfCacheDir();
    static std::string GetCacheFullPath(const std::string& fileName) { return CachesDir() + fileName; }

    static std::string SaveFileToCachesDir(const std::string& fileName, const std::string& data, bool overrideFile);
    static bool CheckCachesDirFileExit(const std::string& fileName);
    static std::string CheckCachesDirFileExit(const std::string& fileName, bool& result);
    static std::string CheckCachesDirFileExitPath(const std::string& fileName);
    // Removes a file of the cache (one whose bytes turned out to be damaged).
    static bool DeleteCacheFile(const std::string& fileName);

    // Deletes the oldest files past each kind's limit (videos, the type 4, and
    // pictures) and keeps the limits: a new file saved past one trims again.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    static void ClampFileCount(std::vector<std::filesystem::path>& fileInfos, int maxCount);

    // A plain file name of the cache folder: not empty, at most 255 of
    // A-Z a-z 0-9 . _ -, no "..".
    static bool IsPlainFileName(const std::string& fileName);
    // A name the cache writes: a plain file name of a type number, "_" and more.
    static bool IsCacheFileName(const std::string& fileName);
    // The address the web client reads a cache file by ("file://" and the
    // path, with anything but A-Z a-z 0-9 . _ - / ~ written as %XX).
    static std::string FileUrl(const std::string& path);
};

} // namespace Quenvo

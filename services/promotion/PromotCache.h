#pragma once
// The file cache of the cross-promotion library: pictures and videos of the
// promoted games, kept across runs. The folder is chosen once per run from the
// engine's paths and platform; all files lie directly in it, named by
// PromotResponseBodyResourceInfo::GetCacheFileName. Names that would reach
// outside the folder (path parts, "..", control characters) are refused, and
// an entry that is a symbolic link is never written through.

#include <filesystem>
#include <string>
#include <vector>

namespace Quenvo {

class PromotCache {
public:
    static constexpr const char* filePathHead = "file:///";
    static std::string _CachesDir;
    static std::string _SelfCacheDir;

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

    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    static void ClampFileCount(std::vector<std::filesystem::path>& fileInfos, int maxCount);

    // A plain file name of the cache folder: not empty, no path parts, no "..",
    // no control characters.
    static bool IsPlainFileName(const std::string& fileName);
};

} // namespace Quenvo

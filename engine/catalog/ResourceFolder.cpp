/*
 * Turns a folder's kind and name pairs into entries with full paths, then serves them as direct,
 * recursive or by-kind lists. The by-kind lists are fresh copies, while the recursive one is
 * cached. Sub-folders are held by plain pointer and not owned, so they must still exist when the
 * recursive list is first built.
 */
#include "engine/catalog/ResourceFolder.h"

namespace engine::catalog {

ResourceFolder::ResourceFolder(std::string name, std::string path,
                               std::initializer_list<std::pair<ResourceKind, const char*>> entries,
                               std::vector<const ResourceFolder*> subfolders)
    : name_(std::move(name)), path_(std::move(path)), subfolders_(std::move(subfolders)) {
    contents_.reserve(entries.size());
    // In folder "ui" the name "icon" becomes "ui/icon"; in the root it stays "icon", with no
    // leading slash.
    for (const auto& [kind, entry] : entries)
        contents_.emplace_back(kind, entry, path_.empty() ? std::string(entry) : path_ + "/" + entry);
}

const std::vector<ResourceEntry>& ResourceFolder::GetContentsRecursive() const {
    // The flag is set only after all sub-folders have answered, so a folder must not contain
    // itself, even indirectly, or the recursion would not end.
    if (!recursive_built_) {
        recursive_ = contents_;
        for (const ResourceFolder* sub : subfolders_) {
            const auto& more = sub->GetContentsRecursive();
            recursive_.insert(recursive_.end(), more.begin(), more.end());
        }
        recursive_built_ = true;
    }
    return recursive_;
}

std::vector<ResourceEntry> ResourceFolder::of_kind(const std::vector<ResourceEntry>& list, ResourceKind kind) {
    std::vector<ResourceEntry> out;
    for (const ResourceEntry& e : list)
        if (e.kind() == kind) out.push_back(e);
    return out;
}

std::vector<ResourceEntry> ResourceFolder::GetContents(ResourceKind kind) const { return of_kind(contents_, kind); }

std::vector<ResourceEntry> ResourceFolder::GetContentsRecursive(ResourceKind kind) const {
    return of_kind(GetContentsRecursive(), kind);
}

void ResourceFolder::UnloadAll() const {
    for (const ResourceEntry& e : contents_) e.unload();
}

void ResourceFolder::UnloadAllRecursive() const {
    for (const ResourceEntry& e : GetContentsRecursive()) e.unload();
}

} // namespace engine::catalog

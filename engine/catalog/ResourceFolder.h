#pragma once
// A folder of the resource catalogue: its own entries in a fixed order, its
// sub-folders, and the lists game code asks for. The recursive list (own
// entries, then each sub-folder's recursive list in order) is built on the
// first request and kept.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/catalog/ResourceEntry.h"

namespace engine::catalog {

class ResourceFolder {
public:
    // `path` is the folder's path below the resources root ("" for the root);
    // each entry is a kind and a name, its path made from the folder's.
    ResourceFolder(std::string name, std::string path,
                   std::initializer_list<std::pair<ResourceKind, const char*>> entries,
                   std::vector<const ResourceFolder*> subfolders = {});

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::vector<const ResourceFolder*>& subfolders() const { return subfolders_; }

    const std::vector<ResourceEntry>& GetContents() const { return contents_; }
    const std::vector<ResourceEntry>& GetContentsRecursive() const;
    std::vector<ResourceEntry> GetContents(ResourceKind kind) const;
    std::vector<ResourceEntry> GetContentsRecursive(ResourceKind kind) const;
    void UnloadAll() const;
    void UnloadAllRecursive() const;

    const ResourceEntry& at(std::size_t index) const { return contents_.at(index); }

private:
    static std::vector<ResourceEntry> of_kind(const std::vector<ResourceEntry>& list, ResourceKind kind);

    std::string name_;
    std::string path_;
    std::vector<ResourceEntry> contents_;
    std::vector<const ResourceFolder*> subfolders_;
    mutable std::vector<ResourceEntry> recursive_;
    mutable bool recursive_built_ = false;
};

} // namespace engine::catalog

#pragma once
// One asset of the resource catalogue: its kind, its name (the file name
// without extension) and its path below the resources root (folders joined by
// "/", no extension). It tells whether the engine holds the asset in memory
// and can unload it.

#include <string>

namespace engine::catalog {

enum class ResourceKind { ObjectTemplate, Texture, AudioClip, Material, Text, PhysicMaterial, Shader, Font };

class ResourceEntry {
public:
    ResourceEntry(ResourceKind kind, std::string name, std::string path)
        : kind_(kind), name_(std::move(name)), path_(std::move(path)) {}

    ResourceKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    bool is_loaded() const;
    void unload() const;

private:
    ResourceKind kind_;
    std::string name_;
    std::string path_;
};

} // namespace engine::catalog

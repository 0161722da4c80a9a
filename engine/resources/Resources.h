#pragma once
// Resources by path, as the game loads them: object templates (assembled by
// registered builder code the first time they are loaded, then copied by
// instantiate), text assets read from the content folder's "resources/"
// sub-folder, and named assets (sprites, fonts, clips, data assets) registered
// by the content code. Paths match exactly, case included; a missing path
// answers none and is never an error by itself.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Engine;
class GameObject;

class Resources {
public:
    // Fills the template's root object (named after the last part of the path).
    using TemplateBuilder = std::function<void(GameObject& root)>;

    Resources(Engine& engine, std::string content_dir);

    // --- registration (content code)
    void register_template(std::string path, TemplateBuilder builder);
    void register_asset(std::string path, std::shared_ptr<Asset> asset);
    void register_text(std::string path, std::string text);
    bool has_template(std::string_view path) const;
    // A step run on every template right after its builder (the game's one
    // look for its controls, whoever registered the template).
    void set_template_finish(TemplateBuilder finish) { template_finish_ = std::move(finish); }

    // --- loading
    // The template object (built on first use; never runs, never found by searches).
    GameObject* load_template(std::string_view path);
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load_asset(path));
    }
    std::shared_ptr<Asset> load_asset(std::string_view path);
    std::shared_ptr<TextAsset> load_text(std::string_view path);
    // Paths of every registered resource under a folder ("" for all).
    std::vector<std::string> paths_under(std::string_view folder) const;
    const std::string& content_dir() const { return content_dir_; }
    // Drops built templates and cached texts (the next load rebuilds them).
    void unload_unused();
    // Whether the resource at the path is in memory: a template built, a text
    // read, or a named asset registered.
    bool is_loaded(std::string_view path) const;
    // Drops the path's built template or cached text (the next load makes it
    // again); named assets stay, as the content registered them.
    void unload(std::string_view path);

    // Builds a fresh copy of a template in the current scene: instantiate(load_template(path)).
    GameObject* instantiate(std::string_view path);

private:
    Engine& engine_;
    std::string content_dir_;
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
    TemplateBuilder template_finish_;
    std::map<std::string, GameObject*, std::less<>> built_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<TextAsset>, std::less<>> texts_;
};

} // namespace engine

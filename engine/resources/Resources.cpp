/*
 * Answers paths from four maps: builders, the templates built from them, registered assets, and
 * texts. A template is built on first load and then kept for instantiate to copy; load_asset tries
 * registered assets first and falls back to load_text, which reads and caches a content file.
 * Unloading drops built templates and texts, while builders and assets stay registered.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Resources::Resources(Engine& engine, std::string content_dir) : engine_(engine), content_dir_(std::move(content_dir)) {}

void Resources::register_template(std::string path, TemplateBuilder builder) {
    // Forgetting the built template makes the next load run the new builder.
    built_.erase(path);
    builders_[std::move(path)] = std::move(builder);
}

void Resources::register_asset(std::string path, std::shared_ptr<Asset> asset) { assets_[std::move(path)] = std::move(asset); }

void Resources::register_text(std::string path, std::string text) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    texts_[std::move(path)] = std::make_shared<TextAsset>(std::move(name), std::move(text));
}

bool Resources::has_template(std::string_view path) const { return builders_.find(path) != builders_.end(); }

GameObject* Resources::load_template(std::string_view path) {
    if (auto it = built_.find(path); it != built_.end() && it->second && it->second->alive()) return it->second;
    auto b = builders_.find(path);
    if (b == builders_.end()) return nullptr;
    std::string name(path.substr(path.find_last_of('/') + 1));
    // The target without a scene stays in force through the builder and the finishing step, so it
    // covers what both create.
    engine_.push_creation_target({nullptr, true});
    GameObject* root = engine_.create_object(name);
    b->second(*root);
    if (template_finish_) template_finish_(*root);
    engine_.pop_creation_target();
    // Recorded only now, so a builder must not load its own path: it would start over without end.
    built_[std::string(path)] = root;
    return root;
}

std::shared_ptr<Asset> Resources::load_asset(std::string_view path) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second;
    return load_text(path);
}

std::shared_ptr<TextAsset> Resources::load_text(std::string_view path) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    // Any ".." is refused, even inside a name such as "a..b".
    if (content_dir_.empty() || path.find("..") != std::string_view::npos) return nullptr;
    static const char* const extensions[] = {"", ".json", ".txt", ".bytes", ".csv"};
    // The bare path is tried first, so a file "level" wins over "level.json".
    for (const char* ext : extensions) {
        std::ifstream in(content_dir_ + "/resources/" + std::string(path) + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream buf;
        buf << in.rdbuf();
        std::string name(path.substr(path.find_last_of('/') + 1));
        auto asset = std::make_shared<TextAsset>(std::move(name), buf.str());
        // Cached under the path as asked, without the extension found; a miss is not cached, so a
        // later call looks again.
        texts_[std::string(path)] = asset;
        return asset;
    }
    return nullptr;
}

std::vector<std::string> Resources::paths_under(std::string_view folder) const {
    std::vector<std::string> out;
    // The added slash keeps "ui" from matching "uikit/button".
    auto under = [&](const std::string& p) { return folder.empty() || p.rfind(std::string(folder) + "/", 0) == 0; };
    for (const auto& [p, b] : builders_)
        if (under(p)) out.push_back(p);
    for (const auto& [p, a] : assets_)
        if (under(p)) out.push_back(p);
    return out;
}

void Resources::unload_unused() {
    for (auto& [p, go] : built_)
        if (go && go->alive()) engine_.destroy_immediate(go);
    built_.clear();
    texts_.clear();
}

bool Resources::is_loaded(std::string_view path) const {
    if (auto it = built_.find(path); it != built_.end() && it->second && it->second->alive()) return true;
    return texts_.find(path) != texts_.end() || assets_.find(path) != assets_.end();
}

void Resources::unload(std::string_view path) {
    if (auto it = built_.find(path); it != built_.end()) {
        if (it->second && it->second->alive()) engine_.destroy_immediate(it->second);
        built_.erase(it);
    }
    if (auto it = texts_.find(path); it != texts_.end()) texts_.erase(it);
}

GameObject* Resources::instantiate(std::string_view path) {
    GameObject* t = load_template(path);
    // load_template is silent about a missing path, so the error is logged here.
    if (!t) {
        log_error("No object template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return engine_.instantiate(*t);
}

} // namespace engine

/*
 * Moves a level layout between three forms: a JSON text, the flat nodeList and live objects.
 * ParseData turns the text into records, for ReadData to put into an existing builder or
 * CreateFromData into a new one. LoadAsset then walks nodeList and creates the objects, using each
 * record's depth to find its parent. GetNowData goes the other way, collecting the child objects
 * into a tree and flattening it. Both directions depend on parents standing before their children
 * in the list.
 */
#include "missions/nodes/EasyTemplateNode.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

ENGINE_CLASS(EasyTemplateNode, engine::Behaviour, "EasyTemplateNode") {
    c.field("assetName", &EasyTemplateNode::assetName);
    c.field("tag1", &EasyTemplateNode::tag1);
    c.field("tag2", &EasyTemplateNode::tag2);
    c.field("tag3", &EasyTemplateNode::tag3);
    c.field("CreatBySelf", &EasyTemplateNode::CreatBySelf);
    c.field("AutoCreat", &EasyTemplateNode::AutoCreat);
    c.method("LoadAsset", &EasyTemplateNode::LoadAsset);
    c.method("CleanNodes", &EasyTemplateNode::CleanNodes);
    c.method("GetNowData", &EasyTemplateNode::GetNowData);
    c.method("FreashAssetName", &EasyTemplateNode::FreashAssetName);
}

engine::Ref<engine::GameObject> EasyTemplateNode::assetTargetPivot;

namespace {
// Registers a reset that empties the shared pivot reference; LoadAsset creates a new pivot when it
// finds none.
engine::StaticReset reset_pivot([] { EasyTemplateNode::assetTargetPivot.reset(); });
} // namespace

void EasyTemplateNode::start() {
    if (AutoCreat) LoadAsset();
}

// --- building ----------------------------------------------------------------------

void EasyTemplateNode::LoadAsset() {
    // Removes the nodes of an earlier build first, so that loading twice does not duplicate them.
    CleanNodes();
    // parents[d] is the object under which a record of depth d goes, and slot 0 is this builder.
    // For depths 0, 1, 1, 0 the first and last records go under the builder and the middle two
    // under the first.
    std::vector<engine::Ref<engine::GameObject>> parents{engine::Ref<engine::GameObject>(game_object())};
    for (const EasyTemplateNodeData& record : nodeList) {
        engine::GameObject* original = record.template_.get();
        if (!original) {
            engine::log_error("Template :" + record.name + " is null", game_object());
            continue;
        }
        const std::int32_t d = record.depth;
        // A negative depth, or one deeper than the nodes built so far, gives no parent. A list
        // that starts with depth 1 has its first record skipped, since only slot 0 is filled.
        engine::GameObject* parent =
            d >= 0 && static_cast<std::size_t>(d) < parents.size() ? parents[static_cast<std::size_t>(d)].get() : nullptr;
        if (!parent) {
            engine::log_error("Template :" + record.name + " has no parent node at depth " + std::to_string(d) +
                                  ", skipped",
                              game_object());
            continue;
        }
        // One helper object serves all builders. Placed under the parent with the record's local
        // pose, it yields the position and rotation that instantiate takes.
        if (!assetTargetPivot) assetTargetPivot = engine::GameObject::create("EasyTemplateNode_LoadAssetPivot");
        engine::Transform* pivot = assetTargetPivot->transform();
        pivot->set_parent(parent->transform(), false);
        pivot->set_local_position(record.position);
        pivot->set_local_euler_angles(record.angle);
        pivot->set_local_scale(record.scale);

        engine::Ref<engine::GameObject> node(engine::instantiate(*original, pivot->position(), pivot->rotation()));
        // Such a node never enters parents, so no later record is attached to it.
        if (!node) continue;  // destroyed itself when it woke
        node->transform()->set_parent(parent->transform(), true);
        // Instantiate receives no scale, so the record's scale is copied over from the pivot once
        // the node has its parent.
        node->transform()->set_local_scale(pivot->local_scale());
        node->set_name(record.name);
        // The settings arrive after the node has woken, so its waking code cannot see them yet. A
        // record without extra data still leads to a SetExData call, with an empty list, so
        // overrides run either way.
        if (auto* ex = node->get_component<EasyTemplateExData>())
            ex->SetExData(record.exData ? *record.exData : std::vector<EasyTemplatesStringData>{});

        // The new node becomes the parent for the next depth, replacing the previous node there.
        // As d is below the size, next is at most the size and push_back lands exactly in that
        // slot.
        const std::size_t next = static_cast<std::size_t>(d) + 1;
        if (next < parents.size()) parents[next] = node;
        else parents.push_back(node);
    }
    // Takes the pivot out of the last parent, so that it does not stay among the built nodes or
    // get destroyed along with them.
    if (assetTargetPivot) assetTargetPivot->transform()->set_parent(nullptr, true);
}

void EasyTemplateNode::CleanNodes() {
    // Walks a separate list, so destroying a child cannot disturb the loop. Children without an
    // EasyTemplateNode component are kept.
    std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children)
        if (child->game_object()->get_component<EasyTemplateNode>()) engine::destroy(child->game_object());
}

// --- baking ------------------------------------------------------------------------

EasyTemplateNodeDataTree EasyTemplateNode::TreeRecordOf(engine::Transform& object, const EasyTemplateNode& node) {
    EasyTemplateNodeDataTree record;
    // The record takes the stored assetName, not the object's present name.
    record.name = node.assetName;
    record.position = object.local_position();
    record.angle = object.local_euler_angles();
    record.scale = object.local_scale();
    // Settings are baked afresh here. An object without the component leaves exData unset, which
    // differs from an empty list.
    if (auto* ex = object.game_object()->get_component<EasyTemplateExData>()) {
        ex->GetExData();
        record.exData = ex->dataList;
    }
    // A node with CreatBySelf set is recorded without its children.
    if (!node.CreatBySelf) ReadFromTransfrom(object, record);
    return record;
}

// Calls TreeRecordOf for each marked child, which calls back here for the level below. A child
// without the component is left out together with everything under it.
void EasyTemplateNode::ReadFromTransfrom(engine::Transform& object, EasyTemplateNodeDataTree& data) {
    std::vector<engine::Transform*> children = object.children();
    for (engine::Transform* child : children)
        if (auto* node = child->game_object()->get_component<EasyTemplateNode>())
            data.list.push_back(TreeRecordOf(*child, *node));
}

// Flattens the tree with each node directly ahead of its own children: A holding B, followed by C,
// becomes A at 0, B at 1, C at 0. LoadAsset needs this order, so the record must be pushed before
// the recursive call.
void EasyTemplateNode::TreeDataToUseData(const std::vector<EasyTemplateNodeDataTree>& list, std::int32_t depth) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const EasyTemplateNodeDataTree& tree = list[i];
        EasyTemplateNodeData record;
        record.name = tree.name;
        record.position = tree.position;
        record.angle = tree.angle;
        record.scale = tree.scale;
        record.depth = depth;
        record.template_ = tree.template_;
        record.exData = tree.exData;
        record.isFirsrOfChild = i == 0;
        nodeList.push_back(std::move(record));
        TreeDataToUseData(tree.list, depth + 1);
    }
}

void EasyTemplateNode::GetNowData() {
    EasyTemplateNodeDataTree top;
    // The builder itself gets no record; top only holds its children, which therefore start at
    // depth 0.
    ReadFromTransfrom(*transform(), top);
    // TreeDataToUseData only appends, so the old records have to go first.
    nodeList = {};
    TreeDataToUseData(top.list, 0);
}

// Baking writes assetName, so after renaming an object this has to run before GetNowData for the
// new name to be recorded.
void EasyTemplateNode::FreashAssetName() { assetName = game_object()->name(); }

// --- level template files ------------------------------------------------------------

namespace {

using Json = nlohmann::ordered_json;

bool ReadVector(const Json& record, const char* key, engine::Vector3& out, std::string& problem) {
    auto it = record.find(key);
    // A missing or null key is accepted and leaves the record's default in place; only a value of
    // the wrong shape is an error.
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        problem = std::string("\"") + key + "\" is not three numbers";
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

bool ReadText(const Json& object, const char* key, std::string& out, std::string& problem) {
    auto it = object.find(key);
    // As with vectors, a missing or null text keeps the value already in out.
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) {
        problem = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadExData(const Json& record, std::optional<std::vector<EasyTemplatesStringData>>& out, std::string& problem) {
    auto it = record.find("exData");
    // Leaves the optional unset, whereas an empty list in the file gives a present but empty one.
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_array()) {
        problem = "\"exData\" is not a list";
        return false;
    }
    std::vector<EasyTemplatesStringData> entries;
    for (const Json& item : *it) {
        EasyTemplatesStringData entry;
        if (!item.is_object() || !ReadText(item, "Name", entry.Name, problem) ||
            !ReadText(item, "type", entry.type, problem) || !ReadText(item, "value", entry.value, problem)) {
            // ReadText has already named the faulty key if it failed; the text is still empty only
            // when the item was no object. This relies on the caller passing an empty problem.
            if (problem.empty()) problem = "an \"exData\" entry is not an object";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    // Stored only after all entries were read, so one bad entry rejects the whole record instead
    // of leaving half its settings.
    out = std::move(entries);
    return true;
}

bool ReadRecord(const Json& item, EasyTemplateNodeData& record, std::string& templatePath, std::string& problem) {
    if (!item.is_object()) {
        problem = "not an object";
        return false;
    }
    auto depth = item.find("depth");
    // The depth is the one required key, as it decides the parent. A number written as 1.0 is
    // refused too, because the JSON library treats it as a float.
    if (depth == item.end() || !depth->is_number_integer()) {
        problem = "\"depth\" is not a whole number";
        return false;
    }
    record.depth = depth->get<std::int32_t>();
    // The chain stops at the first failure, so problem describes just that one.
    if (!ReadText(item, "name", record.name, problem) || !ReadText(item, "template", templatePath, problem) ||
        !ReadVector(item, "position", record.position, problem) || !ReadVector(item, "angle", record.angle, problem) ||
        !ReadVector(item, "scale", record.scale, problem) || !ReadExData(item, record.exData, problem))
        return false;
    // An absent or non-boolean flag is ignored and does not reject the record.
    if (auto first = item.find("isFirsrOfChild"); first != item.end() && first->is_boolean())
        record.isFirsrOfChild = first->get<bool>();
    return true;
}

} // namespace

bool EasyTemplateNode::ParseData(std::string_view text, std::string_view source,
                                 std::vector<EasyTemplateNodeData>& list, bool& autoCreat) {
    const std::string where = "Level template \"" + std::string(source) + "\"";
    // With exceptions switched off, malformed text gives a discarded value, which is tested next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log_error(where + " is not a JSON object");
        return false;
    }
    auto nodes = root.find("nodeList");
    if (nodes == root.end() || !nodes->is_array()) {
        engine::log_error(where + " has no \"nodeList\" list");
        return false;
    }
    // The outputs are first touched here, after the checks on the whole text, so a false return
    // leaves both as the caller had them.
    autoCreat = false;
    if (auto it = root.find("AutoCreat"); it != root.end() && it->is_boolean()) autoCreat = it->get<bool>();

    engine::Resources& resources = engine::Engine::current().resources();
    list.clear();
    std::size_t index = 0;
    for (const Json& item : *nodes) {
        EasyTemplateNodeData record;
        std::string templatePath, problem;
        if (!ReadRecord(item, record, templatePath, problem)) {
            // A bad record is skipped and the rest still load, so a true result does not mean that
            // all records were read. The index counts positions in the file, including skipped
            // ones, to make the message easy to trace.
            engine::log_error(where + ": node record " + std::to_string(index) + " skipped: " + problem);
            ++index;
            continue;
        }
        if (!templatePath.empty()) {
            record.template_ = resources.load_template(templatePath);
            // The record stays in the list without a template; LoadAsset logs it again and passes
            // over it.
            if (!record.template_)
                engine::log_error(where + ": no node template \"" + templatePath + "\" for " + record.name);
        }
        list.push_back(std::move(record));
        ++index;
    }
    return true;
}

bool EasyTemplateNode::ReadData(std::string_view text, std::string_view source) {
    // Parsing into locals keeps the present nodeList and AutoCreat when the text is refused.
    // Nothing is built here: objects already in the scene stay until LoadAsset runs.
    std::vector<EasyTemplateNodeData> list;
    bool autoCreat = false;
    if (!ParseData(text, source, list, autoCreat)) return false;
    AutoCreat = autoCreat;
    nodeList = std::move(list);
    return true;
}

EasyTemplateNode* EasyTemplateNode::CreateFromData(std::string_view path) {
    auto text = engine::Engine::current().resources().load_text(path);
    if (!text) {
        engine::log_error("No level template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::vector<EasyTemplateNodeData> list;
    bool autoCreat = false;
    // The root object is created only after this succeeds, so a bad file leaves no empty object
    // behind.
    if (!ParseData(text->text(), path, list, autoCreat)) return nullptr;
    // Keeps the part after the last slash: "levels/city/03" gives "03". Without a slash, npos + 1
    // wraps to 0 and the whole path is used.
    std::string name(path.substr(path.find_last_of('/') + 1));
    engine::GameObject* root = engine::GameObject::create(name);
    auto* builder = root->add_component<EasyTemplateNode>();
    builder->AutoCreat = autoCreat;
    // The builder is returned with its records but no nodes; they appear when start runs with
    // AutoCreat set or the caller uses LoadAsset.
    builder->nodeList = std::move(list);
    return builder;
}

/*
 * Builds level hierarchies from flat lists of node records and checks the result, then goes the
 * other way and bakes a hierarchy back into records. A record carries a name, depth, pose,
 * template and optional extra data; LoadAsset turns the list into nested objects, with depth alone
 * deciding the parent. Lists come from the tests directly or from JSON text through
 * CreateFromData, whose builder creates its nodes once it starts. Timing matters throughout: awake
 * runs while LoadAsset works, start runs in the following step, and extra data is written between
 * the two.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/MissionNode.h"
#include "support/EngineTest.h"

namespace {

// A node that notes the setting it sees when it wakes and when it starts.
class Marker : public MissionNode {
    ENGINE_COMPONENT(Marker)
public:
    std::int32_t level = 0;
    // The value -1 means the hook has not run yet, which no level used here can be mistaken for.
    int levelAtAwake = -1;
    int levelAtStart = -1;
    void awake() override { levelAtAwake = level; }
    void start() override {
        levelAtStart = level;
        // The base start still has to run, since overriding it would otherwise skip the mission
        // node's own initialisation.
        MissionNode::start();
    }
};

} // namespace

// Registering the field by name is what lets an extra-data entry called "level" be written into
// it.
ENGINE_CLASS(Marker, MissionNode, "Marker") { c.field("level", &Marker::level); }

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Transform;
using engine::Vector3;

constexpr const char* kMarker = "Node/Marker";
constexpr const char* kPlain = "Node/Plain";

class TemplateBuilderTest : public testing_support::EngineTest {
protected:
    // Registers two templates: one with a mission node and a child of its own, one with nothing
    // but the node component. Level 3 differs from both the field's default of 0 and the values
    // the records supply, so the tests can tell where a value came from.
    TemplateBuilderTest() {
        auto& res = engine().resources();
        res.register_template(kMarker, [](GameObject& root) {
            root.add_component<EasyTemplateNode>()->assetName = "Marker";
            root.add_component<Marker>()->level = 3;
            GameObject::create("Arrow", root.transform());  // a part of the template itself
        });
        res.register_template(kPlain, [](GameObject& root) { root.add_component<EasyTemplateNode>(); });
    }

    EasyTemplateNode* builder() {
        return GameObject::create("Level1")->add_component<EasyTemplateNode>();
    }
    static EasyTemplateNodeData record(std::string name, int depth, const char* path, Vector3 position = {0, 0, 0}) {
        EasyTemplateNodeData r;
        r.name = std::move(name);
        r.depth = depth;
        r.position = position;
        // A null path leaves the template empty, which is how the tests make a record whose
        // template is missing.
        if (path) r.template_ = engine::Engine::current().resources().load_template(path);
        return r;
    }
    // Names of the direct children that are nodes (carry an EasyTemplateNode).
    std::vector<std::string> nodes_under(const GameObject& go) {
        // Children waiting to be destroyed are left out, because they can still be listed under
        // their parent until a later step. Parts of a template, such as "Arrow", drop out for lack
        // of the node component.
        std::vector<std::string> out;
        for (Transform* t : go.transform()->children())
            if (t->game_object()->get_component<EasyTemplateNode>() && !engine().is_pending_destroy(t->game_object()))
                out.push_back(t->game_object()->name());
        return out;
    }
    static GameObject* child(const GameObject& go, const std::string& name) {
        Transform* t = go.transform()->find(name);
        return t ? t->game_object() : nullptr;
    }
};

TEST_F(TemplateBuilderTest, RecordsBuildTheirHierarchyInDepthOrderAndAMissingTemplateIsSkipped) {
    EasyTemplateNode* b = builder();
    // A record at depth 0 goes under the builder, and a deeper one under the latest node built one
    // level above it. So B joins A, and E returns to the builder after the deeper D.
    b->nodeList = {record("A", 0, kMarker), record("B", 1, kPlain), record("C", 1, nullptr),
                   record("D", 2, kPlain), record("E", 0, kPlain)};
    b->LoadAsset();
    GameObject* root = b->game_object();
    EXPECT_EQ(nodes_under(*root), (std::vector<std::string>{"A", "E"}));
    GameObject* a = child(*root, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(nodes_under(*a), (std::vector<std::string>{"B"}));
    ASSERT_NE(child(*a, "Arrow"), nullptr);  // the template's own child came with it
    // C was skipped: D, one level below it, joins the latest node built at C's depth.
    EXPECT_EQ(nodes_under(*child(*a, "B")), (std::vector<std::string>{"D"}));
    // Comparing the whole list also proves that the skipped record caused no second error.
    EXPECT_EQ(log().lines(LogLevel::Error), (std::vector<std::string>{"Template :C is null"}));
    // The pivot ends at the top of the scene, outside the level.
    GameObject* pivot = GameObject::find("EasyTemplateNode_LoadAssetPivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->transform()->parent(), nullptr);
}

TEST_F(TemplateBuilderTest, ARecordWithoutAParentNodeIsSkippedAndTheRestIsBuilt) {
    EasyTemplateNode* b = builder();
    // "Lost" is never built, so no node exists at depth 0 when "Orphan" at depth 1 looks for its
    // parent. "Next" needs only the builder and is unaffected.
    b->nodeList = {record("Lost", 0, nullptr), record("Orphan", 1, kPlain), record("Next", 0, kPlain)};
    b->LoadAsset();
    EXPECT_EQ(nodes_under(*b->game_object()), (std::vector<std::string>{"Next"}));
    EXPECT_EQ(GameObject::find("Orphan"), nullptr);
    EXPECT_TRUE(log().has(LogLevel::Error, "Template :Lost is null"));
    EXPECT_TRUE(log().contains("Template :Orphan has no parent node at depth 1"));
}

TEST_F(TemplateBuilderTest, NodesGetTheirRecordedLocalPoseUnderScaledAndTurnedParents) {
    EasyTemplateNode* b = builder();
    // The builder is moved and turned, and the parent is turned and scaled by 2, so a pose applied
    // in world space would give different local values. The leaf's local z of 5, for example, is
    // 10 units away in the world.
    b->transform()->set_position({10, 0, 0});
    b->transform()->set_euler_angles({0, 45, 0});
    EasyTemplateNodeData parent = record("Parent", 0, kPlain, {1, 2, 3});
    parent.angle = {0, 90, 0};
    parent.scale = {2, 2, 2};
    EasyTemplateNodeData leaf = record("Leaf", 1, kPlain, {0, 0, 5});
    leaf.angle = {10, 20, 30};
    leaf.scale = {0.5f, 1, 3};
    b->nodeList = {parent, leaf};
    b->LoadAsset();
    GameObject* p = child(*b->game_object(), "Parent");
    ASSERT_NE(p, nullptr);
    GameObject* l = child(*p, "Leaf");
    ASSERT_NE(l, nullptr);
    // Compares with a small tolerance, as angles pass through rotation maths and do not come back
    // bit for bit.
    auto near = [](Vector3 a, Vector3 e) {
        EXPECT_NEAR(a.x, e.x, 1e-3f);
        EXPECT_NEAR(a.y, e.y, 1e-3f);
        EXPECT_NEAR(a.z, e.z, 1e-3f);
    };
    near(p->transform()->local_position(), {1, 2, 3});
    near(p->transform()->local_euler_angles(), {0, 90, 0});
    near(p->transform()->local_scale(), {2, 2, 2});
    near(l->transform()->local_position(), {0, 0, 5});
    near(l->transform()->local_euler_angles(), {10, 20, 30});
    near(l->transform()->local_scale(), {0.5f, 1, 3});
}

TEST_F(TemplateBuilderTest, CreationHooksSeeTheTemplateValueAndStartHooksTheLevelValue) {
    EasyTemplateNode* b = builder();
    EasyTemplateNodeData r = record("Gate", 0, kMarker);
    // Values travel as text beside a type name, so "8" has to be converted to an integer before it
    // reaches the field.
    r.exData = std::vector<EasyTemplatesStringData>{{"level", "System.Int32", "8"},
                                                    {"nodeName", "System.String", "Gate"}};
    b->nodeList = {r, record("Bare", 0, kMarker)};
    b->LoadAsset();
    auto* gate = child(*b->game_object(), "Gate")->get_component<Marker>();
    auto* bare = child(*b->game_object(), "Bare")->get_component<Marker>();
    // Awake ran while the object was being created from its template and so saw 3. By the time
    // LoadAsset returns the field holds 8, but start has not run, so levelAtStart is still -1.
    EXPECT_EQ(gate->levelAtAwake, 3);
    EXPECT_EQ(gate->level, 8);
    EXPECT_EQ(gate->levelAtStart, -1);
    step();
    EXPECT_EQ(gate->levelAtStart, 8);
    EXPECT_EQ(gate->game_object()->name(), "Gate");
    // No extra data: the template's own setting stays.
    EXPECT_EQ(bare->levelAtStart, 3);
}

TEST_F(TemplateBuilderTest, BuildingAgainLeavesOneSetOfNodesAndKeepsOtherChildren) {
    EasyTemplateNode* b = builder();
    GameObject::create("Decoration", b->transform());
    b->nodeList = {record("A", 0, kPlain), record("B", 0, kPlain)};
    b->LoadAsset();
    // Lets the first set start and settle before the rebuild. The step after the second LoadAsset
    // lets the replaced nodes finish being destroyed, which the plain child list below depends on.
    step();
    b->LoadAsset();
    step();
    std::vector<std::string> names;
    // Reads the children unfiltered, unlike nodes_under, so that a leftover old node or a lost
    // "Decoration" would show. "Decoration" comes first because it was there before the nodes and
    // was kept.
    for (Transform* t : b->transform()->children()) names.push_back(t->game_object()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Decoration", "A", "B"}));
}

TEST_F(TemplateBuilderTest, BakingRecordsNodesInPreOrderAndStopsAtNodesThatBuildThemselves) {
    EasyTemplateNode* b = builder();
    auto node = [](const std::string& name, Transform* parent, bool mission) {
        GameObject* go = GameObject::create(name, parent);
        auto* n = go->add_component<EasyTemplateNode>();
        n->FreashAssetName();
        // The mission component is optional here because it decides whether the baked record
        // carries extra data.
        if (mission) go->add_component<MissionNode>()->isParent = true;
        return go;
    };
    GameObject* a = node("Route", b->transform(), true);
    a->transform()->set_local_position({4, 0, 2});
    GameObject* a1 = node("Stop", a->transform(), false);
    node("Bay", a1->transform(), true);
    GameObject::create("Loose", b->transform());  // not a node: neither baked nor descended into
    node("Hidden", GameObject::find("Loose")->transform(), true);
    GameObject* self = node("Crossing", b->transform(), false);
    // A node with CreatBySelf set is recorded itself, but the walk does not go below it, so
    // "Inner" must not appear.
    self->get_component<EasyTemplateNode>()->CreatBySelf = true;
    node("Inner", self->transform(), true);

    // Replaces the empty list with one record per node reached, each parent before its children.
    b->GetNowData();
    std::vector<std::string> names;
    std::vector<int> depths;
    std::vector<bool> first, hasData;
    for (const auto& r : b->nodeList) {
        names.push_back(r.name);
        depths.push_back(r.depth);
        first.push_back(r.isFirsrOfChild);
        hasData.push_back(r.exData.has_value());
        // Baking leaves the template reference empty, so these records could not be built as they
        // stand.
        EXPECT_FALSE(r.template_);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Route", "Stop", "Bay", "Crossing"}));
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 2, 0}));
    // The flag marks the first recorded node under a parent. Route, Stop and Bay each open a new
    // level, while Crossing follows Route at depth 0.
    EXPECT_EQ(first, (std::vector<bool>{true, true, true, false}));
    // Route and Bay carry a mission node and so have data; Stop and Crossing do not.
    EXPECT_EQ(hasData, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(b->nodeList[0].position, Vector3(4, 0, 2));
    ASSERT_TRUE(b->nodeList[0].exData);
    // Position in the list is checked too: isParent is the third entry and nodeName the last.
    // Booleans are written as "True" with a capital letter.
    EXPECT_EQ((*b->nodeList[0].exData)[2], (EasyTemplatesStringData{"isParent", "System.Boolean", "True"}));
    EXPECT_EQ((*b->nodeList[0].exData).back(), (EasyTemplatesStringData{"nodeName", "System.String", "Route"}));
}

// --- level template files -------------------------------------------------------------

constexpr const char* kLevelFile = R"({
  "AutoCreat": true,
  "nodeList": [
    { "name": "Start", "template": "Node/Marker", "depth": 0, "position": [1, 0, 2], "angle": [0, 90, 0],
      "isFirsrOfChild": true,
      "exData": [ { "Name": "level", "type": "System.Int32", "value": "5" },
                  { "Name": "nodeName", "type": "System.String", "value": "Start" } ] },
    { "name": "Broken", "template": "Node/Marker", "depth": "one" },
    { "name": "Ghost", "template": "Node/Nowhere", "depth": 1 },
    { "name": "Finish", "template": "Node/Plain", "depth": 0, "exData": null }
  ]
})";

TEST_F(TemplateBuilderTest, ALevelFileBecomesABuilderWhoseNodesAreBuiltWhenItStarts) {
    engine().resources().register_text("Level/Level7", kLevelFile);
    // The object is named after the last part of the path, so "Level/Level7" gives "Level7".
    // Nothing is built yet; the call only fills the record list.
    EasyTemplateNode* b = EasyTemplateNode::CreateFromData("Level/Level7");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->game_object()->name(), "Level7");
    EXPECT_TRUE(b->AutoCreat);
    // Four records less one: "Broken" has text where its depth should be a number. "Ghost" is well
    // formed and stays, with an empty template, so the error about it does not shorten the list.
    ASSERT_EQ(b->nodeList.size(), 3u);  // the malformed record is dropped
    EXPECT_TRUE(log().contains("node record 1 skipped"));
    EXPECT_TRUE(log().has(LogLevel::Error,
                          "Level template \"Level/Level7\": no node template \"Node/Nowhere\" for Ghost"));
    EXPECT_EQ(b->nodeList[0].angle, Vector3(0, 90, 0));
    // Index 2 is "Finish", since the dropped record leaves no gap. An explicit null for exData
    // reads as no data at all.
    EXPECT_FALSE(b->nodeList[2].exData.has_value());

    step();  // starts the builder, which builds its nodes
    GameObject* start = child(*b->game_object(), "Start");
    ASSERT_NE(start, nullptr);
    // The file's 5 has replaced the template's 3.
    EXPECT_EQ(start->get_component<Marker>()->level, 5);
    EXPECT_EQ(start->transform()->local_position(), Vector3(1, 0, 2));
    EXPECT_EQ(nodes_under(*b->game_object()), (std::vector<std::string>{"Start", "Finish"}));
    // "Ghost" is reported a second time here: once when its template path was not found on
    // reading, and again when the builder skips its record.
    EXPECT_TRUE(log().has(LogLevel::Error, "Template :Ghost is null"));
}

TEST_F(TemplateBuilderTest, MissingOrUnreadableLevelFilesCreateNothing) {
    // This text breaks off in the middle of the JSON, while the next one is valid JSON whose top
    // level is an array instead of an object.
    engine().resources().register_text("Level/Level8", "{ \"nodeList\": [ ");
    engine().resources().register_text("Level/Level9", "[1, 2]");
    EXPECT_EQ(EasyTemplateNode::CreateFromData("Level/Level99"), nullptr);
    EXPECT_TRUE(log().has(LogLevel::Error, "No level template at \"Level/Level99\""));
    EXPECT_EQ(EasyTemplateNode::CreateFromData("Level/Level8"), nullptr);
    EXPECT_EQ(EasyTemplateNode::CreateFromData("Level/Level9"), nullptr);
    // One error for each of the three failed calls, so neither bad file is reported twice or
    // passed over in silence.
    EXPECT_EQ(log().count(LogLevel::Error), 3);
    EXPECT_EQ(GameObject::find("Level8"), nullptr);

    // A builder keeps its records when asked to read a broken text.
    EasyTemplateNode* b = builder();
    b->nodeList = {record("A", 0, kPlain)};
    // An empty object parses but holds no node list, so reading fails, and the existing record
    // must survive that.
    EXPECT_FALSE(b->ReadData("{}", "test"));
    EXPECT_EQ(b->nodeList.size(), 1u);
}

} // namespace

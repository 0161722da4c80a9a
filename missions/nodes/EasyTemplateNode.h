#pragma once
// The level template builder. A level is a hierarchy of node objects (mission
// nodes, detectors, parking areas, markers) under one builder object, baked
// into a flat, depth-ordered list of node records; LoadAsset re-creates every
// node from its object template under the right parent with the recorded local
// pose, then pushes the node's extra data into it.
//
// The same component marks each authored node object (assetName names the
// node's template; CreatBySelf keeps baking out of a node that builds its own
// children) and sits on the builder, the root of a level template, which holds
// the records in nodeList.
//
// Level templates are data files under content/resources/, loaded by resource
// path ("Level/Level3" reads content/resources/Level/Level3.json) through
// CreateFromData. The file is one JSON object:
//
//   {
//     "AutoCreat": false,                      optional (default false): build when the builder starts
//     "nodeList": [                            the records, depth-first pre-order
//       {
//         "name": "SetCarPosition",            name of the created object
//         "template": "Node/SetCarPositionNode",  resource path of the node's object template
//         "depth": 0,                          0 under the builder, parent's depth + 1 below it
//         "position": [0, 0, 12],              local position            (default [0, 0, 0])
//         "angle": [0, 90, 0],                 local Euler angles, degrees (default [0, 0, 0])
//         "scale": [1, 1, 1],                  local scale               (default [1, 1, 1])
//         "isFirsrOfChild": true,              first among its siblings (optional, not read)
//         "exData": [                          the node's extra data (null or absent: none)
//           { "Name": "jumpType", "type": "MissionNode+JumpType", "value": "NEXT" },
//           { "Name": "isAutoComplete", "type": "System.Boolean", "value": "True" }
//         ]
//       }
//     ]
//   }
//
// The type tags and value texts of "exData" are those of EasyTemplateExData.h.
// Node templates are object templates registered by the content code under the
// path a record names; each carries an EasyTemplateNode beside its node
// component, so that building a level again clears the nodes built before.
//
// Building: the first record has depth 0 and each record's depth is at most
// one more than the one before it. A record whose template cannot be found is
// logged ("Template :<name> is null") and skipped; records below it attach to
// the latest node built at its depth, and a record left without any parent
// node is logged and skipped. Loading never fails as a whole.
//
// Order of hooks: a node's creation hook (awake) runs inside its instantiation,
// before its extra data is applied, and its start runs later, before its first
// frame. A node that reads a setting at creation sees its template's value; one
// that reads it when it starts sees the level's value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "missions/nodes/EasyTemplateExData.h"

// One baked node.
struct EasyTemplateNodeData {
    std::string name;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 angle{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    std::int32_t depth = 0;
    // The object template instantiated for the node ("template" in the data file).
    engine::Ref<engine::GameObject> template_;
    // None when the node had no extra-data component.
    std::optional<std::vector<EasyTemplatesStringData>> exData;
    bool isFirsrOfChild = false;
};

// A node while baking, with its children.
struct EasyTemplateNodeDataTree {
    std::string name;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 angle{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    engine::Ref<engine::GameObject> template_;
    std::optional<std::vector<EasyTemplatesStringData>> exData;
    std::vector<EasyTemplateNodeDataTree> list;
};

class EasyTemplateNode : public engine::Behaviour {
    ENGINE_COMPONENT(EasyTemplateNode)
public:
    EasyTemplateNode() = default;

    std::string assetName;
    std::string tag1;
    std::string tag2;
    std::string tag3;
    bool CreatBySelf = false;
    bool AutoCreat = false;
    std::vector<EasyTemplateNodeData> nodeList;

    // Placement pivot shared by every builder, created on first use.
    static engine::Ref<engine::GameObject> assetTargetPivot;

    void start() override;

    // Destroys the nodes built before (at the end of the frame) and builds nodeList again.
    void LoadAsset();
    // Destroys every direct child carrying an EasyTemplateNode; other children stay.
    void CleanNodes();
    // Bakes nodeList from the builder's current children (authoring).
    void GetNowData();
    void ReadFromTransfrom(engine::Transform& object, EasyTemplateNodeDataTree& data);
    void TreeDataToUseData(const std::vector<EasyTemplateNodeDataTree>& list, std::int32_t depth);
    // assetName := the object's name (authoring).
    void FreashAssetName();

    // A new builder object (named after the last part of the path) holding the
    // level template stored at that resource path; none, with an error logged,
    // when there is no such file or it cannot be read.
    static EasyTemplateNode* CreateFromData(std::string_view path);
    // Replaces AutoCreat and nodeList by those of a level template's text;
    // false, with an error logged and nothing changed, when it cannot be read.
    bool ReadData(std::string_view text, std::string_view source);

private:
    static bool ParseData(std::string_view text, std::string_view source, std::vector<EasyTemplateNodeData>& list,
                          bool& autoCreat);
    EasyTemplateNodeDataTree TreeRecordOf(engine::Transform& object, const EasyTemplateNode& node);
};

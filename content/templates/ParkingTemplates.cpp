// The parking step templates "Node/ParkCarNode" (a main target) and
// "Node/ParkCarNodeOther" (a secondary, red target), each with its bay, and
// the progress bars "LoadBar/..." the bays show while the bus holds still.

#include "content/templates/ParkingTemplates.h"

#include <memory>
#include <string>

#include "content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkCarNode.h"
#include "missions/nodes/ParkInfo.h"
#include "missions/nodes/ParkTextrues.h"
#include "missions/nodes/ParkTriger.h"
#include "vehicle/camera/UseCarBackCameraTrigger.h"
#include "world/minimap/MiniMapPoint.h"

namespace content {

namespace {

using engine::Vector3;

// Height of the bay's trigger boxes. MakeParkArea centres them at half of it, so they stand from
// the bay's ground level, 0, up to 6.
constexpr float kVolumeHeight = 6.0f;
constexpr float kSideThickness = 0.6f;

// Makes one trigger box as a child of the bay, with centre and size in the bay's local space. The
// returned ParkTriger is what the ParkArea keeps as its centre or one of its sides.
ParkTriger* Volume(const char* name, engine::Transform* bay, const Vector3& centre, const Vector3& size) {
    engine::GameObject* go = engine::GameObject::create(name, bay);
    go->transform()->set_local_position(centre);
    auto* box = go->add_component<engine::BoxCollider>();
    box->set_is_trigger(true);
    box->set_size(size);
    return go->add_component<ParkTriger>();
}

// A flat square of side 1 around the origin, so the local scale of the object that shows it is
// directly its width (x) and length (z). The uv spans 0 to 1 once, so a texture stretches with the
// patch instead of repeating.
std::shared_ptr<engine::Mesh> MarkingQuad() {
    auto mesh = std::make_shared<engine::Mesh>("ParkMarking");
    mesh->set_vertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    mesh->set_normals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This winding faces up, in line with the normals; swapping two indices of a triangle would
    // turn it towards the ground.
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

// A bar across the lower middle of the screen with its label.
void BuildBar(engine::GameObject& root, const char* label, engine::Color colour) {
    root.add_component<engine::RectTransform>();
    root.add_component<engine::Canvas>()->set_sorting_order(5);
    auto* info = root.add_component<ParkInfo>();
    engine::GameObject* back = engine::GameObject::create("Back", root.transform());
    auto* back_rect = back->add_component<engine::RectTransform>();
    // Above the pedals and below the walk's skip button, on every shape of screen.
    back_rect->set_size_delta({420, 32});
    back_rect->set_anchored_position({0, -172});
    back->add_component<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.5f));
    engine::GameObject* fill = engine::GameObject::create("Bar", back->transform());
    fill->add_component<engine::RectTransform>()->set_size_delta({400, 22});
    auto* image = fill->add_component<engine::Image>();
    image->set_type(engine::Image::Type::Filled);
    image->set_fill_method(engine::Image::FillMethod::Horizontal);
    // Starts empty. Progress is shown by raising the fill amount through info->bar, set below, not
    // by resizing the rectangle.
    image->set_fill_amount(0);
    image->set_color(colour);
    engine::GameObject* text = engine::GameObject::create("Label", back->transform());
    text->add_component<engine::RectTransform>()->set_size_delta({400, 28});
    text->add_component<engine::Text>()->set_text(label);
    info->bar = image;
}

} // namespace

// Builds a bay under parent, with width along local x and length along local z, and returns the
// bay object; callers fetch its ParkArea from it. The trailer steps use it too, so a change here
// reaches them as well.
engine::GameObject* MakeParkArea(engine::Transform* parent, float width, float length) {
    engine::GameObject* bay = engine::GameObject::create("ParkArea", parent);
    auto* area = bay->add_component<ParkArea>();
    engine::Transform* t = bay->transform();
    const float h = kVolumeHeight * 0.5f;
    // Inset by 0.2 on each edge: a 7 by 20 bay gets a centre box of 6.6 by 19.6, which leaves a
    // gap to the side boxes.
    area->center = Volume("center", t, {0, h, 0}, {width - 0.4f, kVolumeHeight, length - 0.4f});
    // Offsets that put the inner face of each side box exactly on the bay's edge. For a width of
    // 7, sx is 3.8 and the box spans 3.5 to 4.1; for a length of 20, sz is 10.3 and the box spans
    // 10 to 10.6.
    const float sx = (width + kSideThickness) * 0.5f;
    const float sz = (length + kSideThickness) * 0.5f;
    // Left and right run one thickness past both ends and so cover the corners, while front and
    // back are only as wide as the bay. The four boxes form a closed frame without overlapping.
    area->Sides = {
        Volume("Left", t, {-sx, h, 0}, {kSideThickness, kVolumeHeight, length + 2 * kSideThickness}),
        Volume("Right", t, {sx, h, 0}, {kSideThickness, kVolumeHeight, length + 2 * kSideThickness}),
        Volume("Front", t, {0, h, sz}, {width, kVolumeHeight, kSideThickness}),
        Volume("Back", t, {0, h, -sz}, {width, kVolumeHeight, kSideThickness}),
    };

    engine::GameObject* marking = engine::GameObject::create("Marking", t);
    // Lifted just off the ground so that the two surfaces do not flicker through each other; the
    // direction tip lies higher still, at 0.05.
    marking->transform()->set_local_position({0, 0.02f, 0});
    marking->transform()->set_local_scale({width, 1, length});
    marking->add_component<engine::MeshFilter>()->set_shared_mesh(MarkingQuad());
    auto paint = std::make_shared<engine::Material>("ParkMarking");
    paint->set_color(engine::Color(1, 1, 1, 0.8f));
    marking->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    auto* scroll = marking->add_component<ParkTextrues>();
    scroll->speed = 0.5f;
    scroll->color = engine::Color(0.2f, 0.9f, 0.3f, 0.8f);

    engine::GameObject* tip = engine::GameObject::create("DirectionTip", t);
    // Lies in the front half, towards +z, and so shows which way the bay faces. With a length of
    // 20 it is centred at 5 and 6 long, covering 2 to 8.
    tip->transform()->set_local_position({0, 0.05f, length * 0.25f});
    tip->transform()->set_local_scale({width * 0.4f, 1, length * 0.3f});
    tip->add_component<engine::MeshFilter>()->set_shared_mesh(MarkingQuad());
    // Shares the marking's material object, so a change made to that material shows on both.
    tip->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
    area->directionTip = tip;

    // Over the bay and its approach the rear view turns to its angled form.
    engine::GameObject* view = engine::GameObject::create("BackCameraZone", t);
    view->transform()->set_local_position({0, h, 0});
    auto* view_box = view->add_component<engine::BoxCollider>();
    view_box->set_is_trigger(true);
    // Reaches 3 beyond each side and 6 beyond each end: 13 by 32 for a 7 by 20 bay.
    view_box->set_size({width + 6, kVolumeHeight, length + 12});
    view->add_component<UseCarBackCameraTrigger>();

    // The parking bar is the default for every bay built here. The other LoadBar templates come
    // from the same BuildBar and differ only in label and colour.
    area->parkinfo = engine::Engine::current().resources().load_template("LoadBar/ParkInfo");
    AddTargetMarker(*bay);
    return bay;
}

// Also used for the waypoints' markers, so colour and size stay alike for both. The marker is
// returned for a caller that wants to adjust it.
MiniMapPoint* AddTargetMarker(engine::GameObject& object) {
    auto* marker = object.add_component<MiniMapPoint>();
    marker->uiColor = engine::Color(1, 0.85f, 0.1f, 1);
    marker->width = 16;
    marker->height = 16;
    return marker;
}

namespace {
// Shared by the main and the secondary step; the node is returned so that the secondary one can
// set isOther. The asset name is taken from the root's name, so the root must already carry it
// when the template is built.
ParkCarNode* MakeParkNode(engine::GameObject& root) {
    root.add_component<EasyTemplateNode>()->assetName = root.name();
    auto* node = root.add_component<ParkCarNode>();
    node->parckAre = MakeParkArea(root.transform(), 7.0f, 20.0f)->get_component<ParkArea>();
    return node;
}
} // namespace

CONTENT_TEMPLATE("Node/ParkCarNode") { MakeParkNode(root); }
CONTENT_TEMPLATE("Node/ParkCarNodeOther") { MakeParkNode(root)->isOther = true; }

CONTENT_TEMPLATE("LoadBar/ParkInfo") { BuildBar(root, "Parking", engine::Color(0.2f, 0.8f, 0.3f, 1)); }
CONTENT_TEMPLATE("LoadBar/EatInfo") { BuildBar(root, "Eating", engine::Color(0.95f, 0.6f, 0.2f, 1)); }
CONTENT_TEMPLATE("LoadBar/PackageInfo") { BuildBar(root, "Packages", engine::Color(0.7f, 0.5f, 0.3f, 1)); }
CONTENT_TEMPLATE("LoadBar/GasInfo") { BuildBar(root, "Filling up", engine::Color(0.9f, 0.2f, 0.2f, 1)); }
CONTENT_TEMPLATE("LoadBar/RestInfo") { BuildBar(root, "Resting", engine::Color(0.3f, 0.6f, 0.95f, 1)); }
CONTENT_TEMPLATE("LoadBar/PoliceInfo") { BuildBar(root, "Police check", engine::Color(0.2f, 0.3f, 0.9f, 1)); }
CONTENT_TEMPLATE("LoadBar/HospitalInfo") { BuildBar(root, "Hospital", engine::Color(0.95f, 0.95f, 0.95f, 1)); }

} // namespace content

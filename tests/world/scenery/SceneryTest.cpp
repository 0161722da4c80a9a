// Scenery behaviours: the trigger door with its speed cap, trash variants,
// random removal, per-layer view distances and the two colour effects.

#include <gtest/gtest.h>

#include <cmath>
#include <ranges>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/tween/UITween.h"
#include "world/scenery/CameraCullByDistanceWithLayer.h"
#include "world/scenery/ColorDoor.h"
#include "world/scenery/DoorTrigger.h"
#include "world/scenery/Pai.h"
#include "world/scenery/RandomDestroy.h"
#include "world/scenery/TrashRandom.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Checks scenery components by building small object trees inside the engine fixture and reading
// the components' public fields afterwards. The door and trash tests call component methods
// directly, so no real contact or random choice is involved. The other tests let frames run,
// because their results appear once the components have started or updated. Objects are set up
// before the first step, and loops that reuse one engine destroy their objects before the next
// pass.
class SceneryTest : public testing_support::EngineTest {};

TEST_F(SceneryTest, DoorOpensForTheFirstVehicleSlowsItAndClosesWhenItLeaves) {
    // The door finds its target by layer name, so number 9 must carry the name before vehicles on
    // that layer are tested.
    engine::LayerMask::set_layer_name(9, "Bus");
    GameObject* panel = GameObject::create("GatePanel");
    panel->add_component<engine::RectTransform>();
    auto* tween = panel->add_component<UITween>();
    // One tween serves both directions: the door's open and close names are the same, so opening
    // sets isShow and closing sets isHide on this panel.
    tween->tweenName = "Gate";
    auto* door = GameObject::create("Gate")->add_component<DoorTrigger>();
    door->targetLayerName = "Bus";
    door->openDoorName = "Gate";
    door->closeDoorName = "Gate";

    // Builds a body on the root with a solid box and a trigger box as children. The layer is set
    // on the root alone, while the colliders handed to the door belong to children.
    auto vehicle = [](const char* name, int layer) {
        GameObject* root = GameObject::create(name);
        root->set_layer(layer);
        auto* body = root->add_component<engine::Rigidbody>();
        // Without gravity the vehicles do not fall during the step, as no ground is built here.
        body->set_use_gravity(false);
        GameObject* box = GameObject::create("ParkCube", root->transform());
        auto* collider = box->add_component<engine::BoxCollider>();
        GameObject* sensor = GameObject::create("Sensor", root->transform());
        sensor->add_component<engine::BoxCollider>()->set_is_trigger(true);
        return std::pair{body, collider};
    };
    auto [bus, bus_box] = vehicle("Bus", 9);
    auto [car, car_box] = vehicle("Car", 9);
    auto [truck, truck_box] = vehicle("Truck", 3);
    step();
    // A trigger of the vehicle and a vehicle of another layer open nothing.
    door->on_trigger_enter(bus->game_object()->transform()->find("Sensor")->game_object()->get_component<engine::Collider>());
    door->on_trigger_enter(truck_box);
    EXPECT_FALSE(door->inOpenFlag);

    bus->set_velocity({10, 0, 0});
    door->on_trigger_enter(bus_box);
    EXPECT_TRUE(door->inOpenFlag);
    EXPECT_TRUE(tween->isShow);
    // The speed drops from 10 to 2 while the direction along x is kept.
    EXPECT_NEAR(glm::length(bus->velocity() - Vector3(2, 0, 0)), 0, 1e-4);
    // A second vehicle while open is neither tracked nor slowed.
    car->set_velocity({0, 0, 8});
    door->on_trigger_enter(car_box);
    // The list still holds just the bus, so the bus leaving is enough to close the door although
    // the car never left.
    EXPECT_EQ(door->triggerInList.size(), 1u);
    EXPECT_FLOAT_EQ(car->velocity().z, 8);
    door->on_trigger_exit(bus_box);
    EXPECT_FALSE(door->inOpenFlag);
    EXPECT_TRUE(tween->isHide);
}

TEST_F(SceneryTest, TrashVariantIsSwitchedOnInAFactoryAndCopiedElsewhere) {
    // The parent's name decides the behaviour: the first contains "Factory", the second does not.
    for (const char* parent_name : {"ShoeFactory_2", "Street"}) {
        GameObject* parent = GameObject::create(parent_name);
        GameObject* holder = GameObject::create("Trash", parent->transform());
        auto* trash = holder->add_component<TrashRandom>();
        for (const char* v : {"Bin", "Bags", "Boxes"}) {
            GameObject* variant = GameObject::create(v, holder->transform());
            variant->transform()->set_position({5, 0, 7});
            // Variants start switched off, so an active one can only be the result of
            // SetTrashType.
            variant->set_active(false);
        }
        trash->AddTrashTypes();
        ASSERT_EQ(trash->trashTypes.size(), 3u);
        // The index wraps round the list: 7 with three variants leaves remainder 1, which is
        // "Bags".
        trash->SetTrashType(7);
        EXPECT_EQ(trash->randomIndex, 1);
        const bool factory = std::string(parent_name).find("Factory") != std::string::npos;
        EXPECT_EQ(trash->trashTypes[1]->active_self(), factory) << parent_name;
        int copies = 0;
        // The search covers the whole engine because a copy has no parent and would not be found
        // below the holder. It must still stand at the variant's world position.
        for (GameObject* go : engine().find_objects_of_type<engine::Transform>()
                                  | std::views::transform([](engine::Transform* t) { return t->game_object(); }))
            if (go->name() == "Bags(Clone)") {
                ++copies;
                EXPECT_EQ(go->transform()->parent(), nullptr);
                EXPECT_EQ(go->transform()->position(), Vector3(5, 0, 7));
            }
        EXPECT_EQ(copies, factory ? 0 : 1) << parent_name;
        engine::destroy_immediate(parent);
        // A copy is not a child of the parent, so destroying the parent leaves it behind and it
        // has to be removed separately.
        for (auto* t : engine().find_objects_of_type<engine::Transform>())
            if (t->game_object()->name() == "Bags(Clone)") engine::destroy_immediate(t->game_object());
    }
}

TEST_F(SceneryTest, RandomDestroyKeepsAtMostKeepCountChildren) {
    // With ten children, keeping 3 leaves 3 and keeping 0 leaves none. Keeping 12 exceeds the
    // supply and leaves all 10.
    for (auto [keep, survivors] : {std::pair{3, 3}, {0, 0}, {12, 10}}) {
        GameObject* root = GameObject::create("Props");
        // The root stays inactive while it is filled, so the component cannot start before its
        // child list and keepCount are set.
        root->set_active(false);
        auto* random = root->add_component<RandomDestroy>();
        // These references turn false once their object is destroyed, which lets the survivors be
        // counted after the step.
        std::vector<engine::Ref<GameObject>> children;
        for (int i = 0; i < 10; ++i) children.emplace_back(GameObject::create("Prop", root->transform()));
        random->AddChildToList();
        random->keepCount = keep;
        root->set_active(true);
        step();
        int alive = 0;
        for (auto& c : children) alive += c ? 1 : 0;
        EXPECT_EQ(alive, survivors) << keep;
        engine::destroy_immediate(root);
    }
}

TEST_F(SceneryTest, LayerViewDistancesGoToTheCamera) {
    GameObject* go = GameObject::create("MainCamera");
    auto* camera = go->add_component<engine::Camera>();
    camera->far_clip_plane = 800;
    auto* cull = go->add_component<CameraCullByDistanceWithLayer>();
    cull->cullDistance[5] = 120;
    // Layers without a distance of their own take the camera's far plane, so layer 0 becomes 800
    // while the 120 set for layer 5 is kept.
    cull->FreashData();
    EXPECT_FLOAT_EQ(cull->cullDistance[0], 800);
    EXPECT_FLOAT_EQ(cull->cullDistance[5], 120);
    // The distances are read from the camera only after a frame has run.
    step();
    EXPECT_FLOAT_EQ(camera->layer_cull_distances[5], 120);
    // On layer 5 a depth of 100 is within 120 and 300 is beyond it. The same 300 is visible on
    // layer 0, whose limit is 800.
    EXPECT_TRUE(camera->can_see({0, 0, 100}, 1, 5));
    EXPECT_FALSE(camera->can_see({0, 0, 300}, 1, 5));
    EXPECT_TRUE(camera->can_see({0, 0, 300}, 1, 0));
}

TEST_F(SceneryTest, SignsPulseAndDoorsFlashOnTheirOwnMaterial) {
    // All three objects start from this one material, so a tint applied to it directly would show
    // on every one of them.
    auto shared = std::make_shared<engine::Material>("Neon");
    auto make = [&](const char* name) {
        GameObject* go = GameObject::create(name);
        go->add_component<engine::MeshRenderer>()->set_shared_materials({shared});
        return go;
    };
    auto* sign = make("Sign")->add_component<Pai>();
    auto* door = make("ShopDoor")->add_component<ColorDoor>();
    // Half a pulse takes 0.8 s: white falls to half in every checked channel, alpha included, and
    // the next 0.8 s bring it back.
    run_for(0.8);
    ASSERT_TRUE(sign->mat);
    EXPECT_NE(sign->mat, shared);  // the renderer's own copy
    EXPECT_EQ(shared->color(), Color::white());
    const Color pulsed = sign->mat->color();
    EXPECT_NEAR(pulsed.r, 0.5f, 0.02f);
    EXPECT_NEAR(pulsed.a, 0.5f, 0.02f);
    run_for(0.8);  // and back
    EXPECT_NEAR(sign->mat->color().r, 1.0f, 0.02f);
    // The door: red, then green, then yellow, each halved, 0.3 s apiece, then red again.
    auto* door2 = make("FlashDoor")->add_component<ColorDoor>();
    // A fresh door is used because the first has already run for 1.6 s. This short step lets it
    // start and obtain its material, and together with the next one it makes 0.3 s.
    step(0.1);
    ASSERT_TRUE(door2->mat);
    auto close_to = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f &&
               std::abs(a.a - b.a) < 0.02f;
    };
    step(0.2);
    EXPECT_TRUE(close_to(door2->mat->color(), {0.5f, 0, 0, 0.5f}));
    step(0.3);
    EXPECT_TRUE(close_to(door2->mat->color(), {0, 0.5f, 0, 0.5f}));
    step(0.3);
    // Doubled, this is the full yellow of about (1, 0.92, 0.016, 1).
    EXPECT_TRUE(close_to(door2->mat->color(), {0.5f, 0.4607845f, 0.00784315f, 0.5f}));
    step(0.3);
    EXPECT_TRUE(close_to(door2->mat->color(), {0.5f, 0, 0, 0.5f}));
    EXPECT_NE(door->mat, door2->mat);
}

} // namespace

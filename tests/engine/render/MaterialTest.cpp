/*
 * Pins down who shares and who owns materials and meshes, along with material property defaults
 * and the mesh calculations. Reading material(), materials() or mesh() swaps a shared asset for a
 * private copy, which the shared getter then returns too, so the order of the calls in these tests
 * matters. Edits to the copy must not reach the asset it came from.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Material;

class MaterialTest : public testing_support::EngineTest {
protected:
    // Puts each renderer on a new object. A null material is allowed and leaves the renderer
    // without one.
    engine::MeshRenderer* make_renderer(std::shared_ptr<Material> m) {
        auto* r = engine::GameObject::create("Body")->add_component<engine::MeshRenderer>();
        r->set_shared_material(std::move(m));
        return r;
    }
};

TEST_F(MaterialTest, PropertiesReadBackWithTheirDefaults) {
    Material m("Paint");
    EXPECT_EQ(m.color(), engine::Color::white());
    // Properties never set read as clear, 0 or null, while the main colour starts white and the
    // texture scale starts at (1, 1).
    EXPECT_EQ(m.get_color("_TintColor"), engine::Color::clear());
    EXPECT_EQ(m.get_float("_Exposure"), 0.0f);
    EXPECT_EQ(m.main_texture(), nullptr);
    EXPECT_EQ(m.main_texture_scale(), engine::Vector2(1, 1));
    auto tex = std::make_shared<engine::Texture2D>("car1_Paint2", 4, 4);
    m.set_main_texture(tex);
    m.set_main_texture_offset({0.25f, 0});
    m.set_color("_HorizonColor", engine::Color::red());
    m.set_float("_Rotation", 90);
    // The main texture is the "_MainTex" property, so what the shortcut setters write can be read
    // back by name.
    EXPECT_EQ(m.get_texture("_MainTex"), tex);
    EXPECT_EQ(m.get_texture_offset("_MainTex"), engine::Vector2(0.25f, 0));
    EXPECT_EQ(m.get_color("_HorizonColor"), engine::Color::red());
    EXPECT_EQ(m.get_float("_Rotation"), 90.0f);
}

TEST_F(MaterialTest, RendererMaterialIsAnInstanceOfItsOwnAndTheSharedOneStaysPut) {
    auto base = std::make_shared<Material>("BusPaint");
    auto* a = make_renderer(base);
    auto* b = make_renderer(base);
    // The first call copies base and puts the copy in a's slot; b still points at base.
    auto inst = a->material();
    EXPECT_EQ(inst->name(), "BusPaint (Instance)");
    EXPECT_NE(inst, base);
    EXPECT_EQ(a->material(), inst);  // made once
    EXPECT_EQ(a->shared_material(), inst);
    inst->set_color(engine::Color::red());
    EXPECT_EQ(base->color(), engine::Color::white());
    EXPECT_EQ(b->shared_material(), base);
    EXPECT_EQ(b->shared_material()->name(), "BusPaint");

    // An assigned material is taken as the renderer's own.
    auto own = std::make_shared<Material>("Chrome");
    b->set_material(own);
    EXPECT_EQ(b->material(), own);
    // A copy of a renderer shares its materials and makes its own instance on demand.
    auto* copy = engine().instantiate(*a->game_object())->get_component<engine::MeshRenderer>();
    // The copy starts with a's instance as its shared material. Its first material() call clones
    // that again, so the suffix appears twice.
    EXPECT_EQ(copy->shared_material(), inst);
    EXPECT_EQ(copy->material()->name(), "BusPaint (Instance) (Instance)");
}

TEST_F(MaterialTest, MaterialsGivesEverySlotItsInstance) {
    auto* r = make_renderer(nullptr);
    r->set_shared_materials({std::make_shared<Material>("Glass"), nullptr, std::make_shared<Material>("Seat")});
    auto all = r->materials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "Glass (Instance)");
    // An empty slot stays null and keeps its place, so indices still match the shared list.
    EXPECT_EQ(all[1], nullptr);
    EXPECT_EQ(all[2]->name(), "Seat (Instance)");
    EXPECT_EQ(make_renderer(nullptr)->material(), nullptr);
}

TEST_F(MaterialTest, MeshFilterGivesItsHolderAnOwnMesh) {
    auto shared = std::make_shared<engine::Mesh>("Body");
    shared->set_vertices({{0, 0, 0}, {1, 0, 0}});
    auto* f = engine::GameObject::create("Car")->add_component<engine::MeshFilter>();
    f->set_shared_mesh(shared);
    auto own = f->mesh();
    EXPECT_EQ(own->name(), "Body Instance");
    own->set_vertices({{5, 5, 5}});
    // The shared mesh keeps its 2 vertices although the copy now has 1.
    EXPECT_EQ(shared->vertex_count(), 2);
    EXPECT_EQ(f->mesh(), own);
    EXPECT_EQ(f->shared_mesh(), own);
}

TEST_F(MaterialTest, MeshRecalculatesNormalsAndBounds) {
    engine::Mesh m("Quad");
    // A unit quad in the XY plane, wound clockwise as seen from -Z.
    m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {7, 7, 7}});
    m.set_triangles({0, 1, 2, 0, 2, 3});
    m.recalculate_normals();
    ASSERT_EQ(m.normals().size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(m.normals()[static_cast<std::size_t>(i)].z, -1.0f, 1e-6);
    EXPECT_EQ(m.normals()[4], engine::Vector3(0, 0, 0));
    m.recalculate_bounds();
    EXPECT_EQ(m.bounds().center, engine::Vector3(3.5f, 3.5f, 3.5f));
    EXPECT_EQ(m.bounds().size, engine::Vector3(7, 7, 7));

    // Index 9 is out of range for 5 vertices, and two indices make no whole triangle. Both calls
    // log an error and keep the earlier 6 indices.
    m.set_triangles({0, 1, 9});
    m.set_triangles({0, 1});
    EXPECT_EQ(m.triangles().size(), 6u);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 2);
}

} // namespace

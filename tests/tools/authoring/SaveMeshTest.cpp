// OBJ export: the text of a known mesh line by line, numbering across meshes
// and calls, a read-back by a small parser, failures, and the command line.

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "tools/authoring/AuthoringCommand.h"
#include "tools/authoring/SaveMesh.h"

using engine::Vector3;

namespace {

// Builds small quads, exports them as OBJ and checks the text both exactly and through a small
// parser. The file is split into lines first, with an empty list when it can't be opened; the
// parser works on those lines with running counts, so a face is judged against what stands above
// it. The fixture supplies a quad with known numbers, from which the expected lines follow. The
// last test goes through the command line instead, with a whole scene, and checks the exit
// statuses too.
std::vector<std::string> lines_of(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// What a viewer reads from an OBJ file: positions, normals, UVs and faces
// whose corners must name existing entries.
struct ObjRead {
    std::vector<Vector3> v, vn;
    int vt = 0, faces = 0;
    bool corners_valid = true;
};

// Positions and normals are stored, UVs and faces only counted. Other tags such as g or usemtl
// fall through, and so does a blank line, where the tag stays empty.
ObjRead read_obj(const std::filesystem::path& p) {
    ObjRead r;
    for (const auto& line : lines_of(p)) {
        std::istringstream s(line);
        std::string tag;
        s >> tag;
        if (tag == "v" || tag == "vn") {
            Vector3 x;
            s >> x.x >> x.y >> x.z;
            (tag == "v" ? r.v : r.vn).push_back(x);
        } else if (tag == "vt") {
            ++r.vt;
        } else if (tag == "f") {
            ++r.faces;
            for (std::string corner; s >> corner;) {
                int a = 0, b = 0, c = 0;
                // A corner needs three parts, position/UV/normal, numbered from 1. The limits are
                // the counts reached so far: with 4 entries of each kind read, 4/4/4 passes, while
                // 5/5/5 or 0/1/1 marks the file invalid.
                if (std::sscanf(corner.c_str(), "%d/%d/%d", &a, &b, &c) != 3 || a < 1 || a > static_cast<int>(r.v.size()) ||
                    b < 1 || b > r.vt || c < 1 || c > static_cast<int>(r.vn.size()))
                    r.corners_valid = false;
            }
        }
    }
    return r;
}

class SaveMeshTest : public testing_support::EngineTest {
protected:
    engine::GameObject* quad(const std::string& name, Vector3 at) {
        auto mesh = std::make_shared<engine::Mesh>("Quad");
        mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
        mesh->set_normals(std::vector<Vector3>(4, Vector3(0, 1, 0)));
        mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Two triangles that share the diagonal from vertex 0 to vertex 2.
        mesh->set_triangles({0, 1, 2, 0, 2, 3});
        auto* go = engine::GameObject::create(name);
        go->transform()->set_position(at);
        go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
        go->add_component<engine::MeshRenderer>()->set_shared_materials({std::make_shared<engine::Material>("Stone")});
        return go;
    }
    std::string path(const char* name) { return (data_dir() / name).string(); }
};

TEST_F(SaveMeshTest, AQuadAtTheOriginLineByLine) {
    auto* q = quad("Tile", {0, 0, 0});
    std::string file = path("tile.obj");
    ASSERT_TRUE(SaveMesh::MeshesToFile(SaveMesh::MeshData::InitMeshData(q), file));
    // X is negated on export, and the first two corners of a triangle swap places, which keeps the
    // facing after the mirroring. Counted from 1, triangle 0,1,2 becomes 2,1,3 and 0,2,3 becomes
    // 3,1,4. A negated zero has to print as 0, not -0.
    std::vector<std::string> expected = {
        "mtllib ./" + file + ".mtl", "g Tile", "v 0 0 0", "v -1 0 0", "v -1 0 1", "v 0 0 1", "",
        "vn 0 1 0", "vn 0 1 0", "vn 0 1 0", "vn 0 1 0", "", "vt 0 0", "vt 1 0", "vt 1 1", "vt 0 1", "",
        "usemtl Stone", "usemap Stone", "f 2/2/2 1/1/1 3/3/3", "f 3/3/3 1/1/1 4/4/4"};
    EXPECT_EQ(lines_of(file), expected);
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST_F(SaveMeshTest, MeshesOfOneFileNumberOnAndEveryFileStartsAtOne) {
    auto* a = quad("A", {0, 0, 0});
    auto* b = quad("B", {5, 0, 0});
    b->transform()->set_euler_angles({0, 90, 0});
    std::string file = path("two.obj");
    std::vector<SaveMesh::MeshData> list = {SaveMesh::MeshData::InitMeshData(a), SaveMesh::MeshData::InitMeshData(b)};
    ASSERT_TRUE(SaveMesh::MeshesToFile(list, file));
    auto lines = lines_of(file);
    // A's four vertices raise B's numbers by 4: the triangle 0,2,3 is 3,1,4 in a file of its own
    // and 7,5,8 here.
    EXPECT_EQ(lines.back(), "f 7/7/7 5/5/5 8/8/8");
    ObjRead r = read_obj(file);
    EXPECT_EQ(r.v.size(), 8u);
    EXPECT_EQ(r.faces, 4);
    EXPECT_TRUE(r.corners_valid);
    // B is turned a quarter about Y: its vertex (1, 0, 0) lies at world (5, 0, -1), X mirrored.
    EXPECT_NEAR(r.v[5].x, -5, 1e-5f);
    // The index counts from 0: A fills 0 to 3 and B starts at 4, so 5 is B's vertex 1.
    EXPECT_NEAR(r.v[5].z, -1, 1e-5f);

    // Numbering must begin at 1 again, even straight after a file that reached 8.
    ASSERT_TRUE(SaveMesh::MeshesToFile(SaveMesh::MeshData::InitMeshData(b), file));
    EXPECT_EQ(lines_of(file).back(), "f 3/3/3 1/1/1 4/4/4");
}

TEST_F(SaveMeshTest, MissingPiecesAddNothingAndAnUnwritablePathFails) {
    auto* bare = engine::GameObject::create("Bare");
    // The text is asked for directly here, not through MeshesToFile, so state kept between calls
    // is cleared by hand first.
    SaveMesh::Clear();
    EXPECT_EQ(SaveMesh::MeshToString2(SaveMesh::MeshData::InitMeshData(bare)), "");
    // A mesh without normals or UVs keeps the numbers of the next mesh in line.
    auto* q = quad("Q", {0, 0, 0});
    auto plain = std::make_shared<engine::Mesh>("Plain");
    plain->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    plain->set_triangles({0, 1, 2});
    auto* p = engine::GameObject::create("P");
    p->add_component<engine::MeshFilter>()->set_shared_mesh(plain);
    std::string file = path("mixed.obj");
    // The mesh without normals and UVs goes first: if its missing entries upset the count, Q's
    // corners would name vt or vn entries that don't exist.
    ASSERT_TRUE(SaveMesh::MeshesToFile({SaveMesh::MeshData::InitMeshData(p), SaveMesh::MeshData::InitMeshData(q)}, file));
    EXPECT_TRUE(read_obj(file).corners_valid);

    std::string error;
    // The folders on this path don't exist, and the export has to report that rather than create
    // them.
    EXPECT_FALSE(SaveMesh::MeshesToFile(SaveMesh::MeshData::InitMeshData(q), path("no/such/folder/x.obj"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log().contains("was not written"));
}

TEST(AuthoringCommandTest, ExportsTheCityAsAnObjFileAViewerReads) {
    auto dir = std::filesystem::temp_directory_path() / ("busgame_export_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "city.obj";
    EXPECT_EQ(AuthoringCommand::Run({"export-mesh", "--scene", "CityScene", "--out", file.string()}, content::register_content, dir.string()), 0);
    ObjRead r = read_obj(file);
    // Loose lower bounds, so the city can change without breaking the test.
    EXPECT_GT(r.v.size(), 100u);
    EXPECT_GT(r.faces, 100);
    EXPECT_TRUE(r.corners_valid);
    EXPECT_EQ(AuthoringCommand::Run({"export-mesh", "--scene", "NoSuchScene", "--out", file.string()}, content::register_content, dir.string()), 2);
    EXPECT_EQ(AuthoringCommand::Run({"export-mesh", "--scene", "CityScene"}, content::register_content, dir.string()), 2);
    std::filesystem::remove_all(dir);
}

} // namespace

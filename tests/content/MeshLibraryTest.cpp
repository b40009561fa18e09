/*
 * Checks the generated meshes for presence, sound index data, distinct shapes and fit on the head.
 * Names come from the scene and template files, from a fixed list, or from a prefix and a running
 * number, and MeshLibrary::Find turns them into meshes once the suite has built the content.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContentOnce.h"
#include "content/HatMeshes.h"
#include "content/MeshLibrary.h"
#include "content/PetMeshes.h"
#include "platform/rendering.h"

namespace ch {
namespace {

class MeshLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::BuildContentOnce(); }
};

TEST_F(MeshLibraryTest, EveryMeshTheScenesNameIsMade) {
  for (const std::string& name : test::NamesInContent("mesh")) {
    // An unknown name yields an empty mesh, not null, so a missing one shows up as empty() here.
    const Mesh* mesh = MeshLibrary::Find(name);
    EXPECT_FALSE(mesh->empty()) << "mesh '" << name << "' is named by the content but not made";
  }
}

TEST_F(MeshLibraryTest, TheBriefsNamesAreMadeToo) {
  for (const char* name : {"crew_body", "crew_visor", "crew_backpack", "hand_knife", "body_half", "vent", "door_panel",
                           "console", "floor_tile", "wall", "blood_pool", "confetti", "coin", "cube", "sphere",
                           "cylinder", "quad", "broom", "vent_lid"})
    EXPECT_FALSE(MeshLibrary::Find(name)->empty()) << name;
}

// Drawing reads submeshes and indices straight into the GPU: a stray index is a crash there.
TEST_F(MeshLibraryTest, IndicesAndSubmeshesStayInsideTheirMesh) {
  for (const std::string& name : test::NamesInContent("mesh")) {
    const Mesh& mesh = *MeshLibrary::Find(name);
    // End of the index range covered so far. Submeshes have to follow each other with no gap or
    // overlap: with counts 36 and 12 they must start at 0 and 36, and the final 48 must equal the
    // index count.
    uint32_t covered = 0;
    for (const SubMesh& s : mesh.submeshes) {
      EXPECT_EQ(s.firstIndex, covered) << name;
      EXPECT_EQ(s.indexCount % 3, 0u) << name;
      covered += s.indexCount;
    }
    EXPECT_EQ(covered, mesh.indices.size()) << name;
    // ASSERT leaves the test at the first stray index, which avoids one message per index of a
    // broken mesh.
    for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << name;
  }
}

// Hats and pets are told apart by their shape: no two may be the same mesh.
TEST_F(MeshLibraryTest, HatsAndPetsAreDistinctShapes) {
  struct Kind {
    const char* prefix;
    int count;
  };
  for (Kind kind : {Kind{"hat_", HatMeshes::kCount}, Kind{"pet_", PetMeshes::kCount}}) {
    // A shape is reduced to vertex count and height, and the set merges equal pairs. Two meshes
    // that agree in both figures count as the same, even if they look different.
    std::set<std::pair<std::size_t, float>> shapes;
    for (int id = 1; id <= kind.count; ++id) {
      const Mesh& mesh = *MeshLibrary::Find(kind.prefix + std::to_string(id));
      ASSERT_FALSE(mesh.empty()) << kind.prefix << id;
      shapes.insert({mesh.vertices.size(), mesh.boundsMax.y - mesh.boundsMin.y});
    }
    EXPECT_EQ(shapes.size(), std::size_t(kind.count)) << kind.prefix;
  }
  // Pets may grow in number from 8 up, while adding or removing a hat means changing the exact
  // count below.
  EXPECT_GE(PetMeshes::kCount, 8);
  EXPECT_EQ(HatMeshes::kCount, 18);
  EXPECT_TRUE(MeshLibrary::Find("hat_0")->empty());
}

// Hats hang from the head's anchor: the crown of the head lies just above the hat's origin.
TEST_F(MeshLibraryTest, HatsSitOnTheHead) {
  const Mesh& body = *MeshLibrary::Find("bean_body");
  for (int id = 1; id <= HatMeshes::kCount; ++id) {
    const Mesh& hat = *MeshLibrary::Find("hat_" + std::to_string(id));
    // The anchor lies 1.15 above the body's origin. If the body's top were at 1.30, the crown
    // would be 0.15 above the anchor, so a hat would have to reach above 0.10 and begin below
    // 0.30.
    float headTopAboveAnchor = body.boundsMax.y - 1.15f;
    EXPECT_GT(hat.boundsMax.y, headTopAboveAnchor - 0.05f) << "hat_" << id << " sinks into the head";
    EXPECT_LT(hat.boundsMin.y, headTopAboveAnchor + 0.15f) << "hat_" << id << " floats above the head";
  }
}

TEST_F(MeshLibraryTest, AnUnknownNameGivesAnEmptyMesh) { EXPECT_TRUE(MeshLibrary::Find("no_such_mesh")->empty()); }

}  // namespace
}  // namespace ch

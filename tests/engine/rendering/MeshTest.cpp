/*
 * Checks the data a Mesh keeps without drawing it: triangles grouped in sub-meshes, and
 * CombineMeshes, which joins several meshes into one. Combining appends the vertices of each part,
 * moved by its matrix, and shifts the part's indices by the number of vertices before it. The
 * index lists expected below follow from that shift.
 */
#include "engine/rendering/Mesh.h"

#include "engine/diagnostics/LogCapture.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;

/// A unit square of two triangles in the xy plane, facing -z, with one colour per corner.
void MakeSquare(Mesh& mesh)
{
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh.SetTriangles({0, 2, 1, 0, 3, 2});
}

TEST(Mesh, TrianglesGroupInSubMeshes)
{
    Mesh mesh("Two parts");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {4, 4, 4}});
    // Setting sub-mesh 1 first makes an empty sub-mesh 0 come into being, so the count is 2.
    // Asking for a sub-mesh past the end gives an empty list.
    mesh.SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_TRUE(mesh.GetTriangles(5).empty());
    mesh.SetTriangles({0, 2, 3}, 0);
    // The joined list follows the sub-mesh numbers, not the order of the calls.
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 2, 3, 0, 1, 2));
    EXPECT_THAT(mesh.GetBounds().Min(), IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(mesh.GetBounds().Max(), IsNear(Vector3(4, 4, 4)));
    EXPECT_EQ(mesh.VertexCount(), 4);
}

TEST(Mesh, CombiningPlacesEachPartByItsMatrix)
{
    Mesh square("Square"), other("Other");
    MakeSquare(square);
    MakeSquare(other);
    other.SetColors({Color::Red(), Color::Red(), Color::Red(), Color::Red()});
    Mesh combined("Combined");
    combined.CombineMeshes(
        {{&square, -1, Matrix4x4::Translate({5, 0, 0})}, {&other, -1, Matrix4x4::Scale({2, 1, 1})}});
    ASSERT_EQ(combined.VertexCount(), 8);
    // Corner 2 is (1, 1, 0): moved by 5 it is (6, 1, 0). The same corner of the second part has
    // index 4 + 2 = 6 and, stretched twofold in x, lies at (2, 1, 0).
    EXPECT_THAT(combined.Vertices()[2], IsNear(Vector3(6, 1, 0)));
    EXPECT_THAT(combined.Vertices()[6], IsNear(Vector3(2, 1, 0)));
    EXPECT_THAT(combined.Normals()[6], IsNear(Vector3(0, 0, -1)));
    // The first part has no colours while the second does, so its vertices are filled up with
    // white to keep one colour per vertex.
    EXPECT_EQ(combined.Colors()[0], Color::White());
    EXPECT_EQ(combined.Colors()[4], Color::Red());
    EXPECT_EQ(combined.SubMeshCount(), 1);
    EXPECT_THAT(combined.GetTriangles(0), ElementsAre(0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6));
}

TEST(Mesh, CombiningKeepsSubMeshesApartWhenNotMerging)
{
    Mesh square("Square"), twoParts("TwoParts");
    MakeSquare(square);
    MakeSquare(twoParts);
    twoParts.SetTriangles({0, 3, 2}, 1);
    Mesh combined("Combined");
    combined.CombineMeshes({{&square}, {&twoParts}, {&twoParts, 1}}, false);
    // A part that names no sub-mesh brings all of its own: one from the square, two from twoParts,
    // and one more from the last entry make 4.
    EXPECT_EQ(combined.SubMeshCount(), 4);
    // The second part of twoParts, {0, 3, 2}, is shifted by the square's 4 vertices; the last
    // entry holds the same triangle shifted by 8.
    EXPECT_THAT(combined.GetTriangles(2), ElementsAre(4, 7, 6));
    EXPECT_THAT(combined.GetTriangles(3), ElementsAre(8, 11, 10));
}

TEST(Mesh, CombiningLeavesOutUnreadableMeshes)
{
    Mesh square("Square"), hidden("Hidden");
    MakeSquare(square);
    MakeSquare(hidden);
    hidden.SetReadable(false);
    Mesh combined("Combined");
    // The target need not be readable beforehand; combining makes it so.
    combined.SetReadable(false);
    LogCapture log;
    combined.CombineMeshes({{&hidden}, {&square}, {nullptr}});
    EXPECT_EQ(combined.VertexCount(), 4);
    EXPECT_TRUE(combined.IsReadable());
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ElementsAre("Mesh.CombineMeshes: the mesh 'Hidden' is missing or not readable and is left out.",
                    "Mesh.CombineMeshes: the mesh 'NULL' is missing or not readable and is left out."));
}

} // namespace

/*
 * Draws meshes through a whole frame and reads single pixels back. Each test sets up objects with
 * AddMesh, calls DrawFrame and then compares pixels, which show the last drawn frame until
 * DrawFrame runs again. At 10 pixels per world unit, a square at x = -4 covers pixels 30 to 50
 * across and 40 to 60 up.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"

#include "RenderFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using namespace Engine;

/// Squares of two world units as meshes, drawn by mesh renderers.
class MeshRendererTest : public Support::RenderFixture
{
protected:
    MeshRendererTest()
    {
        square.SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
        // Both triangles share the diagonal from corner 0 to corner 2 and run clockwise as seen
        // from the camera at z = -10.
        square.SetTriangles({0, 2, 1, 0, 3, 2});
        red.SetMainColor(Color::Red());
        blue.SetMainColor(Color::Blue());
    }

    // Mesh and material may be null; the tests use that for a renderer without a mesh and for one
    // showing its vertex colours alone.
    MeshRenderer* AddMesh(const std::string& name, Mesh* mesh, Material* material, const Vector3& position)
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    Mesh square{"Square"};
    Material red{"Red"};
    Material blue{"Blue"};
};

TEST_F(MeshRendererTest, DrawsTheMeshInItsMaterialTimesItsVertexColours)
{
    Mesh tinted("Tinted");
    tinted.SetVertices(square.Vertices());
    tinted.SetTriangles(square.Triangles());
    tinted.SetColors({Color::Green(), Color::Green(), Color::Green(), Color::Green()});
    AddMesh("Red", &square, &red, {-4, 0, 0});
    AddMesh("Green", &tinted, nullptr, {0, 0, 0});
    // Red times green is (0, 0, 0), hence black. Half the size leaves pixels 115 to 125, so 127 is
    // already background.
    AddMesh("Black", &tinted, &red, {4, 0, 0})->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    DrawFrame();
    EXPECT_EQ(Pixel(40, 50), RED);
    EXPECT_EQ(Pixel(31, 41), RED);
    EXPECT_EQ(Pixel(80, 50), GREEN);
    EXPECT_EQ(Pixel(120, 50), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(127, 50), BACKGROUND);
    EXPECT_EQ(Pixel(60, 50), BACKGROUND);
}

TEST_F(MeshRendererTest, AMeshlessRendererDrawsNothing)
{
    AddMesh("Empty", nullptr, &red, {0, 0, 0});
    SceneObject::Create("Filterless")->AddComponent<MeshRenderer>();
    Mesh broken("Broken");
    broken.SetVertices(square.Vertices());
    // Index 9 points past the four vertices, and five indices do not make whole triangles. The
    // frame must still be drawn, without this mesh.
    broken.SetTriangles({0, 2, 9, 0, 3});
    AddMesh("Broken", &broken, &red, {4, 0, 0});
    DrawFrame();
    EXPECT_FALSE(Drawn(80, 50));
    EXPECT_FALSE(Drawn(120, 50));
}

TEST_F(MeshRendererTest, TheCamerasReplacementMaterialTakesOverTaggedRenderers)
{
    AddMesh("Left", &square, &red, {-4, 0, 0})->GetSceneObject()->SetTag("Replaced");
    AddMesh("Right", &square, &red, {4, 0, 0});
    AddSprite("Sprite", Square(WHITE), {0, 3, 0})->GetSceneObject()->SetTag("Replaced");
    // Replaces by tag and not by kind of renderer: the tagged mesh and the tagged sprite both turn
    // blue, the untagged mesh stays red.
    camera->SetReplacementShader(&blue, "Replaced");
    DrawFrame();
    EXPECT_EQ(Pixel(40, 50), BLUE);
    EXPECT_EQ(Pixel(120, 50), RED);
    EXPECT_EQ(Pixel(80, 80), BLUE);

    camera->SetReplacementShader(&blue, "");
    DrawFrame();
    EXPECT_EQ(Pixel(120, 50), BLUE);

    // The renderers kept their own materials all along, so red and white come back without setting
    // them again.
    camera->ResetReplacementShader();
    DrawFrame();
    EXPECT_EQ(Pixel(40, 50), RED);
    EXPECT_EQ(Pixel(80, 80), WHITE);
}

} // namespace

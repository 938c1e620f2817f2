/*
 * Checks that a camera uses a replacement shader and tag while the component that sets them is
 * enabled, and drops the shader when it is disabled.
 */
#include "framework/services/graphics/ApplyReplacementShader.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

#include "support/ServicesFixture.h"
#include "support/StoredFields.h"

#include <gtest/gtest.h>

using namespace Engine;
using Zemu::Graphics::ApplyReplacementShader;

namespace
{

class ApplyReplacementShaderTest : public Support::ServicesFixture
{
protected:
    ApplyReplacementShader* Place(Material* shader, const std::string& tag)
    {
        // Deactivated first so that the component is not enabled before its stored fields are
        // filled; activation then runs it with shader and tag in place.
        camera->GetSceneObject()->SetActive(false);
        auto* apply = camera->GetSceneObject()->AddComponent<ApplyReplacementShader>();
        StoredFields::SetField(apply, "_replacementShader", Ref<Material>(shader));
        StoredFields::SetField(apply, "_tag", tag);
        camera->GetSceneObject()->SetActive(true);
        return apply;
    }

    Material outline{"Outline"};
};

TEST_F(ApplyReplacementShaderTest, ReplacesWhileEnabled)
{
    ApplyReplacementShader* apply = Place(&outline, "Walls");
    EXPECT_EQ(camera->ReplacementShader(), &outline);
    EXPECT_EQ(camera->ReplacementTag(), "Walls");
    apply->SetEnabled(false);
    EXPECT_EQ(camera->ReplacementShader(), nullptr);
    apply->SetEnabled(true);
    EXPECT_EQ(camera->ReplacementShader(), &outline);
}

TEST_F(ApplyReplacementShaderTest, WithoutAShaderLeavesTheCameraAsItIs)
{
    // A tag alone is not enough: without a shader the camera gets no replacement.
    Place(nullptr, "Walls");
    EXPECT_EQ(camera->ReplacementShader(), nullptr);
}

} // namespace

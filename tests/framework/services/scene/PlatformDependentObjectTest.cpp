/*
 * Checks a component that removes its object when the running platform is in its list, either by
 * destroying it or by only deactivating it. Each case configures the component on an inactive
 * object, activates it, runs one frame and looks at what is left.
 */
#include "framework/services/scene/PlatformDependentObject.h"

#include "engine/base/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Zemu::PlatformDependentObject;
using Platforms = Zemu::PlatformDependentObject::Platforms;

namespace
{

// The active flag counts only where alive is true, as a destroyed object has no state to read.
struct PlatformCase
{
    std::string name;
    std::vector<Platforms> unsupported;
    bool onlyDeactivate;
    bool alive;
    bool active;
};

class PlatformDependentObjects : public testing::TestWithParam<PlatformCase>
{
protected:
    Runtime runtime;
};

TEST_P(PlatformDependentObjects, RemovesTheObjectWhereTheRunningPlatformIsUnsupported)
{
    SceneObject* created = SceneObject::Create("Platformed");
    // The reference turns false once the object is destroyed, while the raw pointer would dangle.
    Ref<SceneObject> object = created;
    created->SetActive(false);
    auto* component = created->AddComponent<PlatformDependentObject>();
    component->SetUnsupportedPlatforms(GetParam().unsupported);
    component->SetOnlyDeactivate(GetParam().onlyDeactivate);
    created->SetActive(true);
    runtime.Advance(0.1);
    EXPECT_EQ(static_cast<bool>(object), GetParam().alive);
    if (object)
    {
        EXPECT_EQ(object->ActiveSelf(), GetParam().active);
    }
}

// The expected results hold for a run on Linux: a list that names it takes effect, and the others
// leave the object alive and active.
INSTANTIATE_TEST_SUITE_P(
    Lists, PlatformDependentObjects,
    testing::Values(
        PlatformCase{"Empty", {}, false, true, true},
        PlatformCase{
            "OtherPlatforms", {Platforms::Windows, Platforms::Android, Platforms::PS4}, false, true, true},
        PlatformCase{"LinuxDestroys", {Platforms::WebGL, Platforms::Linux}, false, false, false},
        PlatformCase{"LinuxDeactivates", {Platforms::Linux}, true, true, false}),
    [](const auto& entry) { return entry.param.name; });

} // namespace

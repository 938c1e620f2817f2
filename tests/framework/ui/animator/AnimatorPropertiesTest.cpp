/*
 * Checks a component that groups animator handles and sets them through one call, whatever their
 * type. The fixture builds a door whose handles are bound in Awake; a test then names a handle by
 * string, ID or pointer and passes a value of changing type. Results are read from the animator,
 * and refusals from the captured log, since a failed call reports its problem there.
 */
#include "framework/ui/animator/AnimatorBool.h"
#include "framework/ui/animator/AnimatorFloat.h"
#include "framework/ui/animator/AnimatorLayerWeight.h"
#include "framework/ui/animator/AnimatorProperties.h"
#include "framework/ui/animator/AnimatorTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"

#include "support/StoredFields.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using Engine::Animator;
using Engine::AnimatorParameterType;
using Engine::LogLevel;
using testing::ElementsAre;
using namespace Zemu::Animation;

namespace AnimatorTests
{

/// Handles of a door: the float "Speed", the boolean "Open", the trigger "Go" and the weight of the layer
/// "Upper", set on the component's controller at creation.
class DoorProperties : public AnimatorProperties
{
public:
    // Names the base and sets no execution order of its own; the -100 expected below comes with
    // the base.
    static void Describe(Engine::TypeBuilder<DoorProperties>& type) { type.Base<AnimatorProperties>(); }

    AnimatorFloat speed{"Speed"};
    AnimatorBool open{"Open"};
    AnimatorTrigger go{"Go"};
    AnimatorLayerWeight upper{"Upper"};

protected:
    // Reads the animator once, so the component's reference has to be in place before Awake runs.
    void Awake() override { AnimatorProperty::SetAnimators(Animator(), {&speed, &open, &go, &upper}); }
    // The handles the base searches by name or ID, given as pointers to the members so that a
    // lookup returns the handle itself and not a copy.
    std::vector<AnimatorProperty*> GetProperties() override { return {&speed, &open, &go, &upper}; }
};

class AnimatorPropertiesTest : public Support::UiFixture
{
protected:
    AnimatorPropertiesTest()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Door");
        animator = object->AddComponent<Animator>();
        animator->AddParameter("Speed", AnimatorParameterType::Float);
        animator->AddParameter("Open", AnimatorParameterType::Bool);
        animator->AddParameter("Go", AnimatorParameterType::Trigger);
        animator->AddLayer(Engine::AnimatorLayer("Upper"));
        // Adding a component to an active object would run its Awake at once, with no animator to
        // bind. The object is therefore switched off, the reference stored, and Awake left to run
        // when it is switched on again.
        object->SetActive(false);
        door = object->AddComponent<DoorProperties>();
        // The field belongs to the base class, so that class is named as its owner.
        StoredFields::SetField<Engine::Ref<Animator>, AnimatorProperties>(door, "_animator", animator);
        object->SetActive(true);
    }
    static int Hash(const char* name) { return Animator::StringToHash(name); }

    // Constructed before the constructor's body runs, so it also records what building the door
    // logs.
    Engine::LogCapture capture;
    Animator* animator = nullptr;
    DoorProperties* door = nullptr;
};

TEST_F(AnimatorPropertiesTest, RunsBeforeComponentsOfDefaultOrderAndFindsHandlesByNameOrId)
{
    EXPECT_EQ(Engine::TypeInfo::Of<DoorProperties>().ExecutionOrder(), -100);
    EXPECT_TRUE(door->ContainsProperty("Open"));
    // 1 is the index of the layer "Upper": a layer handle is identified by its index, the others
    // by the hash of their name.
    EXPECT_TRUE(door->ContainsProperty(1));
    EXPECT_FALSE(door->ContainsProperty("Closed"));
    AnimatorProperty* found = nullptr;
    EXPECT_TRUE(door->TryGetProperty(Hash("Go"), found));
    EXPECT_EQ(found, &door->go);
    // A failed lookup also clears the result, so the pointer from the previous lookup can't be
    // used by mistake.
    EXPECT_FALSE(door->TryGetProperty("Closed", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(AnimatorPropertiesTest, SetPropertyGivesEachHandleAValueOfItsType)
{
    door->SetProperty("Speed", 2.5f);
    door->SetProperty(Hash("Open"), true);
    door->SetProperty(&door->upper, 0.5f);
    EXPECT_EQ(animator->GetFloat(Hash("Speed")), 2.5f);
    EXPECT_EQ(door->speed.Value(), 2.5f);
    EXPECT_TRUE(animator->GetBool(Hash("Open")));
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    // A trigger takes a boolean: true sets it and false resets it.
    door->SetProperty("Go", true);
    EXPECT_TRUE(animator->IsTriggerSet(Hash("Go")));
    door->SetProperty(&door->go, false);
    EXPECT_FALSE(animator->IsTriggerSet(Hash("Go")));
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(AnimatorPropertiesTest, AValueOfAnotherTypeIsLoggedAsAMismatch)
{
    // The literal decides the type: 2 is an Int32 and isn't widened for a float handle, so 2.0f
    // would be needed. The call logs an error and leaves "Speed" at 0.
    door->SetProperty("Speed", 2);
    door->SetProperty("Go", 1.0f);
    EXPECT_EQ(animator->GetFloat(Hash("Speed")), 0);
    EXPECT_THAT(
        capture.Messages(LogLevel::Error),
        ElementsAre("DoorProperties [Door]: : Type mismatch - 'AnimatorFloat' with 'Int32'\nA value of type "
                    "'Int32' can't be read as 'Single'.",
                    "DoorProperties [Door]: : Type mismatch - 'AnimatorTrigger' with 'Single'\nA value of "
                    "type 'Single' can't be read as 'Boolean'."));
}

// Covers a null handle, an empty value and an unknown name. None of them throws; each gives one
// warning. The last names the hash and not "Closed", because a name is turned into an ID before
// the search.
TEST_F(AnimatorPropertiesTest, AMissingHandleOrValueIsWarnedAbout)
{
    door->SetProperty(nullptr, 1.0f);
    door->SetProperty(&door->speed, Engine::DynamicValue());
    door->SetProperty("Closed", true);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("DoorProperties [Door]: : Cannot set property NULL.",
                            "DoorProperties [Door]: : Can't set value NULL.",
                            "DoorProperties [Door]: : No property with ID '" +
                                std::to_string(Hash("Closed")) + "'.\nUnable to set the property."));
}

} // namespace AnimatorTests

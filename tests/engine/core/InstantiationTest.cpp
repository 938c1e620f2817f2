/*
 * Copies scene objects that carry a Holder component and compares the copies with their originals.
 * Holder lists its fields in Describe, and those listed are what a copy takes over; references
 * need extra care, since some point inside the copied tree and some outside it. Holder also notes
 * what it sees in Awake, which shows whether the fields were filled in before that callback ran.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// A plain struct inside a component: it has no engine base class, but its own Describe lets it be
// copied field by field as part of Holder.
struct Settings
{
    int count = 3;
    std::vector<float> weights;

    static void Describe(TypeBuilder<Settings>& type)
    {
        type.Field("count", &Settings::count).Field("weights", &Settings::weights);
    }
};

class Holder : public Behaviour
{
public:
    // The two fields that Awake writes are left out on purpose of the copied state. The original's
    // awakeCalls is already 1, so a copied counter would read 2 after the copy's own Awake.
    static void Describe(TypeBuilder<Holder>& type)
    {
        type.Base<Behaviour>()
            .Field("label", &Holder::label)
            .Field("tint", &Holder::tint)
            .Field("settings", &Holder::settings)
            .Field("partner", &Holder::partner)
            .Field("outside", &Holder::outside);
    }

    std::string label = "default";
    Color tint = Color::White();
    Settings settings;
    Ref<Holder> partner;
    Ref<SceneObject> outside;
    int awakeCalls = 0;
    // Keeps the label as it was during Awake; "default" here would mean that the callback ran
    // before the fields were copied.
    std::string seenLabelAtAwake;

protected:
    void Awake() override
    {
        ++awakeCalls;
        seenLabelAtAwake = label;
    }
};

TEST(Instantiation, CopiesFieldsAndPointsInnerReferencesAtTheCopies)
{
    Runtime runtime;
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    SceneObject* original = SceneObject::Create("Board");
    original->SetTag("Ball");
    original->SetLayer(3);
    original->GetTransform()->SetLocalPosition({1, 2, 0});
    auto* root = original->AddComponent<Holder>();
    auto* child = SceneObject::Create("Tiles", original)->AddComponent<Holder>();
    root->label = "root";
    root->tint = Color::Red();
    root->settings.count = 7;
    root->settings.weights = {0.5f, 2};
    // Root and child point at each other, so neither can be copied completely before the other
    // exists. The outside reference leads to an object that is not part of the copied tree.
    root->partner = child;
    root->outside = elsewhere;
    child->partner = root;
    child->SetEnabled(false);

    SceneObject* copy = Instantiate(*original);
    // A second copy of the same original shows that copies share nothing with each other.
    SceneObject* second = Instantiate(*original);

    EXPECT_EQ(copy->Name(), "Board(Clone)");
    EXPECT_EQ(copy->Tag(), "Ball");
    EXPECT_EQ(copy->Layer(), 3);
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(1, 2, 0));
    auto* copyRoot = copy->GetComponent<Holder>();
    // Only the top object gets the "(Clone)" suffix; the child is still found under its old name.
    auto* copyChild = copy->Find("Tiles")->GetComponent<Holder>();
    EXPECT_EQ(copyRoot->label, "root");
    EXPECT_EQ(copyRoot->seenLabelAtAwake, "root");
    EXPECT_EQ(copyRoot->awakeCalls, 1);
    EXPECT_EQ(copyRoot->tint, Color::Red());
    EXPECT_EQ(copyRoot->settings.count, 7);
    EXPECT_THAT(copyRoot->settings.weights, ::testing::ElementsAre(0.5f, 2.0f));
    // References within the tree now lead to the copies, while the outside one still leads to the
    // same object as before.
    EXPECT_EQ(copyRoot->partner.Get(), copyChild);
    EXPECT_EQ(copyChild->partner.Get(), copyRoot);
    EXPECT_EQ(copyRoot->outside.Get(), elsewhere);
    EXPECT_FALSE(copyChild->Enabled());

    copyRoot->label = "changed";
    EXPECT_EQ(root->label, "root");
    EXPECT_EQ(second->GetComponent<Holder>()->label, "root");
    EXPECT_NE(second->GetComponent<Holder>()->partner.Get(), copyChild);
}

TEST(Instantiation, ComponentFormReturnsTheCopysComponentAndPlacesUnderTheParent)
{
    Runtime runtime;
    SceneObject* original = SceneObject::Create("Ball");
    auto* holder = original->AddComponent<Holder>();
    SceneObject* parent = SceneObject::Create("Objects");
    parent->GetTransform()->SetPosition({10, 0, 0});

    // Given a component, the call copies its whole scene object and returns the matching component
    // of the copy. The copy keeps its local position of zero, so under this parent it ends up at
    // 10 on the x axis.
    Holder* copy = Instantiation::Instantiate(*holder, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSceneObject()->Parent(), parent);
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(10, 0, 0));

    SceneObject* placed = Instantiate(*original, Vector3(0, 5, 0), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(0, 5, 0));
    EXPECT_NEAR(placed->GetTransform()->EulerAngles().z, 90, 1e-3);
}

TEST(Instantiation, AnInactiveTemplateGivesAnInactiveCopyWithoutCallbacks)
{
    Runtime runtime;
    SceneObject* original = SceneObject::Create("Hidden");
    // Deactivated before the component is added, so the template's Holder gets no Awake either.
    // The copy's Awake is held back until the copy is activated.
    original->SetActive(false);
    original->AddComponent<Holder>();
    SceneObject* copy = Instantiate(*original);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCalls, 0);
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCalls, 1);
}

} // namespace

/*
 * Exercises the object tree: finding components, limits on adding them, active state, sibling
 * order, transforms and the loading of scenes. Small behaviour classes with different type
 * descriptions serve as things to look up or to refuse. Most tests build a little tree and read it
 * back, while those on refused operations capture the log and compare the exact message. Every
 * test makes its own Runtime first, as objects and scenes live inside it.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

class Base : public Behaviour
{
public:
    static void Describe(TypeBuilder<Base>& type) { type.Base<Behaviour>(); }
};

class Derived : public Base
{
public:
    // Naming Base here links the described types, and look-ups for Base also return Derived
    // components.
    static void Describe(TypeBuilder<Derived>& type) { type.Base<Base>(); }
};

class Single : public Behaviour
{
public:
    static void Describe(TypeBuilder<Single>& type) { type.Base<Behaviour>().DisallowMultiple(); }
};

class Needy : public Behaviour
{
public:
    // Adding a Needy brings a Single along if the object has none yet.
    static void Describe(TypeBuilder<Needy>& type) { type.Base<Behaviour>().Requires<Single>(); }
};

// Turns components into the names of their objects, so that an order can be compared as readable
// text.
std::vector<std::string> Names(const std::vector<Base*>& found)
{
    std::vector<std::string> names;
    for (Base* component : found)
        names.push_back(component->Name());
    return names;
}

TEST(SceneObject, LookUpsFindBaseClassesDepthFirstAndRespectInactiveObjects)
{
    Runtime runtime;
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* a1 = SceneObject::Create("a1", a);
    SceneObject* b = SceneObject::Create("b", root);
    // Components are added to the child before its parent, so the order of the results below must
    // come from the tree and not from the time of adding.
    a1->AddComponent<Derived>();
    a->AddComponent<Base>();
    b->AddComponent<Derived>();
    b->SetActive(false);

    // A parent comes before its children, and b is left out because it is inactive. Passing true
    // in the next check brings it in.
    EXPECT_THAT(Names(root->GetComponentsInChildren<Base>()), ElementsAre("a", "a1"));
    EXPECT_THAT(Names(root->GetComponentsInChildren<Base>(true)), ElementsAre("a", "a1", "b"));
    // The object a is visited first, but its plain Base is no Derived, so the search goes on to
    // a1.
    EXPECT_EQ(root->GetComponentInChildren<Derived>()->Name(), "a1");
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(a1->GetComponentInParent<Base>()->Name(), "a1");
    EXPECT_THAT(Names(a1->GetComponentsInParent<Base>()), ElementsAre("a1", "a"));
    // The plain look-up stays on the one object, and root carries no such component.
    EXPECT_EQ(root->GetComponent<Base>(), nullptr);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Base>().size(), 2u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Base>(true).size(), 3u);
    // A slash steps down one level, and a missing part of the path gives null.
    EXPECT_EQ(root->Find("a/a1"), a1);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
}

TEST(SceneObject, RequiredComponentsComeFirstAndOneCopyClassesRefuseASecond)
{
    Runtime runtime;
    SceneObject* object = SceneObject::Create("o");
    object->AddComponent<Needy>();
    EXPECT_NE(object->GetComponent<Single>(), nullptr);
    LogCapture capture;
    // A refused component gives null and a warning, so callers adding such a class must check the
    // result. The existing copy stays.
    EXPECT_EQ(object->AddComponent<Single>(), nullptr);
    EXPECT_EQ(object->GetComponents<Single>().size(), 1u);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("The component 'Single' can't be added to 'o': it allows one copy per object."));
}

TEST(SceneObject, ActiveInHierarchyFollowsTheParents)
{
    Runtime runtime;
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent);
    parent->SetActive(false);
    // The child's own flag is untouched; only the state combined with its parents changes, so
    // leaving the inactive parent makes it active again.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetParent(nullptr);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(child->GetScene(), SceneManager::ActiveScene());
}

TEST(SceneObject, SiblingOrderCanBeChanged)
{
    Runtime runtime;
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* a = SceneObject::Create("a", parent);
    SceneObject::Create("b", parent);
    SceneObject* c = SceneObject::Create("c", parent);
    // From a, b, c this gives c, a, b, and moving a to the end then gives c, b, a.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    std::vector<std::string> names;
    for (SceneObject* child : parent->Children())
        names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("c", "b", "a"));
    EXPECT_EQ(a->SiblingIndex(), 2);
}

TEST(Transform, WorldPoseComposesRotatedAndScaledParents)
{
    Runtime runtime;
    SceneObject* parent = SceneObject::Create("p");
    parent->GetTransform()->SetPosition({1, 0, 0});
    parent->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("c", parent);
    // The local offset (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and
    // moved by the parent's position to (1, 2, 0).
    child->GetTransform()->SetLocalPosition({1, 0, 0});

    EXPECT_THAT(child->GetTransform()->Position(), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(child->GetTransform()->InverseTransformPoint(Vector3(1, 2, 0)), IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(child->GetTransform()->LossyScale(), IsNear(Vector3(2, 2, 2)));

    // By default a change of parent keeps the pose in the world, so the local values are
    // recomputed and the child takes on the 90 degrees it had from its parent.
    child->SetParent(nullptr);
    EXPECT_THAT(child->GetTransform()->Position(), IsNear(Vector3(1, 2, 0)));
    EXPECT_NEAR(child->GetTransform()->EulerAngles().z, 90, 1e-3);
    // With false the local values are kept instead. The child still reads (1, 2, 0) locally, but
    // this now counts from the parent, so it jumps in the world.
    child->SetParent(parent, false);
    EXPECT_THAT(child->GetTransform()->LocalPosition(), IsNear(Vector3(1, 2, 0)));
}

TEST(Transform, RotateAroundTurnsPositionAndRotation)
{
    Runtime runtime;
    Transform* transform = SceneObject::Create("o")->GetTransform();
    transform->SetPosition({2, 0, 0});
    // A quarter turn about the z axis through the origin carries the point from the x axis to the
    // y axis, and the object's own rotation turns by the same angle.
    transform->RotateAround(Vector3::Zero(), Vector3::Forward(), 90);
    EXPECT_THAT(transform->Position(), IsNear(Vector3(0, 2, 0)));
    EXPECT_NEAR(transform->EulerAngles().z, 90, 1e-3);
}

TEST(Transform, CannotBeDestroyedOnItsOwn)
{
    Runtime runtime;
    SceneObject* object = SceneObject::Create("o");
    LogCapture capture;
    // A scene object can't be without its transform, so the request is refused with an error and
    // the transform stays alive.
    Object::Destroy(object->GetTransform());
    EXPECT_TRUE(object->GetTransform()->IsAlive());
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("A transform can't be destroyed on its own; destroy its scene object instead."));
}

TEST(SceneManager, LoadsSinglyAndAdditivelyAndKeepsAliveAcrossLoads)
{
    Runtime runtime;
    std::vector<std::string> events;
    SceneManager::SceneUnloaded().Add([&](Scene* scene) { events.push_back("unloaded " + scene->Name()); });
    SceneManager::RegisterScene("One", [](Scene&) { SceneObject::Create("one"); });
    SceneManager::RegisterScene("Two", [](Scene&) { SceneObject::Create("two"); });

    Scene* one = SceneManager::LoadScene("One");
    SceneObject::Create("kept")->GetTransform();
    // Moves the object out of reach of scene loads. It does not add to the scene count checked
    // below.
    SceneManager::KeepAlive(SceneObject::FindByName("kept"));
    // An additive load leaves the first scene in place and active.
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveScene(), one);

    // A single load replaces all the loaded scenes, including the earlier copy of the same name,
    // and the new one becomes active.
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Two");
    EXPECT_NE(SceneObject::FindByName("kept"), nullptr);
    EXPECT_EQ(SceneObject::FindByName("one"), nullptr);
    // The first entry is the scene that was there before any load; the additive load caused no
    // entry.
    EXPECT_THAT(events, ElementsAre("unloaded Untitled", "unloaded One", "unloaded Two"));

    LogCapture capture;
    // An unknown name gives null and an error in the log rather than an exception, so callers have
    // to check the result.
    EXPECT_EQ(SceneManager::LoadScene("Missing"), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("The scene 'Missing' can't be loaded: no scene of that name is known."));
}

} // namespace

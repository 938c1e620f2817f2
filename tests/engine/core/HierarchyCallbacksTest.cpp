/*
 * Establishes who is told, and in what order, when the object tree or a canvas group changes. Each
 * probe writes its object's name and the kind of callback to the shared list g_heard, and the
 * tests compare that list with the expected sequence. The fixture empties the list once its tree
 * is built, so a test sees only what its own steps cause.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

std::vector<std::string> g_heard;

class HierarchyProbe : public Behaviour
{
public:
    static void Describe(TypeBuilder<HierarchyProbe>& type) { type.Base<Behaviour>(); }

    void OnParentChanged() override { Record("parent"); }
    void OnChildrenChanged() override { Record("children"); }
    void OnCanvasGroupChanged() override { Record("group"); }

private:
    void Record(const char* what) { g_heard.push_back(Name() + " " + what); }
};

SceneObject* Probed(const char* name, SceneObject* parent = nullptr)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<HierarchyProbe>();
    return object;
}

/// A (with child C and grandchild G) and B, each with a probe; what was heard so far is cleared.
class HierarchyCallbacksTest : public ::testing::Test
{
protected:
    HierarchyCallbacksTest()
    {
        a = Probed("A");
        b = Probed("B");
        c = Probed("C", a);
        g = Probed("G", c);
        g_heard.clear();
    }

    // As a member it exists before the constructor body runs, which creates objects and needs a
    // running runtime.
    Runtime runtime;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;
    SceneObject* g = nullptr;
};

TEST_F(HierarchyCallbacksTest, MovingAnObjectTellsItsSubtreeAndBothParents)
{
    // The moved object hears first, then its descendants, then the old parent and last the new
    // one.
    c->SetParent(b);
    EXPECT_THAT(g_heard, ElementsAre("C parent", "G parent", "A children", "B children"));

    g_heard.clear();
    // B is already the parent, so this call is silent. The move to the root below has no new
    // parent to tell, which leaves three entries.
    c->SetParent(b);
    c->SetParent(nullptr);
    EXPECT_THAT(g_heard, ElementsAre("C parent", "G parent", "B children"));
}

TEST_F(HierarchyCallbacksTest, ChildrenChangeWhenAddedDestroyedOrReordered)
{
    SceneObject* d = SceneObject::Create("D", a);
    Instantiate(*g, a);
    // D stands behind C, so this is a real move; the repeat changes nothing. With the creation,
    // the copy and the destruction that makes four entries, the last of them heard without any
    // frame being run.
    d->SetSiblingIndex(0);
    d->SetSiblingIndex(0);
    Object::Destroy(d);
    EXPECT_THAT(g_heard, ElementsAre("A children", "A children", "A children", "A children"));
}

TEST_F(HierarchyCallbacksTest, InactiveObjectsHearNothing)
{
    c->SetActive(false);
    b->SetActive(false);
    g_heard.clear();

    // C and G are inactive, and so is the new parent B, which leaves A as the only listener. B
    // also misses the arrival of D.
    c->SetParent(b);
    SceneObject::Create("D", b);

    EXPECT_THAT(g_heard, ElementsAre("A children"));
}

TEST_F(HierarchyCallbacksTest, ACanvasGroupTellsItsObjectAndThoseBelowOfEveryChange)
{
    // Adding the group counts as the first change. Repeating the alpha and setting raycast
    // blocking to true change nothing, so alpha, interactable and disabling bring the total to
    // four changes, each heard by C and then G.
    auto* group = c->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    group->SetAlpha(0.5f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(true);
    group->SetEnabled(false);
    EXPECT_THAT(g_heard, ElementsAre("C group", "G group", "C group", "G group", "C group", "G group",
                                     "C group", "G group"));
}

} // namespace

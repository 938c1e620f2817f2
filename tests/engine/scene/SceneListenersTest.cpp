/*
 * Checks listeners that are wired in a document instead of in code. The same JSON is saved as a
 * scene and as a template: a button's list names a target by id, a method by name and an argument
 * to pass. Invoking the list has to reach the tally in the same tree, whether that tree was
 * loaded, cloned or written and built again. The counts of the separate trees show which tally was
 * called.
 */
#include "engine/core/Behaviour.h"
#include "engine/registration/EngineTypes.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/events/ListenerList.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/Template.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;

namespace
{

class PushButton : public Behaviour
{
public:
    static void Describe(TypeBuilder<PushButton>& type)
    {
        // Describing the list as a field lets a document fill it and lets a clone or a written
        // copy carry it along.
        type.Base<Behaviour>().Field("onPress", &PushButton::onPress);
    }
    ListenerList<> onPress;
};

class Tally : public Behaviour
{
public:
    static void Describe(TypeBuilder<Tally>& type)
    {
        // Registering the method by name is what lets the "method" entry of a document find it.
        type.Base<Behaviour>().Field("count", &Tally::count).Method("Add", &Tally::Add);
    }
    int count = 0;
    void Add(int amount) { count += amount; }
};

/// A button wired to a tally beside it: in a scene, and in a template that holds both.
const char* PANEL = R"({"objects": [{"id": 1, "name": "Panel", "children": [
    {"id": 2, "name": "Button", "components": [{"type": "PushButton", "id": 3,
        "fields": {"onPress": [{"target": {"ref": 5}, "method": "Add", "argument": 2}]}}]},
    {"id": 4, "name": "Tally", "components": [{"type": "Tally", "id": 5}]}]}]})";

class SceneListenersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterEngineTypes();
        // Both components must be known by name before a document that mentions them is loaded.
        TypeInfo::Of<PushButton>();
        TypeInfo::Of<Tally>();
        std::filesystem::create_directories(root / "Resources" / "Widgets");
        std::filesystem::create_directories(root / "Scenes");
        ASSERT_TRUE(FileSystem::WriteAllText((root / "Scenes" / "Menu.scene").string(), PANEL));
        ASSERT_TRUE(
            FileSystem::WriteAllText((root / "Resources" / "Widgets" / "Panel.template").string(), PANEL));
        AssetFolders::SetRoot(root.string());
        // Comes after the root is set and Menu.scene is written, so the scene can be found by its
        // name.
        SceneFile::RegisterSceneFolder();
    }
    void TearDown() override
    {
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    static void Press(SceneObject& panel)
    {
        panel.Find("Button")->GetComponent<PushButton>()->onPress.Invoke();
    }
    static int Count(SceneObject& panel) { return panel.Find("Tally")->GetComponent<Tally>()->count; }

    Support::TempFolder folder{"listeners"};
    std::filesystem::path root = folder.Path();
    Runtime runtime;
};

TEST_F(SceneListenersTest, ASceneWiresAButtonToAMethodOfAnotherComponent)
{
    ASSERT_NE(SceneManager::LoadScene("Menu"), nullptr);
    SceneObject* panel = SceneObject::FindByName("Panel");
    ASSERT_NE(panel, nullptr);
    std::vector<int> seen;
    // Added in code behind the listener from the file. It sees a count of 2 and not 0, so
    // listeners run in order and the wired one goes first.
    panel->Find("Button")->GetComponent<PushButton>()->onPress.AddListener(
        [&] { seen.push_back(Count(*panel)); });

    Press(*panel);

    EXPECT_EQ(Count(*panel), 2);
    EXPECT_THAT(seen, ::testing::ElementsAre(2));
}

TEST_F(SceneListenersTest, EachCloneOfATemplateCallsItsOwnCopy)
{
    auto* panel = Resources::Load<Template>("Widgets/Panel");
    ASSERT_NE(panel, nullptr);
    SceneObject* first = Instantiate(*panel->Root());
    SceneObject* second = Instantiate(*panel->Root());

    Press(*first);
    Press(*first);
    Press(*second);

    // Two presses of 2 make 4 on the first clone and one press makes 2 on the second. The template
    // stays at 0, so no clone still calls its source.
    EXPECT_EQ(Count(*first), 4);
    EXPECT_EQ(Count(*second), 2);
    EXPECT_EQ(Count(*panel->Root()), 0);
}

TEST_F(SceneListenersTest, WritingKeepsTheWiring)
{
    ASSERT_NE(SceneManager::LoadScene("Menu"), nullptr);
    Json written = SceneFile::Write({SceneObject::FindByName("Panel")});
    // The loaded panel stays in the scene, so a copy whose wiring still led to the old tally would
    // be noticed.
    Result<std::vector<SceneObject*>> copy = SceneFile::Build(written);
    ASSERT_TRUE(copy);

    Press(*copy->front());

    EXPECT_EQ(Count(*copy->front()), 2);
    // Two objects bear this name now, and the search has to give the loaded one, whose tally was
    // not pressed.
    EXPECT_EQ(Count(*SceneObject::FindByName("Panel")), 0);
}

} // namespace

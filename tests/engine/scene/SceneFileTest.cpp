/*
 * Checks the way from JSON text to live scene objects and back. Documents are read either from
 * files in a temporary asset folder, by scene name or resource path, or straight from parsed text
 * through SceneFile::Build. The tests then look at the objects, at references between them, and at
 * the errors logged or returned. Types have to be registered before a document names them, and the
 * asset root has to be set before something is loaded by name.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/registration/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/text/Json.h"

#include "support/EngineMatchers.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;

namespace
{

// Has one field for each kind of value under test: a number, a colour, a reference to an object
// and a reference to an asset. The awake counter is left out of Describe, so it is not part of the
// documents.
class Spawner : public Behaviour
{
public:
    static void Describe(TypeBuilder<Spawner>& type)
    {
        type.Base<Behaviour>()
            .Field("count", &Spawner::count)
            .Field("tint", &Spawner::tint)
            .Field("target", &Spawner::target)
            .Field("ball", &Spawner::ball);
    }
    int count = 0;
    Color tint;
    Ref<SceneObject> target;
    Ref<Template> ball;
    int awakeCalls = 0;

protected:
    // Tells a sleeping template, which stays at 0, from a live copy, which reaches 1.
    void Awake() override { ++awakeCalls; }
};

class SceneFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterEngineTypes();
        // Asking for the type info makes the component known under the name "Spawner", which the
        // documents use.
        TypeInfo::Of<Spawner>();
        std::filesystem::create_directories(root / "Resources" / "Balls");
        std::filesystem::create_directories(root / "Scenes");
        AssetFolders::SetRoot(root.string());
    }
    void TearDown() override
    {
        // Runs while the runtime member still exists, since gtest calls TearDown before it
        // destroys the fixture.
        Resources::UnloadUnusedAssets();
        // The root is static and would otherwise go on pointing at the temporary folder after this
        // fixture has gone.
        AssetFolders::SetRoot({});
    }
    void Write(const std::filesystem::path& path, const std::string& text)
    {
        ASSERT_TRUE(FileSystem::WriteAllText(path.string(), text));
    }

    Support::TempFolder folder{"scenes"};
    // Initialised from the folder above, so the order of these members matters. The runtime comes
    // last and is therefore destroyed first, while the folder still exists.
    std::filesystem::path root = folder.Path();
    Runtime runtime;
};

// The ids are local to the document. The spawner's target has the ref 1, which is the ball itself,
// so a copy that kept the template's reference would show up.
const char* BALL = R"({"objects": [{"id": 1, "name": "Ball", "tag": "Ball", "layer": 3, "static": true,
    "transform": {"type": "Engine.Transform", "id": 2, "fields": {"localScale": [0.5, 0.5, 1]}},
    "components": [{"type": "Spawner", "id": 3, "fields": {"count": 2, "tint": [1, 0, 0, 1], "target": {"ref": 1}}}],
    "children": [{"id": 4, "name": "Glow", "active": false}]}]})";

TEST_F(SceneFileTest, ATemplateLoadsAsleepAndEachCopyIsIndependent)
{
    Write(root / "Resources" / "Balls" / "Ball.template", BALL);
    auto* ball = Resources::Load<Template>("Balls/Ball");
    ASSERT_NE(ball, nullptr);
    // Loading builds the objects without waking them, though the root is active in the document.
    EXPECT_EQ(ball->Root()->GetComponent<Spawner>()->awakeCalls, 0);

    SceneObject* first = Instantiate(*ball->Root());
    SceneObject* second = Instantiate(*ball->Root());
    auto* a = first->GetComponent<Spawner>();
    auto* b = second->GetComponent<Spawner>();
    EXPECT_EQ(a->awakeCalls, 1);
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(a->tint, Color(1, 0, 0, 1));
    // A reference to something inside the copied tree is turned to the copy's own object, so the
    // two targets differ.
    EXPECT_EQ(a->target.Get(), first);
    EXPECT_EQ(b->target.Get(), second);
    EXPECT_EQ(first->Tag(), "Ball");
    EXPECT_EQ(first->Layer(), 3);
    EXPECT_TRUE(first->IsStatic());
    EXPECT_THAT(first->GetTransform()->LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    EXPECT_FALSE(first->Find("Glow")->ActiveSelf());
    // Changes one copy to show that neither the other copy nor the template shares its fields.
    a->count = 9;
    EXPECT_EQ(b->count, 2);
    EXPECT_EQ(ball->Root()->GetComponent<Spawner>()->count, 2);
}

TEST_F(SceneFileTest, ScenesLoadByNameAndReferencePackedTemplates)
{
    Write(root / "Resources" / "Balls" / "Ball.template", BALL);
    // An asset is referenced by its resource path, without the extension, and its kind. A "ref"
    // instead names an id within the document.
    Write(root / "Scenes" / "Level.scene", R"({"objects": [{"id": 1, "name": "Spawner",
        "components": [{"type": "Spawner", "id": 2, "fields": {"ball": {"resource": "Balls/Ball", "kind": "Engine.Template"}}}]}]})");
    // Makes the files in the Scenes folder loadable by name, so it comes after the file is written
    // and before LoadScene.
    SceneFile::RegisterSceneFolder();
    Scene* scene = SceneManager::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    auto* spawner = SceneObject::FindByName("Spawner")->GetComponent<Spawner>();
    ASSERT_TRUE(spawner->ball);
    EXPECT_EQ(spawner->ball->Root()->Name(), "Ball");
    EXPECT_EQ(spawner->awakeCalls, 1);
}

TEST_F(SceneFileTest, WritingAndBuildingAgainGivesTheSameObjects)
{
    SceneObject* original = SceneObject::Create("Board");
    original->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* spawner = original->AddComponent<Spawner>();
    spawner->count = 5;
    // The target is a child of the object written, so the reference can be expressed as an id in
    // the same document.
    spawner->target = SceneObject::Create("Tiles", original);
    spawner->target->SetStatic(true);
    spawner->SetEnabled(false);

    Json written = SceneFile::Write({original});
    // Removed at once, so that the objects read below can come from nowhere but the document.
    Object::DestroyImmediate(original);
    Result<std::vector<SceneObject*>> built = SceneFile::Build(written);
    ASSERT_TRUE(built) << built.Error();
    SceneObject* copy = built->front();
    auto* read = copy->GetComponent<Spawner>();
    EXPECT_EQ(read->count, 5);
    EXPECT_FALSE(read->Enabled());
    EXPECT_EQ(read->target.Get(), copy->Find("Tiles"));
    EXPECT_TRUE(copy->Find("Tiles")->IsStatic());
    EXPECT_FALSE(copy->IsStatic());
    // A value of false is left out of the document, and reading its absence gives false again.
    EXPECT_FALSE(written["objects"][0].contains("static"));
    EXPECT_THAT(copy->GetTransform()->LocalPosition(), IsNear(Vector3(1, 2, 3)));
    // Compares the whole document, ids included, so what is written must not depend on which
    // instances were passed in.
    EXPECT_EQ(SceneFile::Write({copy}), written);
}

TEST_F(SceneFileTest, UnknownComponentsAreReportedAndSkipped)
{
    LogCapture capture;
    // The unknown component comes first, to show that the one after it is still built. The ids are
    // left out, so a document may do without them.
    Result<std::vector<SceneObject*>> built = SceneFile::Build(JsonText::Parse(R"({"objects": [{"name": "A",
        "components": [{"type": "Nowhere.Missing"}, {"type": "Spawner", "fields": {"count": 1}}]}]})")
                                                                   .Value());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->front()->GetComponent<Spawner>()->count, 1);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("SceneFile: the component type 'Nowhere.Missing' of 'A' is unknown."));
    // A document whose top level is a list is a failed result, unlike an unknown component, which
    // costs just that component.
    EXPECT_FALSE(SceneFile::Build(Json::array()));
}

// One row: the suffix of the test's name, the document, and the exact error expected. As gtest
// uses the name, it must be unique and made of letters, digits and underscores.
struct MalformedScene
{
    const char* name;
    const char* text;
    const char* error;
};

// Adds just the parameter interface, because TestWithParam would bring in a second ::testing::Test
// base beside the one of SceneFileTest.
class MalformedScenes : public SceneFileTest, public ::testing::WithParamInterface<MalformedScene>
{
};

TEST_P(MalformedScenes, FailTheBuildNamingTheObjectAndTheMemberAndLeaveNothingBehind)
{
    // The rows are well-formed JSON with a wrong shape, so parsing succeeds and the failure comes
    // from Build.
    Result<std::vector<SceneObject*>> built = SceneFile::Build(JsonText::Parse(GetParam().text).Value());
    ASSERT_FALSE(built);
    EXPECT_EQ(built.Error(), GetParam().error);
    // Objects finished before the error are removed too: in the last row "Good" is complete when
    // "Bad" fails, and no root may remain.
    EXPECT_EQ(SceneManager::ActiveScene()->RootCount(), 0);
}

// An error names the object and its path once the name is known, and the path alone when the name
// itself or the whole entry is wrong. An object without a name is reported as 'SceneObject'. Paths
// count from 0, so the second root is objects[1].
INSTANTIATE_TEST_SUITE_P(
    Documents, MalformedScenes,
    ::testing::Values(
        MalformedScene{"LayerOfText", R"({"objects":[{"layer":"x"}]})",
                       "the object 'SceneObject' (objects[0]): the member 'layer' is no integer but string"},
        MalformedScene{"ObjectOfANumber", R"({"objects":[1]})", "objects[0] is no object but number"},
        MalformedScene{
            "ColourOfTexts",
            R"({"objects":[{"name":"Lamp","components":[{"type":"Spawner","fields":{"tint":["a","b","c","d"]}}]}]})",
            "the object 'Lamp' (objects[0]), component 'Spawner': the field 'tint' can't be read: "
            "[json.exception.type_error.302] type must be number, but is string"},
        MalformedScene{"ComponentsOfAnObject", R"({"objects":[{"name":"A","components":{}}]})",
                       "the object 'A' (objects[0]): the member 'components' is no list but object"},
        MalformedScene{"ChildOfText", R"({"objects":[{"name":"A","children":["x"]}]})",
                       "objects[0].children[0] is no object but string"},
        MalformedScene{"LayerOutOfRange", R"({"objects":[{"name":"A","layer":99}]})",
                       "the object 'A' (objects[0]): the member 'layer' is no layer from 0 to 31"},
        MalformedScene{"NameOfANumber", R"({"objects":[{"name":5}]})",
                       "objects[0]: the member 'name' is no text but number"},
        MalformedScene{
            "FieldsOfAList", R"({"objects":[{"name":"A","components":[{"type":"Spawner","fields":[]}]}]})",
            "the object 'A' (objects[0]), component 'Spawner': the member 'fields' is no object but array"},
        MalformedScene{"ALaterRootOfAnotherKind",
                       R"({"objects":[{"name":"Good"},{"name":"Bad","active":1}]})",
                       "the object 'Bad' (objects[1]): the member 'active' is no boolean but number"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SceneFileTest, AMalformedSceneOrTemplateFileFailsItsLoadNamingTheFile)
{
    Write(root / "Scenes" / "Broken.scene", R"({"objects":[{"name":"Tile","layer":"x"}]})");
    Write(root / "Resources" / "Balls" / "Broken.template", R"({"objects":[1]})");
    SceneFile::RegisterSceneFolder();
    LogCapture capture;

    SceneManager::LoadScene("Broken");
    EXPECT_EQ(Resources::Load<Template>("Balls/Broken"), nullptr);

    EXPECT_EQ(SceneManager::ActiveScene()->RootCount(), 0);
    // The order follows the two loads. The scene gives one error; the template gives two, first
    // the reason it can't be built and then the failed resource request.
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre(
                    "SceneFile: '" + (root / "Scenes" / "Broken.scene").string() +
                        "': the object 'Tile' (objects[0]): the member 'layer' is no integer "
                        "but string",
                    "The template 'Balls/Broken' can't be built: objects[0] is no object but "
                    "number",
                    "Resources: the resource at 'Balls/Broken' could not be read as the kind asked for."));
}

} // namespace

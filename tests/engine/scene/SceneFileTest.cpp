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
    void Awake() override { ++awakeCalls; }
};

class SceneFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterEngineTypes();
        TypeInfo::Of<Spawner>();
        std::filesystem::create_directories(root / "Resources" / "Balls");
        std::filesystem::create_directories(root / "Scenes");
        AssetFolders::SetRoot(root.string());
    }
    void TearDown() override
    {
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    void Write(const std::filesystem::path& path, const std::string& text)
    {
        ASSERT_TRUE(FileSystem::WriteAllText(path.string(), text));
    }

    Support::TempFolder folder{"scenes"};
    std::filesystem::path root = folder.Path();
    Runtime runtime;
};

const char* BALL = R"({"objects": [{"id": 1, "name": "Ball", "tag": "Ball", "layer": 3, "static": true,
    "transform": {"type": "Engine.Transform", "id": 2, "fields": {"localScale": [0.5, 0.5, 1]}},
    "components": [{"type": "Spawner", "id": 3, "fields": {"count": 2, "tint": [1, 0, 0, 1], "target": {"ref": 1}}}],
    "children": [{"id": 4, "name": "Glow", "active": false}]}]})";

TEST_F(SceneFileTest, ATemplateLoadsAsleepAndEachCopyIsIndependent)
{
    Write(root / "Resources" / "Balls" / "Ball.template", BALL);
    auto* ball = Resources::Load<Template>("Balls/Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Root()->GetComponent<Spawner>()->awakeCalls, 0);

    SceneObject* first = Instantiate(*ball->Root());
    SceneObject* second = Instantiate(*ball->Root());
    auto* a = first->GetComponent<Spawner>();
    auto* b = second->GetComponent<Spawner>();
    EXPECT_EQ(a->awakeCalls, 1);
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(a->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(a->target.Get(), first);
    EXPECT_EQ(b->target.Get(), second);
    EXPECT_EQ(first->Tag(), "Ball");
    EXPECT_EQ(first->Layer(), 3);
    EXPECT_TRUE(first->IsStatic());
    EXPECT_THAT(first->GetTransform()->LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    EXPECT_FALSE(first->Find("Glow")->ActiveSelf());
    a->count = 9;
    EXPECT_EQ(b->count, 2);
    EXPECT_EQ(ball->Root()->GetComponent<Spawner>()->count, 2);
}

TEST_F(SceneFileTest, ScenesLoadByNameAndReferencePackedTemplates)
{
    Write(root / "Resources" / "Balls" / "Ball.template", BALL);
    Write(root / "Scenes" / "Level.scene", R"({"objects": [{"id": 1, "name": "Spawner",
        "components": [{"type": "Spawner", "id": 2, "fields": {"ball": {"resource": "Balls/Ball", "kind": "Engine.Template"}}}]}]})");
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
    spawner->target = SceneObject::Create("Tiles", original);
    spawner->target->SetStatic(true);
    spawner->SetEnabled(false);

    Json written = SceneFile::Write({original});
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
    EXPECT_FALSE(written["objects"][0].contains("static"));
    EXPECT_THAT(copy->GetTransform()->LocalPosition(), IsNear(Vector3(1, 2, 3)));
    EXPECT_EQ(SceneFile::Write({copy}), written);
}

TEST_F(SceneFileTest, UnknownComponentsAreReportedAndSkipped)
{
    LogCapture capture;
    Result<std::vector<SceneObject*>> built = SceneFile::Build(JsonText::Parse(R"({"objects": [{"name": "A",
        "components": [{"type": "Nowhere.Missing"}, {"type": "Spawner", "fields": {"count": 1}}]}]})")
                                                                   .Value());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->front()->GetComponent<Spawner>()->count, 1);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("SceneFile: the component type 'Nowhere.Missing' of 'A' is unknown."));
    EXPECT_FALSE(SceneFile::Build(Json::array()));
}

} // namespace

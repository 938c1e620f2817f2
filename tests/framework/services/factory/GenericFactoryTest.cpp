/*
 * Checks a pool of scene object copies keyed by component type, reached through static calls that
 * find the factory placed in the scene. The fixture builds two templates that share the Bullet
 * key. Its Factory helper stores the entries while the object is inactive, so activation is the
 * moment they are read and start copies are made. Tests then take copies with Get, give them back
 * with Return, and judge the result by child counts, clone names and captured log messages, whose
 * wording and order count.
 */
#include "framework/services/factory/GenericFactory.h"

#include "framework/services/factory/GenericFactoryTemplate.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include "support/ServicesFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zemu::Factory::GenericFactory;
using Zemu::Factory::GenericFactoryTemplate;

namespace
{

/// The key component of the templates.
class Bullet : public Behaviour
{
public:
    static void Describe(TypeBuilder<Bullet>& type) { type.Base<Behaviour>(); }
};

/// Templates "First" and "Second" carrying a Bullet, and a factory placed as a scene would place it.
class GenericFactoryTest : public Support::ServicesFixture
{
protected:
    static constexpr const char* PREFIX = "GenericFactory [Factory]: :";

    GenericFactoryTest()
    {
        first = MakeTemplate("First");
        second = MakeTemplate("Second");
    }

    std::unique_ptr<Template> MakeTemplate(const std::string& name)
    {
        auto root = std::make_unique<SceneObject>(name);
        // Differs from the factory's own position of (10, 0, 0), so a copy shifted by its parent
        // would show up at (11, 2, 0) instead of (1, 2, 0).
        root->GetTransform()->SetPosition({1, 2, 0});
        root->AddComponent<Bullet>();
        return std::make_unique<Template>(name, std::move(root));
    }
    // Fills a default entry through its stored field names, because the constructor that takes a
    // component registers itself at once and would need a live factory. Either pointer may be
    // null, which lets tests build entries the factory has to refuse.
    static GenericFactoryTemplate Entry(SceneObject* object, Component* component, int startAmount)
    {
        GenericFactoryTemplate entry;
        StoredFields::SetField(&entry, "_template", Ref<SceneObject>(object));
        StoredFields::SetField(&entry, "_component", Ref<Component>(component));
        StoredFields::SetField(&entry, "_startAmount", startAmount);
        return entry;
    }
    static GenericFactoryTemplate Entry(const Template& source, int startAmount)
    {
        return Entry(source.Root(), source.Root()->GetComponent<Bullet>(), startAmount);
    }
    GenericFactory* Factory(const std::vector<GenericFactoryTemplate>& entries)
    {
        SceneObject* object = SceneObject::Create("Factory");
        object->GetTransform()->SetPosition({10, 0, 0});
        // Must precede AddComponent: on an active object the factory could start before its
        // entries are stored. Activating afterwards lets it read the full list.
        object->SetActive(false);
        auto* factory = object->AddComponent<GenericFactory>();
        StoredFields::SetField(factory, "_factoryTemplates", entries);
        object->SetActive(true);
        return factory;
    }
    static std::vector<std::string> Names(const std::vector<Bullet*>& bullets)
    {
        std::vector<std::string> names;
        for (const Bullet* bullet : bullets)
            names.push_back(bullet ? bullet->Name() : "null");
        return names;
    }

    std::unique_ptr<Template> first;
    std::unique_ptr<Template> second;
    LogCapture log;
};

TEST_F(GenericFactoryTest, StartCopiesComeFromTheLastEntryAndGrowthFromTheFirst)
{
    // Both entries have the key Bullet. The factory reports a duplicate, yet the later start
    // amount wins: 2 children exist, not 1 + 2 = 3.
    GenericFactory* factory = Factory({Entry(*first, 1), Entry(*second, 2)});
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ElementsAre(std::string(PREFIX) +
                    " Duplicate Component 'Bullet'.\nEvery Component in the factory must be unique."));
    ASSERT_EQ(factory->GetSceneObject()->ChildCount(), 2);
    EXPECT_FALSE(factory->GetSceneObject()->Child(0)->ActiveSelf());

    // The two queued copies of Second go first. The queue is then empty, so the third is newly
    // made, and growth uses the first entry with that key.
    std::vector<Bullet*> bullets = GenericFactory::Get<Bullet>(3);
    EXPECT_THAT(Names(bullets), ElementsAre("Second(Clone)", "Second(Clone)", "First(Clone)"));
    for (const Bullet* bullet : bullets)
    {
        EXPECT_TRUE(bullet->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(bullet->GetSceneObject()->Parent(), factory->GetSceneObject());
        EXPECT_EQ(bullet->GetTransform()->Position(), Vector3(1, 2, 0));
    }
    EXPECT_EQ(factory->FactoryTemplates().size(), 2u);
}

TEST_F(GenericFactoryTest, ReturnedCopiesAreReusedOldestFirstAndDestroyedOnesDropped)
{
    Factory({Entry(*first, 3)});
    std::vector<Bullet*> out = GenericFactory::Get<Bullet>(3);
    out[0]->GetSceneObject()->SetParent(nullptr);
    GenericFactory::Return(std::vector<Bullet*>{out[2], out[0], out[1]});
    EXPECT_FALSE(out[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(out[0]->GetSceneObject()->Parent()->Name(), "Factory");
    // The queue now holds out[2], out[0], out[1]. Destroying its oldest element makes the next Get
    // pass over it and give out[0], with no frame run in between and nothing logged.
    Object::Destroy(out[2]->GetSceneObject());
    EXPECT_EQ(GenericFactory::Get<Bullet>(), out[0]);
    EXPECT_EQ(GenericFactory::Get<Bullet>(), out[1]);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(GenericFactoryTest, ACopyReturnedTwiceIsQueuedOnce)
{
    Factory({Entry(*first, 0)});
    Bullet* bullet = GenericFactory::Get<Bullet>();
    GenericFactory::Return(bullet);
    GenericFactory::Return(bullet);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Skipping: element 'First(Clone)' is already in the Factory."));
    // With the copy queued once, the first Get empties the queue and the second makes a new copy.
    // A double entry would hand one object to two callers.
    EXPECT_EQ(GenericFactory::Get<Bullet>(), bullet);
    EXPECT_NE(GenericFactory::Get<Bullet>(), bullet);
}

TEST_F(GenericFactoryTest, UnknownComponentsAreErrors)
{
    Factory({Entry(*first, 1)});
    SceneObject* sprite = SceneObject::Create("Sprite");
    auto* renderer = sprite->AddComponent<SpriteRenderer>();
    // The result keeps the requested length of 3, filled with nulls, and the error is logged once
    // per element, hence three equal messages below.
    EXPECT_THAT(GenericFactory::Get<SpriteRenderer>(3), ElementsAre(nullptr, nullptr, nullptr));
    GenericFactory::Return(renderer);
    GenericFactory::Remove<SpriteRenderer>();
    EXPECT_FALSE(GenericFactory::HasComponent<SpriteRenderer>());
    EXPECT_TRUE(GenericFactory::HasComponent<Bullet>());
    const std::string missing =
        std::string(PREFIX) + " No FactoryTemplate with Component 'SpriteRenderer' registered.";
    EXPECT_THAT(
        log.Messages(),
        ElementsAre(
            missing, missing, missing,
            std::string(PREFIX) + " Can't return element. Component 'SpriteRenderer' is not in the Factory.",
            std::string(PREFIX) + " Can't remove Component 'SpriteRenderer'. Not present in the Factory."));
    EXPECT_TRUE(sprite->ActiveSelf());
    EXPECT_EQ(sprite->Parent(), nullptr);
}

TEST_F(GenericFactoryTest, PoorlyConfiguredEntriesAreRemoved)
{
    auto* elsewhere = SceneObject::Create("Elsewhere")->AddComponent<SpriteRenderer>();
    // The five entries are: no template, no component, a negative amount, a component from another
    // object, and a sound one. The fourth is not removed but fails at instantiation, so 5 - 3 = 2
    // entries remain.
    GenericFactory* factory =
        Factory({Entry(nullptr, first->Root()->GetComponent<Bullet>(), 1), Entry(first->Root(), nullptr, 1),
                 Entry(*first, -1), Entry(first->Root(), elsewhere, 1), Entry(*second, 1)});
    const std::string removed =
        std::string(PREFIX) + " FactoryTemplate is poorly configured and will be removed.";
    EXPECT_THAT(log.Messages(),
                ElementsAre(std::string(PREFIX) +
                                " Failed to instantiate FactoryTemplate 'First'.\nTemplate does "
                                "not contain the Component 'SpriteRenderer'.",
                            removed, removed, removed));
    EXPECT_EQ(factory->FactoryTemplates().size(), 2u);
    // The copy that lacks its key stays inactive beside the start copy.
    EXPECT_EQ(factory->GetSceneObject()->ChildCount(), 2);
}

TEST_F(GenericFactoryTest, RemovingAKeyDestroysItsQueuedCopiesOnly)
{
    GenericFactory* factory = Factory({Entry(*first, 3)});
    // One copy is out and two are queued. Remove destroys the two, which takes effect once a frame
    // has run, and leaves the copy in use as the one child.
    Bullet* out = GenericFactory::Get<Bullet>();
    GenericFactory::Remove<Bullet>();
    Frames(1);
    EXPECT_EQ(factory->GetSceneObject()->ChildCount(), 1);
    EXPECT_TRUE(IsAlive(out));
    GenericFactory::Return(out);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre(std::string(PREFIX) +
                            " Can't return element. Component 'Bullet' is not in the Factory."));
}

TEST_F(GenericFactoryTest, EntriesMadeInCodeRegisterAtOnce)
{
    GenericFactoryTemplate orphan(first->Root()->GetComponent<Bullet>(), 1);
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ElementsAre("GenericFactory RegisterFactoryTemplate needs a live GenericFactory; place one in the "
                    "scene."));
    log.Clear();
    GenericFactory* factory = Factory({});
    // Registers on construction, making its 2 start copies at once. Registering the same entry
    // again gives a warning and leaves the list at 1.
    GenericFactoryTemplate entry(first->Root()->GetComponent<Bullet>(), 2);
    EXPECT_TRUE(GenericFactory::HasComponent<Bullet>());
    EXPECT_EQ(factory->GetSceneObject()->ChildCount(), 2);
    GenericFactory::RegisterFactoryTemplate(entry);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Skipping: FactoryTemplate 'First' is already registered."));
    EXPECT_EQ(factory->FactoryTemplates().size(), 1u);
}

} // namespace

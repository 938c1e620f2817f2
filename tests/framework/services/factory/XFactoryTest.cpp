/*
 * Checks a pool whose keys are enum values read from a behaviour on the template, rather than
 * component types. MakeTemplate stores the key on the template's root, Entry wraps that behaviour
 * with a start amount, and Factory activates a factory object once its list is filled. Copies then
 * travel through the static Get, Return and Remove calls, with hierarchy and log messages as
 * evidence.
 */
#include "framework/services/factory/XFactory.h"

#include "framework/services/factory/XFactoryBehaviour.h"
#include "framework/services/factory/XFactoryTemplate.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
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
using Zemu::Factory::XFactory;
using Zemu::Factory::XFactoryBehaviour;
using Zemu::Factory::XFactoryTemplate;
using Zemu::Factory::XFactoryTypes;

namespace
{

/// A key a project would add.
constexpr auto SPARK = static_cast<XFactoryTypes>(1);

/// Templates of sprites marked Unknown ("Coin", "Gem") and SPARK ("Spark").
class XFactoryTest : public Support::ServicesFixture
{
protected:
    static constexpr const char* PREFIX = "XFactory [Factory]: :";

    std::unique_ptr<Template> MakeTemplate(const std::string& name, XFactoryTypes type)
    {
        auto root = std::make_unique<SceneObject>(name);
        root->AddComponent<SpriteRenderer>();
        StoredFields::SetField(root->AddComponent<XFactoryBehaviour>(), "_type", type);
        return std::make_unique<Template>(name, std::move(root));
    }
    // Sets no key of its own, since the entry takes it from the template's behaviour. A null
    // source gives an entry without a template.
    static XFactoryTemplate Entry(const Template* source, int startAmount)
    {
        XFactoryTemplate entry;
        StoredFields::SetField(
            &entry, "_template",
            Ref<XFactoryBehaviour>(source ? source->Root()->GetComponent<XFactoryBehaviour>() : nullptr));
        StoredFields::SetField(&entry, "_startAmount", startAmount);
        return entry;
    }
    XFactory* Factory(const std::vector<XFactoryTemplate>& entries)
    {
        SceneObject* object = SceneObject::Create("Factory");
        object->SetActive(false);
        auto* factory = object->AddComponent<XFactory>();
        StoredFields::SetField(factory, "_factoryTemplates", entries);
        object->SetActive(true);
        return factory;
    }

    // MakeTemplate runs here during construction and may not use fixture fields declared further
    // down, which do not exist yet.
    std::unique_ptr<Template> coin = MakeTemplate("Coin", XFactoryTypes::Unknown);
    std::unique_ptr<Template> gem = MakeTemplate("Gem", XFactoryTypes::Unknown);
    std::unique_ptr<Template> spark = MakeTemplate("Spark", SPARK);
    LogCapture log;
};

TEST_F(XFactoryTest, ServesEachTypeFromItsEntries)
{
    // Coin and Gem share the key Unknown. The start copies add up to 0 + 1 + 2 = 3, so the later
    // duplicate still adds its two.
    XFactory* factory = Factory({Entry(coin.get(), 0), Entry(spark.get(), 1), Entry(gem.get(), 2)});
    EXPECT_THAT(
        log.Messages(),
        ElementsAre(std::string(PREFIX) +
                    " Duplicate Type 'Unknown'.\nThere can only be one entry for each XFactoryType."));
    EXPECT_EQ(factory->GetSceneObject()->ChildCount(), 3);

    // The two queued Gem copies are used up first; the third is made from Coin, the first entry
    // with this key.
    std::vector<XFactoryBehaviour*> unknown = XFactory::Get(XFactoryTypes::Unknown, 3);
    EXPECT_EQ(unknown[0]->Name(), "Gem(Clone)");
    EXPECT_EQ(unknown[1]->Name(), "Gem(Clone)");
    EXPECT_EQ(unknown[2]->Name(), "Coin(Clone)");
    auto* sprite = XFactory::Get<SpriteRenderer>(SPARK);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Spark(Clone)");
    EXPECT_TRUE(sprite->GetSceneObject()->ActiveSelf());

    // Queues both Gem copies and then Coin, so the second Return of unknown[0] is refused and that
    // copy is still first in line.
    XFactory::Return(unknown);
    XFactory::Return(unknown[0]);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Skipping: element 'Gem(Clone)' is already in the Factory."));
    EXPECT_EQ(XFactory::Get(XFactoryTypes::Unknown), unknown[0]);
}

TEST_F(XFactoryTest, RefusesWhatItCannotServe)
{
    // The entry without a template and the one with a negative amount are dropped, leaving one of
    // three. Both are reported as 'Unknown', the first because an entry without a template falls
    // back to that key.
    XFactory* factory = Factory({Entry(nullptr, 1), Entry(coin.get(), -1), Entry(coin.get(), 1)});
    EXPECT_EQ(factory->FactoryTemplates().size(), 1u);
    XFactoryBehaviour* stray = Instantiate(*spark->Root())->GetComponent<XFactoryBehaviour>();
    EXPECT_THAT(XFactory::Get<SpriteRenderer>(SPARK, 2), ElementsAre(nullptr, nullptr));
    XFactory::Return(stray);
    XFactory::Remove(SPARK);
    // Destroys the queued start copy of Coin without logging; the child count drops to 0 after the
    // next frame.
    XFactory::Remove(XFactoryTypes::Unknown);
    EXPECT_FALSE(XFactory::HasComponent(XFactoryTypes::Unknown));
    EXPECT_THAT(
        log.Messages(),
        ElementsAre(
            std::string(PREFIX) + " FactoryTemplate 'Unknown' is poorly configured and will be removed.",
            std::string(PREFIX) + " FactoryTemplate 'Unknown' is poorly configured and will be removed.",
            std::string(PREFIX) + " No FactoryTemplate with Type '1' registered.",
            std::string(PREFIX) + " No FactoryTemplate with Type '1' registered.",
            std::string(PREFIX) + " Can't return element. Type '1' is not in the Factory.",
            std::string(PREFIX) + " Can't remove Type '1'. Not present in the Factory."));
    EXPECT_TRUE(stray->GetSceneObject()->ActiveSelf());
    Frames(1);
    EXPECT_EQ(factory->GetSceneObject()->ChildCount(), 0);
}

TEST_F(XFactoryTest, EntriesMadeInCodeRegisterAtOnce)
{
    XFactory* factory = Factory({});
    // Registers on construction under the key of its behaviour, so the explicit call after it
    // finds the entry already present.
    XFactoryTemplate entry(spark->Root()->GetComponent<XFactoryBehaviour>(), 1);
    EXPECT_TRUE(XFactory::HasComponent(SPARK));
    XFactory::RegisterFactoryTemplate(entry);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(std::string(PREFIX) + " Skipping: FactoryTemplate 'Spark' is already registered."));
    EXPECT_EQ(factory->GetSceneObject()->ChildCount(), 1);
    EXPECT_EQ(entry.Type(), SPARK);
    EXPECT_EQ(XFactoryTemplate().Type(), XFactoryTypes::Unknown);
}

} // namespace

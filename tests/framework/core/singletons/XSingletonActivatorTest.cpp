/*
 * Tests how XSingletonActivator registers singletons, orders their initialisation, removes
 * duplicates and follows scenes as they load and unload. The singletons defined here append their
 * type name to a shared list when initialised, and the captured log shows the registry's own
 * steps, so most tests compare both with an exact sequence. Registration reaches a singleton in
 * two ways: by itself when it wakes with a registry present, or by the registry's pass over a
 * scene, which also finds inactive objects. The last tests cover SingletonAsset, which searches
 * once per type and keeps the result.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "framework/core/singletons/SingletonAsset.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Zemu;
using ::testing::ElementsAre;

namespace
{

// Holds the type names in the order of initialisation. It is shared by all tests here, so the
// fixture clears it before each one.
std::vector<std::string> g_started;

// T is the concrete singleton itself, so each one gets its own Instance through
// XSingletonBehaviour<T> and reports its own name. The priority is part of the type, which gives
// singletons of different priority different base classes.
template <class T, int Priority>
class TestSingleton : public XSingletonBehaviour<T>
{
public:
    static void Describe(TypeBuilder<TestSingleton>& type) { type.template Base<XSingletonBehaviour<T>>(); }
    int SingletonInitPriority() const override { return Priority; }
    void SingletonInit() override { g_started.push_back(TypeName::BareOf<T>()); }
};

// Each Describe names the direct base, and TestSingleton does the same for the next level, so the
// type description follows the whole inheritance chain.
#define TEST_SINGLETON(Name, Priority)                                                                       \
    class Name : public TestSingleton<Name, Priority>                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        static void Describe(TypeBuilder<Name>& type) { type.Base<TestSingleton<Name, Priority>>(); }        \
    };

// Higher numbers start first. Two priorities occur twice, so an order between equals has to come
// from somewhere other than the number.
TEST_SINGLETON(Runner, 100)
TEST_SINGLETON(Loca, 100)
TEST_SINGLETON(Customization, 10)
TEST_SINGLETON(Settings, 5)
TEST_SINGLETON(Controller, 2)
TEST_SINGLETON(Sound, 1)
TEST_SINGLETON(Tutorial, 1)

const std::string PREFIX = "XSingletonActivator [Registry]: :";

class XSingletonActivatorTest : public ::testing::Test
{
protected:
    void SetUp() override { g_started.clear(); }

    Runtime runtime;
    LogCapture capture;
};

TEST_F(XSingletonActivatorTest, StartsEachBatchByPriorityThenHierarchyOrder)
{
    SceneManager::RegisterScene("Main",
                                [](Scene&)
                                {
                                    SceneObject* registry = SceneObject::Create("Registry");
                                    registry->AddComponent<XSingletonActivator>();
                                    // Sound is added before Runner beneath the registry, so the
                                    // expected order of Runner before Sound can come only from the
                                    // priorities 100 and 1.
                                    SceneObject::Create("Sound", registry)->AddComponent<Sound>();
                                    SceneObject::Create("Runner", registry)->AddComponent<Runner>();

                                    SceneObject* services = SceneObject::Create("Services");
                                    services->AddComponent<Controller>();
                                    SceneObject* nested = SceneObject::Create("Nested", services);
                                    nested->AddComponent<Tutorial>();
                                    nested->AddComponent<Settings>();
                                    SceneObject::Create("Loca")->AddComponent<Loca>();
                                    SceneObject* off = SceneObject::Create("Off");
                                    off->AddComponent<Customization>();
                                    // The object is switched off when the scene starts, yet
                                    // Customization is still expected among the started
                                    // singletons: the registry's pass includes inactive objects.
                                    off->SetActive(false);
                                });

    SceneManager::LoadScene("Main");

    // Priority orders only within a batch. Sound, with 1, comes before Loca, with 100, because it
    // belongs to the registry's own children, which are handled before the rest of the scene.
    // There the order is 100, 10, 5, 2, 1.
    EXPECT_THAT(g_started, ElementsAre("Runner", "Sound", "Loca", "Customization", "Settings", "Controller",
                                       "Tutorial"));
    // The last message shows that the scene is offered to the registry a second time and skipped,
    // so nothing is initialised twice.
    EXPECT_THAT(capture.Messages(),
                ElementsAre(PREFIX + " Registered 'Runner'", PREFIX + " Registered 'Sound'",
                            PREFIX + " Registering singletons in scene 'Main'", PREFIX + " Registered 'Loca'",
                            PREFIX + " Registered 'Customization'", PREFIX + " Registered 'Settings'",
                            PREFIX + " Registered 'Controller'", PREFIX + " Registered 'Tutorial'",
                            PREFIX + " Skipped already registered scene 'Main'"));
    EXPECT_TRUE(Settings::HasInstance());
    EXPECT_EQ(Settings::Instance->Name(), "Nested");
}

TEST_F(XSingletonActivatorTest, ADuplicateIsDestroyedAndLeavesTheFirstEntry)
{
    SceneManager::RegisterScene("Main",
                                [](Scene&)
                                {
                                    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>();
                                    SceneObject::Create("First")->AddComponent<Sound>();
                                    SceneObject::Create("Second")->AddComponent<Sound>();
                                });
    SceneManager::LoadScene("Main");
    // Destruction is completed as frames advance, so the duplicate can be looked up as gone only
    // after this step.
    runtime.Advance(0.1);

    EXPECT_EQ(Sound::Instance->Name(), "First");
    EXPECT_EQ(SceneObject::FindByName("Second"), nullptr);
    // One entry means that the duplicate was turned away before its SingletonInit could run.
    EXPECT_THAT(g_started, ElementsAre("Sound"));
    EXPECT_THAT(capture.Messages(), ::testing::Contains(PREFIX + " Destroyed duplicate 'Sound'"));
    // The duplicate has the same type as the registered instance. Its destruction must not remove
    // the entry that belongs to the first one.
    EXPECT_THAT(capture.Messages(), ::testing::Not(::testing::Contains(PREFIX + " Unregistered 'Sound'")));
}

TEST_F(XSingletonActivatorTest, ADuplicateOnTheInstancesOwnObjectLosesOnlyItsComponent)
{
    SceneManager::RegisterScene("Main",
                                [](Scene&)
                                {
                                    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>();
                                    SceneObject* both = SceneObject::Create("Both");
                                    both->AddComponent<Sound>();
                                    both->AddComponent<Sound>();
                                });
    SceneManager::LoadScene("Main");
    runtime.Advance(0.1);

    ASSERT_TRUE(Sound::HasInstance());
    // Destroying the whole object, as for a duplicate elsewhere, would take the valid instance
    // with it, so only the surplus component goes.
    EXPECT_EQ(Sound::Instance->GetSceneObject()->GetComponents<Sound>().size(), 1u);
}

TEST_F(XSingletonActivatorTest, DestroyedInstanceStaysNamedAndANewOneRegistersWithoutReplacing)
{
    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>();
    SceneObject* first = SceneObject::Create("First");
    first->AddComponent<Sound>();
    // Keeps a reference from before the destruction, to compare with what Instance holds
    // afterwards.
    Ref<Sound> firstInstance = Sound::Instance;
    capture.Clear();

    Object::Destroy(first);
    runtime.Advance(0.1);
    EXPECT_FALSE(Sound::HasInstance());
    // Instance is not reset when its object dies: it still refers to the old one, and HasInstance
    // is what tells that it is no longer alive. Code must ask HasInstance before using Instance.
    EXPECT_TRUE(Sound::Instance.Refers(firstInstance.Get()) || Sound::Instance == firstInstance);

    SceneObject::Create("Second")->AddComponent<Sound>();
    EXPECT_EQ(Sound::Instance->Name(), "Second");
    // No message about a destroyed duplicate appears, so the dead predecessor does not count as a
    // rival.
    EXPECT_THAT(capture.Messages(),
                ElementsAre(PREFIX + " Unregistered 'Sound'", PREFIX + " Registered 'Sound'"));
}

TEST_F(XSingletonActivatorTest, ASecondSceneStartsOnlyItsUnregisteredSingletons)
{
    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>();
    SceneManager::RegisterScene("Second",
                                [](Scene&)
                                {
                                    SceneObject::Create("Controller")->AddComponent<Controller>();
                                    SceneObject* off = SceneObject::Create("Off");
                                    off->AddComponent<Settings>();
                                    off->SetActive(false);
                                    SceneObject::Create("Loca")->AddComponent<Loca>();
                                });
    g_started.clear();
    capture.Clear();

    SceneManager::LoadScene("Second", LoadSceneMode::Additive);

    // Controller and Loca wake with a registry present and register themselves in hierarchy order,
    // so priority 2 comes before 100. The pass over the scene then finds only the inactive
    // Settings left to start.
    EXPECT_THAT(g_started, ElementsAre("Controller", "Loca", "Settings"));
    EXPECT_THAT(capture.Messages(),
                ElementsAre(PREFIX + " Registered 'Controller'", PREFIX + " Registered 'Loca'",
                            PREFIX + " Registering singletons in scene 'Second'",
                            PREFIX + " Registered 'Settings'"));
}

TEST_F(XSingletonActivatorTest, UnloadingForgetsTheSceneAndAnUnknownSceneIsAnError)
{
    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>();
    SceneManager::RegisterScene("Second", [](Scene&) { SceneObject::Create("Empty"); });
    Scene* second = SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    capture.Clear();

    SceneManager::UnloadScene(second);
    // This scene is built by hand and was never registered, so the request to forget it must be
    // reported as an error.
    Scene stray("Stray", 99);
    XSingletonActivator::Instance->UnregisterScene(&stray);

    EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre(PREFIX + " Unregistered scene 'Second'"));
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre(PREFIX + " Could not unregister scene 'Stray'"));
}

TEST_F(XSingletonActivatorTest, WithoutRegistryASingletonWarnsWhateverTheSwitchSays)
{
    // Without a registry the singleton stays alive but unregistered, and the warning names its
    // object, not its type.
    SceneObject::Create("Early")->AddComponent<Sound>();
    EXPECT_FALSE(Sound::HasInstance());
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("XSingletonActivator Can't Register 'Early'. Instance is NULL."));

    SceneObject* registryObject = SceneObject::Create("Registry");
    // The object is switched off before the registry is added, so SetPrintDebug takes effect
    // before the registry wakes and writes its first message.
    registryObject->SetActive(false);
    registryObject->AddComponent<XSingletonActivator>()->SetPrintDebug(false);
    capture.Clear();
    registryObject->SetActive(true);
    // On waking, the registry picks up the singleton that had failed to register earlier, so
    // creating the two in the wrong order can be recovered from.
    EXPECT_TRUE(Sound::HasInstance());
    EXPECT_THAT(g_started, ElementsAre("Sound"));
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(XSingletonActivatorTest, ASecondRegistryDestroysItself)
{
    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>();
    Ref<XSingletonActivator> first = XSingletonActivator::Instance;
    SceneObject* second = SceneObject::Create("Registry2");
    // The surplus registry has a child singleton, so the test covers a second registry that brings
    // a hierarchy of its own.
    SceneObject::Create("Child", second)->AddComponent<Sound>();
    second->AddComponent<XSingletonActivator>();
    runtime.Advance(0.1);
    EXPECT_TRUE(XSingletonActivator::Instance == first);
    EXPECT_EQ(SceneObject::FindByName("Registry2"), nullptr);
}

// The search result is kept per type for the life of the process. Each test of SingletonAsset
// therefore needs a class of its own, or the miss latched here would spoil the other test.
class Palette : public SingletonAsset<Palette>
{
};

TEST_F(XSingletonActivatorTest, SingletonAssetSearchesOnceAndLatchesAMiss)
{
    EXPECT_EQ(Palette::Instance(), nullptr);
    EXPECT_EQ(Palette::Instance(), nullptr);
    // Two calls produce one error, so the second did not search again.
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("There is no instance of SingletonAsset Palette in the Resources."));
    Palette loaded;
    // The asset exists by now, but the earlier miss still stands. An asset must therefore be
    // loaded before Instance is first called for its type.
    EXPECT_EQ(Palette::Instance(), nullptr);
}

class Catalog : public SingletonAsset<Catalog>
{
};

TEST_F(XSingletonActivatorTest, SingletonAssetFindsTheLoadedAsset)
{
    Catalog first;
    Catalog second;
    // With two assets of the type loaded, the one constructed first is returned.
    EXPECT_EQ(Catalog::Instance(), &first);
}

} // namespace

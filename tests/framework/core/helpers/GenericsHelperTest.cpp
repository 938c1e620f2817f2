/*
 * Checks calling a method template by name with a type that is known only at run time.
 * RegisterFormsOf stores one callable for each pair of method name and type, and the tests then
 * reach Spawner through those entries. A call gives an optional that holds either a DynamicValue
 * or a routine. Refusals give an empty result and are told apart by the errors they log.
 */
#include "framework/core/helpers/GenericsHelper.h"

#include "engine/base/TypeName.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

using Engine::DynamicValue;
using Engine::LogLevel;
using ::testing::ElementsAre;
using Zemu::Helpers::GenericsHelper;

class Spawner : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<Spawner>& type) { type.Base<Engine::Behaviour>(); }

    // The type argument appears only in the text, which shows which form was called.
    template <class V>
    std::string Label(int count) const
    {
        return Engine::TypeName::Of<V>() + " x" + std::to_string(count);
    }
    // The tick is added before the wait, so the first one is there as soon as the routine starts.
    // After the last tick one more frame has to pass before the loop ends.
    template <class V>
    Engine::Routine Count(int steps)
    {
        for (int i = 0; i < steps; ++i)
        {
            ticks.push_back(Engine::TypeName::Of<V>());
            co_await Engine::Wait::NextFrame();
        }
    }

    std::vector<std::string> ticks;
};

// A template cannot be instantiated from a type_index, so every form that is to be callable must
// be instantiated here and filed under its typeid. The first parameter is read with at(), which
// throws if the list is empty.
template <class V>
void RegisterFormsOf()
{
    GenericsHelper::Register<Spawner>("Label", typeid(V),
                                      [](Spawner& self, const GenericsHelper::Parameters& parameters)
                                      { return DynamicValue(self.Label<V>(parameters.at(0).GetOr<int>())); });
    GenericsHelper::Register<Spawner>("Count", typeid(V),
                                      [](Spawner& self, const GenericsHelper::Parameters& parameters)
                                      { return self.Count<V>(parameters.at(0).GetOr<int>()); });
}

class GenericsHelperTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the registrations are shared by all the
    // tests, while runtime and spawner are new for each.
    static void SetUpTestSuite()
    {
        RegisterFormsOf<int>();
        RegisterFormsOf<float>();
        // Makes the name known without any form, so that calling it gives the "is not generic"
        // error and not the one for a missing method.
        GenericsHelper::RegisterNonGeneric<Spawner>("Reset");
    }
    // The runtime member is already constructed when this runs, so the object is created within
    // it.
    void SetUp() override { spawner = Engine::SceneObject::Create("spawner")->AddComponent<Spawner>(); }

    Engine::Runtime runtime;
    Spawner* spawner = nullptr;
};

TEST_F(GenericsHelperTest, CallsTheFormOfTheTypeArgument)
{
    auto asFloat = GenericsHelper::CallGenericMethod(*spawner, "Label", typeid(float), {3});
    auto asInt = GenericsHelper::CallGenericMethod(*spawner, "Label", typeid(int), {2});
    // Stops the test here if either call was refused, since the lines below dereference both
    // results.
    ASSERT_TRUE(asFloat && asInt);
    EXPECT_EQ(std::get<DynamicValue>(*asFloat), DynamicValue("Single x3"));
    EXPECT_EQ(std::get<DynamicValue>(*asInt), DynamicValue("Int32 x2"));
}

struct RefusedCall
{
    const char* method;
    std::type_index genericType;
    const char* error;
};

// Each row fails at a different stage: the name is unknown, the method has no generic forms, or it
// has forms for int and float but none for bool.
TEST_F(GenericsHelperTest, RefusesMissingPlainAndUnsupportedMethods)
{
    const RefusedCall cases[] = {
        {"Missing", typeid(int), "Could not find generic method 'Missing' in class 'Spawner'."},
        {"Reset", typeid(int), "Method 'Reset' in class 'Spawner' is not generic!"},
        {"Label", typeid(bool), "Generic method 'Label' in class 'Spawner' has no form for type 'Boolean'."},
    };
    for (const RefusedCall& refused : cases)
    {
        // A new capture for each row, so only the error of that call is compared.
        Engine::LogCapture capture;
        EXPECT_EQ(GenericsHelper::CallGenericMethod(*spawner, refused.method, refused.genericType, {1}),
                  std::nullopt);
        EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(refused.error)) << refused.method;
    }
}

TEST_F(GenericsHelperTest, StartsARoutineFormOnTheObject)
{
    // With two steps, starting adds the first tick at once. The first advance adds the second, and
    // the next one lets the loop finish, after which the handle no longer runs.
    Engine::RoutineHandle handle = GenericsHelper::StartGenericRoutine(*spawner, "Count", typeid(float), {2});
    EXPECT_THAT(spawner->ticks, ElementsAre("Single"));
    EXPECT_TRUE(handle.IsRunning());
    runtime.Advance(0.1);
    runtime.Advance(0.1);
    EXPECT_THAT(spawner->ticks, ElementsAre("Single", "Single"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(GenericsHelperTest, StartingAMethodThatGivesNoRoutineReportsIt)
{
    Engine::LogCapture capture;
    // Label can be called but gives a string, so only the routine error is logged. For Missing the
    // failed lookup reports first and the routine error follows.
    EXPECT_FALSE(GenericsHelper::StartGenericRoutine(*spawner, "Label", typeid(int), {1}));
    EXPECT_FALSE(GenericsHelper::StartGenericRoutine(*spawner, "Missing", typeid(int)));
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("Could not find routine method 'Label' in class 'Spawner'.",
                            "Could not find generic method 'Missing' in class 'Spawner'.",
                            "Could not find routine method 'Missing' in class 'Spawner'."));
}

} // namespace

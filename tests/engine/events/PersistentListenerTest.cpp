/*
 * Tests listeners that name a target and a method instead of holding code, as scene documents
 * store them. A scene is built from JSON, its list is raised, and the counter's record of calls is
 * compared together with the errors logged on loading. The method is found through the target's
 * type description, and its argument comes from the stored entry or, without one, from the value
 * raised. An entry that can't be resolved logs an error and calls nothing, while the scene still
 * loads.
 */
#include "engine/events/PersistentListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

/// A value without a stored form.
struct Gadget
{
    int size = 0;
};

class Probe : public Behaviour
{
public:
    // Ping is described here and not in Counter, so a listener on a Counter finds it only by way
    // of the base type.
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Behaviour>().Method("Ping", &Probe::Ping); }
    std::vector<std::string> calls;

    void Ping() { calls.push_back("Ping"); }
};

// Its methods take one kind of parameter each: a whole number, a float, a text, an object
// reference and a type that has no stored form.
class Counter : public Probe
{
public:
    static void Describe(TypeBuilder<Counter>& type)
    {
        type.Base<Probe>()
            .Method("Add", &Counter::Add)
            .Method("Scale", &Counter::Scale)
            .Method("Say", &Counter::Say)
            .Method("Show", &Counter::Show)
            .Method("Use", &Counter::Use);
    }
    void Add(int amount) { calls.push_back("Add " + std::to_string(amount)); }
    // std::to_string(0.5f) gives "0.500000"; the first three characters make it "0.5".
    void Scale(float factor) { calls.push_back("Scale " + std::to_string(factor).substr(0, 3)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    void Show(SceneObject* object) { calls.push_back("Show " + (object ? object->Name() : "nothing")); }
    void Use(Gadget gadget) { calls.push_back("Use " + std::to_string(gadget.size)); }
};

class Slider : public Behaviour
{
public:
    static void Describe(TypeBuilder<Slider>& type)
    {
        // Describing the list as a field is what lets a scene document fill it under the key
        // "onValue".
        type.Base<Behaviour>().Field("onValue", &Slider::onValue);
    }
    ListenerList<int> onValue;
};

struct StoredCase
{
    std::string name;
    /// The stored listener, without target (the counter is added).
    std::string entry;
    // What the counter should have recorded after the raise; empty when the listener must not run.
    std::vector<std::string> calls;
    /// The errors logged while loading.
    std::vector<std::string> errors;

    // Found by GoogleTest when it prints a parameter, so a failing case shows its name.
    friend void PrintTo(const StoredCase& stored, std::ostream* out) { *out << stored.name; }
};

/// A slider on the object "Knob" (id 1) whose list holds one stored listener, raised with 7, and a counter
/// on "Display" (id 2).
class StoredListeners : public ::testing::TestWithParam<StoredCase>
{
protected:
    Runtime runtime;
};

TEST_P(StoredListeners, CallTheirMethodWithTheArgumentTheyName)
{
    Json entry = JsonText::Parse(GetParam().entry).Value();
    // Id 3 is the Counter component in the document below. Cases that bring a target of their own,
    // such as null or the unknown id 99, keep it.
    if (!entry.contains("target"))
        entry["target"] = {{"ref", 3}};
    Json document = {
        {"objects",
         {{{"name", "Knob"},
           {"id", 1},
           {"components", {{{"type", "Slider"}, {"fields", {{"onValue", {entry}}}}}}}},
          {{"name", "Display"}, {"id", 2}, {"components", {{{"type", "Counter"}, {"id", 3}}}}}}}};
    // The document names its components as text, so both types are described before Build looks
    // for them.
    TypeInfo::Of<Slider>();
    TypeInfo::Of<Counter>();
    // Opened before Build because the errors arise while the scene is loaded, not when the list is
    // raised.
    LogCapture log;
    Result<std::vector<SceneObject*>> roots = SceneFile::Build(document);
    ASSERT_TRUE(roots);
    // The 7 shows up only where no argument is stored: "Add" without one records "Add 7", with the
    // argument 2 it records "Add 2".
    roots->at(0)->GetComponent<Slider>()->onValue.Invoke(7);

    EXPECT_THAT(roots->at(1)->GetComponent<Counter>()->calls, ::testing::ContainerEq(GetParam().calls));
    EXPECT_THAT(log.Messages(), ::testing::ContainerEq(GetParam().errors));
}

// An int raised by the list is not converted for the float of Scale, so that entry needs a stored
// argument. Use fails twice over: its argument can't be stored, and without it the list has no
// Gadget to pass, which gives two errors in that order.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoredListeners,
    ::testing::Values(
        StoredCase{"MethodOfABaseClass", R"({"method": "Ping"})", {"Ping"}, {}},
        StoredCase{"RaisedValue", R"({"method": "Add"})", {"Add 7"}, {}},
        StoredCase{"FixedNumber", R"({"method": "Add", "argument": 2})", {"Add 2"}, {}},
        StoredCase{"FixedFloat", R"({"method": "Scale", "argument": 0.5})", {"Scale 0.5"}, {}},
        StoredCase{"FixedText", R"({"method": "Say", "argument": "hi"})", {"Say hi"}, {}},
        StoredCase{"FixedObject", R"({"method": "Show", "argument": {"ref": 1}})", {"Show Knob"}, {}},
        StoredCase{"NoTarget", R"({"target": null, "method": "Add"})", {}, {}},
        StoredCase{"UnknownMethod",
                   R"({"method": "Fly"})",
                   {},
                   {"ListenerList: 'Counter' has no method 'Fly' for a listener."}},
        StoredCase{"ValueTheListDoesNotPass",
                   R"({"method": "Scale"})",
                   {},
                   {"ListenerList: the method 'Scale' takes a 'Single' that the list does not pass; store an "
                    "argument with the listener."}},
        StoredCase{"ArgumentWithoutStoredForm",
                   R"({"method": "Use", "argument": 1})",
                   {},
                   {"ListenerList: no argument can be stored for 'Use'.",
                    "ListenerList: the method 'Use' takes a 'Gadget' that the list does not pass; store an "
                    "argument with the listener."}},
        StoredCase{"MissingTarget",
                   R"({"target": {"ref": 99}, "method": "Add"})",
                   {},
                   {"ListenerList: the target of the listener calling 'Add' is missing."}}),
    [](const auto& entry) { return entry.param.name; });

TEST(PersistentListener, ScenesCanSwitchObjectsOnAndOff)
{
    Runtime runtime;
    SceneObject* panel = SceneObject::Create("Panel");
    ListenerList<> list;
    // The list passes no values at all, so the false has to come from the argument kept with the
    // listener.
    list.AddPersistentListener(panel, "SetActive", MethodArgument::Of(false));
    list.Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST(PersistentListener, AnArgumentOfAnotherTypeIsDropped)
{
    Runtime runtime;
    auto* counter = SceneObject::Create("Display")->AddComponent<Counter>();
    ListenerList<int> list;
    LogCapture log;
    // The text doesn't fit the int parameter. The argument is dropped with an error but the
    // listener stays, and as if none had been given it receives the raised 3.
    list.AddPersistentListener(counter, "Add", MethodArgument::Of(std::string("two")));
    list.Invoke(3);
    EXPECT_THAT(counter->calls, ElementsAre("Add 3"));
    EXPECT_THAT(log.Messages(), ElementsAre("ListenerList: the argument given for 'Add' is no 'Int32'."));
}

} // namespace

/*
 * Exercises bindings that tie one named member of a live object to reads, converted writes and
 * change notifications. The tests bind a stack object by member name, write through the binding or
 * behind its back, then look at the object itself, the notifications and the captured log.
 * Conversions run as a table through one parameterized body; failures, typed reads, display text
 * and element bindings have tests of their own. Log captures are created ahead of the calls whose
 * messages they compare.
 */
#include "BindingSamples.h"

#include "framework/services/databinding/BindingData.h"
#include "framework/services/databinding/BindingDataList.h"

#include "framework/core/extensions/InvariantText.h"

#include "engine/diagnostics/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

namespace
{

using BindingSamples::Mood;
using BindingSamples::Sample;
using Engine::BoxedValue;
using Engine::Instance;
using Zemu::DataBinding::BindingData;

// One row of the table: input is written to member of a fresh Sample, then holds judges the object
// and notifications gives the exact number of change events.
struct Conversion
{
    const char* name;
    const char* member;
    BoxedValue input;
    std::function<bool(const Sample&)> holds;
    int notifications;
};

// GoogleTest finds this through the namespace of Conversion and prints the row's name in failure
// messages instead of its raw bytes, so it has to stay beside the struct.
void PrintTo(const Conversion& value, std::ostream* os)
{
    *os << value.name;
}

class BindingDataConversion : public testing::TestWithParam<Conversion>
{
};

TEST_P(BindingDataConversion, WritesTheConvertedValueAndNotifiesRealChanges)
{
    Sample sample;
    BindingData<> binding(Instance::Of(sample), std::string(GetParam().member));
    int notified = 0;
    // Counts only events that hand over the very binding written to; an event carrying another
    // object would leave the count short.
    binding.OnBindingDataChanged().Add([&](BindingData<>& changed) { notified += &changed == &binding; });
    binding.Set(GetParam().input);
    EXPECT_TRUE(GetParam().holds(sample));
    EXPECT_EQ(notified, GetParam().notifications);
}

// The parse result is dereferenced without a check, so pass only text that parses as a date.
Zemu::Extensions::DateTime Date(const char* text)
{
    return *Zemu::Extensions::InvariantText::ParseDateTime(text);
}

// Expected counts depend on the defaults in Sample. The count starts at 5, so writing 5 is no
// change and gives 0 events, while "abc", 3.7f and an empty box all end at 0 and give 1. Note that
// 3.7f is not cut to 3. The closing lambda turns each row's name into the test name, so names must
// be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindingDataConversion,
    testing::Values(
        Conversion{"TextToInt", "count", "42", [](const Sample& s) { return s.count == 42; }, 1},
        Conversion{"EqualValueIsNoChange", "count", 5, [](const Sample& s) { return s.count == 5; }, 0},
        Conversion{"BadTextWritesTheDefault", "count", "abc", [](const Sample& s) { return s.count == 0; },
                   1},
        Conversion{"FloatTextIsNoInt", "count", 3.7f, [](const Sample& s) { return s.count == 0; }, 1},
        Conversion{"NothingWritesTheDefault", "count", BoxedValue(),
                   [](const Sample& s) { return s.count == 0; }, 1},
        Conversion{"TextToBool", "flag", "true", [](const Sample& s) { return s.flag; }, 1},
        Conversion{"NumberTextToEnum", "mood", "2", [](const Sample& s) { return s.mood == Mood::Busy; }, 1},
        Conversion{"EnumNameIsNoNumber", "mood", Mood::Busy,
                   [](const Sample& s) { return s.mood == Mood::Busy; }, 1},
        Conversion{"TextToFloat", "ratio", "1.5", [](const Sample& s) { return s.ratio == 1.5f; }, 1},
        Conversion{"IntToText", "label", 42, [](const Sample& s) { return s.label == "42"; }, 1},
        Conversion{"TextToDate", "When", "2024-01-31",
                   [](const Sample& s) { return s.when == Date("2024-01-31"); }, 1},
        Conversion{"PropertyTakesItsType", "Title", std::string("new"),
                   [](const Sample& s) { return s.title == "new"; }, 1},
        Conversion{"OtherValueForListIsNothing", "values", Engine::Vector2(1, 2),
                   [](const Sample& s) { return s.values.empty(); }, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(BindingData, PlainValuesThatCannotBecomeTheMemberTypeThrow)
{
    Sample sample;
    BindingData<> binding(Instance::Of(sample), std::string("values"));
    // An int for a list throws and leaves the elements as they were, whereas the Vector2 in the
    // table above empties the list.
    EXPECT_THROW(binding.Set(7), std::invalid_argument);
    EXPECT_EQ(sample.values, (std::vector<int>{1, 2, 3}));
}

TEST(BindingData, TypedReadsWarnForAnotherType)
{
    Sample sample;
    sample.label = "Ada";
    BindingData<Sample, std::string> label(sample, std::string("label"));
    Engine::LogCapture log;
    EXPECT_EQ(label.Value(), "Ada");
    // Asking for a type other than the member's gives that type's default, here 0, and logs the
    // one warning compared below.
    EXPECT_EQ(label.Get<int>(), 0);
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Warning),
        std::vector<std::string>{"BindingData<Sample, String>: : Type 'String' can not be cast to 'Int32'."});
    label.SetValue("Grace");
    EXPECT_EQ(sample.label, "Grace");
    // The binding refers to the caller's object rather than to a copy of it.
    EXPECT_EQ(label.BoundObject(), &sample);
    EXPECT_EQ(label.MemberName(), "label");
    EXPECT_EQ(label.MemberType(), "String");
}

TEST(BindingData, DisplayStringUsesTheOwnersFunctionOrTheValuesText)
{
    Sample sample;
    sample.ratio = 1.5f;
    BindingData<> ratio(Instance::Of(sample), std::string("ratio"));
    EXPECT_EQ(ratio.GetDisplayString(), "1.5");
    // Once set, this function replaces the plain text of the value, so 1.5 shows as "~1.5" instead
    // of "1.5".
    ratio.toDisplayString = [](const BoxedValue& value) { return "~" + value.Text(); };
    EXPECT_EQ(ratio.GetDisplayString(), "~1.5");
    EXPECT_EQ(BindingData<>().GetDisplayString(), "");
}

TEST(BindingData, RefusedMembersLeaveAUsableBindingWithoutMember)
{
    BindingSamples::Derived derived;
    // Has to exist before the bindings, because their constructors already log the first two
    // errors.
    Engine::LogCapture log;
    BindingData<> missing(Instance::Of(derived), std::string("nothing"));
    // The count field is registered by Sample, so binding it by name on a Derived is refused
    // although the object has it.
    BindingData<> inherited(Instance::Of(derived), std::string("count"));
    BindingData<> own(Instance::Of(derived), std::string("extra"));
    missing.Set(3);
    EXPECT_TRUE(inherited.Get().IsNothing());
    EXPECT_EQ(inherited.MemberType(), std::nullopt);
    own.Set(3);
    EXPECT_EQ(derived.extra, 3);
    EXPECT_EQ(derived.count, 5);
    // Order matters: two errors from the refused constructions, then two from using those
    // memberless bindings. Neither use throws.
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Error),
        (std::vector<std::string>{
            "BindingData: : Failed to find Field or Property named \"nothing\" in Type \"Derived\".",
            "BindingData: : Can't bind Member \"count\" of Type \"Sample\" to Object of Type \"Derived\".",
            "BindingData: : Member is not Field or Property but ''.",
            "BindingData: : Member is not Field or Property but ''."}));
}

TEST(BindingData, UpdateNotifiesAfterOutsideChanges)
{
    Sample sample;
    BindingData<> count(Instance::Of(sample), std::string("count"));
    std::vector<BoxedValue> seen;
    count.OnBindingDataChanged().Add([&](BindingData<>& changed) { seen.push_back(changed.Get()); });
    // A direct write bypasses the binding, so nothing is heard until Update, after which the
    // listener reads 8 once.
    sample.count = 8;
    count.Update();
    EXPECT_EQ(seen, std::vector<BoxedValue>{BoxedValue(8)});
}

TEST(BindingDataList, ElementBindingsReadAndWriteTheirElement)
{
    Sample sample;
    Zemu::DataBinding::BindingDataList list(
        Instance::Of(sample), Engine::MemberInfo::Find(Engine::TypeInfo::Of<Sample>(), "values"));
    // Asserted, not just expected, because the next lines index into the children.
    ASSERT_EQ(list.Children().size(), 3u);
    EXPECT_EQ(list.Children()[1]->MemberName(), "values[1]");
    EXPECT_EQ(list.Children()[2]->Get<int>(), 3);
    std::vector<std::string> changed;
    list.OnBindingDataChanged().Add([&](BindingData<>& data) { changed.push_back(data.MemberName()); });
    // The text "9" is converted to the element type and stored in the vector itself; the list then
    // passes on the event of the child, named "values[1]".
    list.Children()[1]->Set("9");
    EXPECT_EQ(sample.values, (std::vector<int>{1, 9, 3}));
    EXPECT_EQ(changed, std::vector<std::string>{"values[1]"});
    list.Dispose();
    EXPECT_TRUE(list.Children().empty());
}

} // namespace

/*
 * Checks the objects that keep several bindings in step: a pair that copies between two, a set
 * that spreads one change to the others, and a text filled from bound values. They react to the
 * events of their bindings, so the tests write through bindings and then read the samples
 * directly. Dispose or Remove ends the link but leaves the bindings themselves working.
 */
#include "BindingSamples.h"

#include "framework/services/databinding/CombinedStringBindingData.h"
#include "framework/services/databinding/LinkedDataPair.h"
#include "framework/services/databinding/LinkedDataSet.h"

#include "engine/diagnostics/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using BindingSamples::Sample;
using Engine::BoxedValue;
using Engine::Instance;
using Zemu::DataBinding::BindingData;
using Zemu::DataBinding::BindingModes;
using Zemu::DataBinding::LinkedDataPair;

// The binding refers to sample, which therefore must outlive it.
std::shared_ptr<BindingData<>> Bind(Sample& sample, const char* member)
{
    return std::make_shared<BindingData<>>(Instance::Of(sample), std::string(member));
}

TEST(LinkedDataPair, CopiesAToBAtOnceAndBackOnlyInTwoWayMode)
{
    Sample a, b;
    a.count = 3;
    // Building the pair copies at once from a to b, so b goes from its default 5 to 3.
    LinkedDataPair pair(Bind(a, "count"), Bind(b, "count"), BindingModes::TwoWay);
    EXPECT_EQ(b.count, 3);
    pair.BindingA().Set(5);
    EXPECT_EQ(b.count, 5);
    pair.BindingB().Set(7);
    EXPECT_EQ(a.count, 7);

    pair.SetBindingMode(BindingModes::OneWay);
    // In one-way mode b takes the 1 but a keeps its 7.
    pair.BindingB().Set(1);
    EXPECT_EQ(a.count, 7);
    pair.Dispose();
    // After Dispose the binding still writes to a, yet b stays at 1.
    pair.BindingA().Set(2);
    EXPECT_EQ(b.count, 1);
}

TEST(LinkedDataPair, KeepsANumberAndItsTextInStep)
{
    Sample number, text;
    auto toText = [](const BoxedValue& value) { return BoxedValue(value.Text()); };
    // Throws on text that is no number, such as the label's initial "x". The first copy runs from
    // number to text, so the label already holds "5" before anything is converted back.
    auto toNumber = [](const BoxedValue& value) { return BoxedValue(std::stoi(value.Text())); };
    LinkedDataPair pair(Bind(number, "count"), Bind(text, "label"), BindingModes::TwoWay, toText, toNumber);
    pair.BindingA().Set(12);
    EXPECT_EQ(text.label, "12");
    pair.BindingB().Set(std::string("30"));
    EXPECT_EQ(number.count, 30);
}

TEST(LinkedDataPair, ConvertersThatAreNoInversesStillEnd)
{
    Sample a, b;
    // Used in both directions, so an echoed change would never settle: 1 gives 2, which would give
    // 3, then 4. The pair has to ignore changes it causes itself.
    auto plusOne = [](const BoxedValue& value) { return BoxedValue(*value.TryGet<int>() + 1); };
    LinkedDataPair pair(Bind(a, "count"), Bind(b, "count"), BindingModes::TwoWay, plusOne, plusOne);
    int notified = 0;
    pair.OnBindingDataChanged().Add([&](BindingData<>&) { ++notified; });
    pair.BindingA().Set(1);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 2);
    // One event for each side; the initial copy came before the listener and is not counted.
    EXPECT_EQ(notified, 2);
    pair.BindingB().Set(10);
    EXPECT_EQ(a.count, 11);
}

TEST(LinkedDataSet, SpreadsAChangeAndNotifiesOncePerChangedBinding)
{
    Sample first, second, third;
    Zemu::DataBinding::LinkedDataSet set({Bind(first, "count"), Bind(second, "count"), Bind(third, "count")});
    std::vector<Sample*> changed;
    set.OnBindingDataChanged().Add([&](BindingData<>& data)
                                   { changed.push_back(data.BoundObject().As<Sample>()); });
    set.Data()[0]->Set(3);
    EXPECT_EQ(second.count, 3);
    EXPECT_EQ(third.count, 3);
    // One event per changed binding, although each copied value is itself a change the set could
    // hear again.
    EXPECT_EQ(changed.size(), 3u);

    set.Dispose();
    EXPECT_TRUE(set.Data().empty());
}

TEST(LinkedDataSet, RefusesADuplicateWithOneWarning)
{
    Sample sample;
    auto count = Bind(sample, "count");
    Zemu::DataBinding::LinkedDataSet set;
    Engine::LogCapture log;
    set.Add(count);
    set.Add(count);
    // A null entry is dropped silently: the size stays 1 and the only warning is about the
    // duplicate.
    set.Add(nullptr);
    EXPECT_EQ(set.Data().size(), 1u);
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Warning),
        std::vector<std::string>{"LinkedDataSet: : Preventing duplicate entry of 'BindingSamples.Sample'"});
    set.Remove(count);
    // The removed binding lives on through the caller's pointer and can still be written.
    count->Set(4);
    EXPECT_TRUE(set.Data().empty());
}

TEST(CombinedStringBindingData, FillsItsMarkersAndPassesChangesOn)
{
    Sample done, total;
    done.count = 3;
    total.count = 10;
    auto doneCount = Bind(done, "count");
    Engine::LogCapture log;
    // Each marker is an index into the list, so {0} takes the 3 and {1} the 10.
    Zemu::DataBinding::CombinedStringBindingData text("{0} of {1}", {doneCount, Bind(total, "count")});
    EXPECT_EQ(text.StringValue(), "3 of 10");
    int notified = 0;
    text.OnBindingDataChanged().Add([&](BindingData<>&) { ++notified; });
    doneCount->Set(4);
    EXPECT_EQ(text.StringValue(), "4 of 10");
    EXPECT_EQ(notified, 1);
    text.Dispose();
    doneCount->Set(5);
    EXPECT_EQ(notified, 1);
    const std::string prefix = "CombinedStringBindingData: :";
    // The write of 5 after Dispose leaves no line. Both registrations read alike because both
    // members are called count.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Info),
              (std::vector<std::string>{prefix + " Registering Binding Data 'count'",
                                        prefix + " Registering Binding Data 'count'",
                                        prefix + " 'count' changed to '4'", prefix + " Dispose"}));
    // Comes after the log comparison, since building another text registers its bindings again.
    EXPECT_EQ(Zemu::DataBinding::CombinedStringBindingData("no markers", {doneCount}).StringValue(),
              "no markers");
}

} // namespace

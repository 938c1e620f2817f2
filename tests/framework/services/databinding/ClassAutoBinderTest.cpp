/*
 * Checks that a binder built over a whole object creates bindings for its public fields and
 * writable properties, and nested sets for the objects it holds. Construction does the walking, so
 * samples are filled first and then only queried or written through the binder. Changes made
 * anywhere below come up through the binder's own event. The last test takes the underlying
 * collection alone and checks how it refuses entries.
 */
#include "BindingSamples.h"

#include "framework/services/databinding/ClassAutoBinder.h"

#include "engine/diagnostics/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using BindingSamples::Inner;
using BindingSamples::Node;
using BindingSamples::Sample;
using Engine::Instance;
using Zemu::DataBinding::BindingData;
using Zemu::DataBinding::ClassAutoBinder;

/// Shows the lists, which only derived classes read.
class ListedBinder : public ClassAutoBinder
{
public:
    using ClassAutoBinder::ClassAutoBinder;
    using ClassAutoBinder::Lists;
};

TEST(ClassAutoBinder, BindsPublicFieldsAndWritablePropertiesAndNestsHeldObjects)
{
    Sample sample;
    // Filled before the binder exists, since an empty pointer gets no nested set.
    sample.maybe = std::make_shared<Inner>();
    Engine::LogCapture log;
    ListedBinder binder(Instance::Of(sample));

    // The list and the two held objects have a plain field binding besides their list or nested
    // set.
    for (const char* field : {"count", "label", "values", "inner", "maybe"})
        EXPECT_NE(binder.GetField(field), nullptr) << field;
    EXPECT_EQ(binder.GetField("hidden"), nullptr);
    EXPECT_NE(binder.GetProperty("Title"), nullptr);
    // Twice has no setter, so it gets no binding.
    EXPECT_EQ(binder.GetProperty("Twice"), nullptr);
    EXPECT_EQ(binder["Title"], binder.GetProperty("Title"));
    EXPECT_EQ(binder.Lists().count("values"), 1u);
    EXPECT_NE(binder.GetNested("inner"), nullptr);
    EXPECT_NE(binder.GetNested("maybe"), nullptr);
    EXPECT_EQ(binder.GetNested("label"), nullptr);
    std::vector<std::string> lines = log.Messages(Engine::LogLevel::Info);
    // The first lines follow the order of registration in Describe, count before label. Taking two
    // of them needs a log of at least that length.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
              (std::vector<std::string>{"Field 'count' is 'Int32'", "Field 'label' is 'String'"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "values is Array"), lines.end());
}

TEST(ClassAutoBinder, NestsNothingWhenToldNotToOrWhenAPointerHoldsNothing)
{
    Sample sample;
    // The final false turns nesting off; the binder below leaves it out and does nest.
    ClassAutoBinder flat(Instance::Of(sample), Engine::MemberFlags::Public | Engine::MemberFlags::Instance,
                         false);
    EXPECT_EQ(flat.GetNested("inner"), nullptr);
    ClassAutoBinder nested(Instance::Of(sample));
    EXPECT_NE(nested.GetNested("inner"), nullptr);
    EXPECT_EQ(nested.GetNested("maybe"), nullptr);
}

TEST(ClassAutoBinder, StopsNestingAtTheDepthLimit)
{
    Node root;
    Node* last = &root;
    // Builds eight nodes valued 0 to 7, so a node's value equals its distance from the root.
    for (int i = 1; i < 8; ++i)
    {
        last->next = std::make_shared<Node>();
        last->next->value = i;
        last = last->next.get();
    }
    ClassAutoBinder binder(Instance::Of(root));
    const Zemu::DataBinding::BindingCollection* level = &binder;
    for (int depth = 1; depth <= ClassAutoBinder::DEPTH_LIMIT; ++depth)
    {
        level = level->GetNested("next");
        // Stops the test here, as the next round dereferences level.
        ASSERT_NE(level, nullptr) << depth;
    }
    // Five steps down lead to the node valued 5. That node still has a successor, so the missing
    // nested set below comes from the limit and not from the end of the chain.
    EXPECT_EQ(level->GetField("value")->Get<int>(), 5);
    EXPECT_EQ(level->GetNested("next"), nullptr);
}

TEST(ClassAutoBinder, PassesOnChangesOfItsBindingsAndNestedSets)
{
    Sample sample;
    ClassAutoBinder binder(Instance::Of(sample));
    std::vector<BindingData<>*> changed;
    binder.OnBindingDataChanged().Add([&](BindingData<>& data) { changed.push_back(&data); });
    binder.GetField("count")->Set(9);
    binder.GetNested("inner")->GetField("depth")->Set("4");
    EXPECT_EQ(sample.inner.depth, 4);
    // The event carries the binding that changed, even from inside a nested set, and comes once
    // per write.
    EXPECT_EQ(changed, (std::vector<BindingData<>*>{binder.GetField("count"),
                                                    binder.GetNested("inner")->GetField("depth")}));
}

TEST(BindingCollection, RefusesDuplicatesAndBindingsOfTheWrongKind)
{
    Sample sample;
    Zemu::DataBinding::BindingCollection collection;
    auto count = std::make_shared<BindingData<>>(Instance::Of(sample), std::string("count"));
    auto title = std::make_shared<BindingData<>>(Instance::Of(sample), std::string("Title"));
    Engine::LogCapture log;
    // Of these six adds, the first count and the title added by its kind are accepted. The other
    // four are refused with one warning each and no exception.
    collection.AddField(count);
    collection.AddField(count);
    collection.AddField(title);
    collection.AddFieldOrProperty(title);
    collection.AddFieldOrProperty(std::make_shared<BindingData<>>());
    collection.AddNestedSet("", std::make_shared<Zemu::DataBinding::BindingCollection>());
    // The same object comes back, so the collection shares the binding instead of copying it.
    EXPECT_EQ(collection.GetProperty("Title"), title.get());
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Warning),
        (std::vector<std::string>{"Can't add BindingData 'count'. Duplicate name!",
                                  "BindingCollection: : Data is not of type 'Field', but 'Property'",
                                  "BindingCollection: : Can't handle BindingData with member of type ''.\n"
                                  "Please provide a 'Field' or 'Property'.",
                                  "Can't add NestedSet ''. Duplicate name!"}));
    // An empty list will do, because only the name it is added under matters here.
    auto list = std::make_shared<Zemu::DataBinding::BindingDataList>(Instance(), Engine::MemberInfo());
    collection.AddList(list, "values");
    // A repeated list name throws, unlike a repeated field, which only logs a warning.
    EXPECT_THROW(collection.AddList(list, "values"), std::invalid_argument);
}

} // namespace

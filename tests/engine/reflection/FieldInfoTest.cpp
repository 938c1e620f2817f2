/*
 * Reads a small struct from JSON to check that a renamed field is still found under its former
 * name, and that the current name comes first.
 */
#include "engine/reflection/FieldInfo.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace
{

using Engine::FieldInfo;

struct Renamed
{
    static void Describe(Engine::TypeBuilder<Renamed>& type)
    {
        type.Field("_weight", &Renamed::weight, {Engine::FieldAttribute{FieldInfo::FORMER_NAME, "weight"}});
    }

    // This default is what a read leaves when the JSON holds neither name.
    int weight = 1;
};

class NoReferences : public Engine::DeserializeContext
{
public:
    // The struct has no object references, so there is nothing to resolve.
    Engine::Object* ReadReference(const nlohmann::json&) override { return nullptr; }
};

int ReadWeight(const nlohmann::json& stored)
{
    NoReferences context;
    Renamed value;
    Engine::FieldCodec<Renamed>::Read(value, stored, context);
    return value.weight;
}

TEST(FieldInfo, AFieldReadsUnderItsFormerNameWhenItsNameIsMissing)
{
    EXPECT_EQ(ReadWeight({{"weight", 4}}), 4);
    // With both names stored the current one wins, so the old 4 is ignored.
    EXPECT_EQ(ReadWeight({{"weight", 4}, {"_weight", 6}}), 6);
    EXPECT_EQ(ReadWeight({{"other", 4}}), 1);
    const FieldInfo& field = *Engine::TypeInfo::Of<Renamed>().Field("_weight");
    EXPECT_EQ(field.StoredIn(nlohmann::ordered_json({{"weight", 2}}))->get<int>(), 2);
}

} // namespace

/*
 * Turns nested structs into JSON text and back through the fields that their Describe functions
 * list. The tests cover field order, partial input, error texts and converters passed in the
 * settings. The member defaults matter: they show which members a read left alone.
 */
#include "engine/reflection/JsonSerializer.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/text/JsonConverterOf.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Engine;

struct Slot
{
    int count = 3;
    Color tint{1, 0, 0, 1};

    static void Describe(TypeBuilder<Slot>& type)
    {
        type.Field("count", &Slot::count).Field("tint", &Slot::tint);
    }
};

struct Loadout
{
    std::string title = "start";
    std::vector<int> levels;
    Slot slot;
    bool open = false;

    static void Describe(TypeBuilder<Loadout>& type)
    {
        type.Field("title", &Loadout::title)
            .Field("levels", &Loadout::levels)
            .Field("slot", &Loadout::slot)
            .Field("open", &Loadout::open);
    }
};

/// Writes a colour as the text "#rgba" of its channels times ten.
class ShortColor : public JsonConverterOf<Color>
{
public:
    // Only the red channel is stored, as a whole number of tenths: 0.5 becomes "#5". Read sets
    // green and blue to 0 and alpha to 1, so only colours of that form survive a round trip.
    Json Write(const Color& value) const override { return "#" + std::to_string(int(value.r * 10)); }
    Color Read(JsonTokenReader& reader) const override
    {
        return Color(float(std::stoi(reader.Value().get<std::string>().substr(1))) / 10, 0, 0, 1);
    }
};

TEST(JsonSerializer, WritesFieldsInDeclarationOrderAndNestsStructs)
{
    Loadout loadout;
    loadout.levels = {1, 2};
    // The key order is the order of the Field calls in Describe, and a nested struct becomes an
    // object in its parent's place.
    EXPECT_EQ(JsonSerializer::Serialize(loadout, false),
              R"({"title":"start","levels":[1,2],"slot":{"count":3,"tint":[1.0,0.0,0.0,1.0]},"open":false})");
}

TEST(JsonSerializer, ReadsBackAndKeepsMembersTheTextLacks)
{
    // The text lacks title and tint, so both must keep their defaults, also inside the nested slot
    // that is only partly given.
    Result<Loadout> read = JsonSerializer::Deserialize<Loadout>(R"({"levels":[4],"slot":{"count":9}})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->title, "start");
    EXPECT_EQ(read->levels, std::vector<int>{4});
    EXPECT_EQ(read->slot.count, 9);
    EXPECT_EQ(read->slot.tint, Color(1, 0, 0, 1));
}

TEST(JsonSerializer, RefusesTextsWithoutValueAndValuesOfTheWrongKind)
{
    // The text "null" is valid JSON but holds no object, so it has an error of its own.
    EXPECT_EQ(JsonSerializer::Deserialize<Loadout>("null").Error(), JsonSerializer::NO_VALUE);
    EXPECT_FALSE(JsonSerializer::Deserialize<Loadout>(""));
    EXPECT_FALSE(JsonSerializer::Deserialize<Loadout>("{broken"));
    // The message names the full path from the root, so a wrong value can be found in a deep
    // document.
    EXPECT_EQ(JsonSerializer::Deserialize<Loadout>(R"({"slot":{"count":"many"}})").Error(),
              R"(Unexpected value "many" for 'slot.count' of type Int32.)");
    EXPECT_FALSE(JsonSerializer::Deserialize<Loadout>(R"({"slot":7})"));
    EXPECT_FALSE(JsonSerializer::Deserialize<Loadout>("[1]"));
}

TEST(JsonSerializer, ConvertersTakeOverTheirTypeAtAnyDepth)
{
    JsonSerializerSettings settings;
    settings.converters.push_back(std::make_shared<ShortColor>());
    Loadout loadout;
    loadout.slot.tint = Color(0.5f, 0, 0, 1);
    Json stored = JsonSerializer::ToJson(loadout, settings);
    EXPECT_EQ(stored["slot"]["tint"], "#5");
    Loadout read;
    read.slot.tint = Color();
    // Reading needs the same settings as writing, since the converter is what turns "#5" back into
    // a colour.
    ASSERT_TRUE(JsonSerializer::Populate(read, stored, settings));
    EXPECT_EQ(read.slot.tint, Color(0.5f, 0, 0, 1));
}

} // namespace

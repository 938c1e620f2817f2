/*
 * Checks how the colour converters turn JSON tokens into channels and back, and how a converter is
 * added to the global serializer settings. The read helpers parse text and hand a token reader
 * straight to a converter, so the serializer plays no part in those tests. The reading cases fix a
 * positional rule: channels are filled by tokens of the fitting kind in the order they appear, and
 * channels left over stay 0.
 */
#include "framework/services/io/JsonConverters.h"

#include "engine/diagnostics/LogCapture.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

using Engine::Color;
using Engine::Color32;
using Engine::JsonText;
using Engine::JsonTokenReader;
using Zemu::IO::JsonConverters;

Color ReadColor(const char* text)
{
    // The parse result is dereferenced without a check, so a case's text must be valid JSON.
    JsonTokenReader reader(*JsonText::Parse(text));
    return JsonConverters::ColorConverter().Read(reader);
}

Color32 ReadColor32(const char* text)
{
    JsonTokenReader reader(*JsonText::Parse(text));
    return JsonConverters::Color32Converter().Read(reader);
}

struct ColorCase
{
    const char* name;
    const char* text;
    Color expected;
};

// Makes the test framework print the case's name in place of the raw bytes of the struct.
void PrintTo(const ColorCase& value, std::ostream* os)
{
    *os << value.name;
}

class ColorConverterReading : public testing::TestWithParam<ColorCase>
{
};

TEST_P(ColorConverterReading, TakesFloatsInOrderWhateverTheirNames)
{
    EXPECT_EQ(ReadColor(GetParam().text), GetParam().expected);
}

// In MixedKinds the string, the integer and the boolean are passed over, so 0.5 lands in the first
// channel although its member is "b". In StopsAtFirstObjectEnd the nested object's end finishes
// the reading, so 0.75 is not reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorConverterReading,
    testing::Values(ColorCase{"AllFour", R"({"r":0.5,"g":0.25,"b":0.0,"a":1.0})", Color(0.5f, 0.25f, 0, 1)},
                    ColorCase{"OrderNotNames", R"({"a":1.0,"r":0.5})", Color(1, 0.5f, 0, 0)},
                    ColorCase{"IntegersSkipped", R"({"r":1,"g":0,"b":0,"a":1})", Color(0, 0, 0, 0)},
                    ColorCase{"MixedKinds", R"({"r":"x","g":1,"b":0.5,"a":true})", Color(0.5f, 0, 0, 0)},
                    ColorCase{"FifthIgnored", R"({"r":0.1,"g":0.2,"b":0.3,"a":0.4,"x":0.9})",
                              Color(0.1f, 0.2f, 0.3f, 0.4f)},
                    ColorCase{"StopsAtFirstObjectEnd", R"({"r":{"x":0.5},"g":0.75})", Color(0.5f, 0, 0, 0)},
                    ColorCase{"NotAnObject", "0.5", Color(0, 0, 0, 0)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(JsonConverters, Color32TakesIntegersCutToTheirLowestByte)
{
    // 300 keeps its low byte, 300 - 256 = 44, and -1 becomes 255. The fraction 1.5 is skipped, so
    // 7 moves up to the second channel and the fourth stays 0.
    EXPECT_EQ(ReadColor32(R"({"r":300,"g":1.5,"b":7,"a":-1})"), Color32(44, 7, 255, 0));
    EXPECT_EQ(ReadColor32(R"({"r":1,"g":2,"b":3,"a":4})"), Color32(1, 2, 3, 4));
}

TEST(JsonConverters, WriteChannelsAsNamedMembersInOrder)
{
    EXPECT_EQ(JsonText::Write(JsonConverters::ColorConverter().Write(Color(0.1f, 0.5f, 0, 1)), false),
              R"({"r":0.1,"g":0.5,"b":0.0,"a":1.0})");
    EXPECT_EQ(JsonText::Write(JsonConverters::Color32Converter().Write(Color32(255, 0, 12, 1)), false),
              R"({"r":255,"g":0,"b":12,"a":1})");
    // A third has no exact decimal form, so the written text must carry enough digits to read back
    // as an equal colour.
    Color odd(0.3f, 0.7f, 1.0f / 3, 0.9f);
    EXPECT_EQ(ReadColor(JsonText::Write(JsonConverters::ColorConverter().Write(odd)).c_str()), odd);
}

TEST(JsonConverters, TryAddConverterAddsOneConverterOfAType)
{
    auto& converters = Engine::JsonSerializer::DefaultSettings().converters;
    // The settings are shared by the whole process, so the list is copied here and put back before
    // the expectations run.
    auto kept = converters;
    Engine::LogCapture log;
    JsonConverters::TryAddConverter<JsonConverters::ColorConverter>();
    JsonConverters::TryAddConverter<JsonConverters::ColorConverter>();
    // The difference has to be taken before the list is restored, or it would be 0.
    std::size_t added = converters.size() - kept.size();
    converters = kept;
    EXPECT_EQ(added, 1u);
    const std::string name = "'Zemu.IO.JsonConverters.ColorConverter'";
    // The second call logs its attempt but no addition, as the type is already in the list.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Try add converter " + name, "Added converter " + name,
                                        "Try add converter " + name}));
}

} // namespace

/*
 * Feeds material texts with one mistake each to Material::Parse and compares the error word for
 * word, so a reworded message must be changed here too.
 */
#include "engine/rendering/Material.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{

struct BadMaterial
{
    // Becomes the end of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    const char* text;
    const char* error;
};

class BadMaterials : public ::testing::TestWithParam<BadMaterial>
{
};

TEST_P(BadMaterials, AreRefusedWithWhatIsWrong)
{
    Result<std::unique_ptr<Material>> parsed = Material::Parse("Tile", GetParam().text);
    // Stops the test if the parse succeeded, so that Error() is read from a failed result only.
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadMaterials,
    ::testing::Values(BadMaterial{"ShaderOfANumber", R"({"shader":1})", "\"shader\" must be a text"},
                      BadMaterial{"NoObject", "[1]", "not a JSON object"},
                      BadMaterial{"ColoursOfAList", R"({"colors":[]})",
                                  "\"colors\", \"floats\" and \"vectors\" must be objects"},
                      BadMaterial{"ColourOfTexts", R"({"colors":{"_Color":["a"]}})",
                                  "the colour '_Color' is not a list of up to four numbers"},
                      BadMaterial{"FloatOfText", R"({"floats":{"_Speed":"fast"}})",
                                  "the float '_Speed' is not a number"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace

/*
 * Feeds small CSV texts to CSVParser::Deserialize and compares the records with expected ones
 * built by hand. Field attributes in Describe tie columns to members, and the parser finds them
 * through the header line. A table of cases covers quoting, line ends, enums, arrays and failed
 * conversions, including the logged errors. Further tests vary the number of worker threads and
 * compare number cells with the InvariantText parsers.
 */
#include "framework/services/csv/CSVArrayAttribute.h"
#include "framework/services/csv/CSVEnumAttribute.h"
#include "framework/services/csv/CSVFieldAttribute.h"
#include "framework/services/csv/CSVParser.h"

#include "framework/core/extensions/InvariantText.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/reflection/FieldCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Sample
{
enum class Kind
{
    None = 0,
    Weapon = 1,
    Armor = 2,
    // The gap before 7 leaves numbers such as 5 without an enumerator, which the EnumByNumber case
    // needs.
    Potion = 7,
};
} // namespace Sample

ENGINE_ENUM(Sample::Kind, None, Weapon, Armor, Potion)
ENGINE_ENUM_ATTRIBUTES(Sample::Kind, {Armor, Zemu::CSV::CSVEnumAttribute("Shield")})

namespace
{

using Sample::Kind;
using Zemu::CSV::CSVArrayAttribute;
using Zemu::CSV::CSVFieldAttribute;
using Zemu::CSV::CSVParser;

struct Item
{
    // Defaults here differ from zero where a case must tell a kept constructor value (-1, 0.5)
    // from the 0 that a failed conversion writes.
    int id = -1;
    std::string name = "unnamed";
    Kind kind = Kind::None;
    float weight = 0.5f;
    std::vector<int> counts;
    std::vector<int> codes;
    int untouched = 99;

    static void Describe(Engine::TypeBuilder<Item>& type)
    {
        // The padded " Name " still matches the headers "name" and "NAME", so column names are
        // compared without outer spaces and case. The field untouched has no CSV attribute and
        // must keep its 99.
        type.Field("id", &Item::id, {CSVFieldAttribute("id")})
            .Field("name", &Item::name, {CSVFieldAttribute(" Name ")})
            .Field("kind", &Item::kind, {CSVFieldAttribute("kind")})
            .Field("weight", &Item::weight, {CSVFieldAttribute("weight")})
            .Field("counts", &Item::counts, {CSVFieldAttribute("counts")})
            .Field("codes", &Item::codes, {CSVFieldAttribute("codes"), CSVArrayAttribute('|')})
            .Field("untouched", &Item::untouched);
    }
    bool operator==(const Item&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print records when a
// comparison fails.
void PrintTo(const Item& item, std::ostream* os)
{
    *os << "{" << item.id << ", \"" << item.name << "\", " << Engine::EnumInfo::ToString(item.kind) << ", "
        << item.weight << ", " << testing::PrintToString(item.counts) << ", "
        << testing::PrintToString(item.codes) << ", " << item.untouched << "}";
}

Item MakeItem(int id, std::string name = "unnamed", Kind kind = Kind::None)
{
    Item item;
    item.id = id;
    item.name = std::move(name);
    item.kind = kind;
    return item;
}

Item WithCounts(Item item, std::vector<int> counts, std::vector<int> codes = {})
{
    item.counts = std::move(counts);
    item.codes = std::move(codes);
    return item;
}

Item WithWeight(Item item, float weight)
{
    item.weight = weight;
    return item;
}

struct Dialect
{
    const char* name;
    const char* csv;
    std::vector<Item> records;
    std::vector<std::string> errors = {};
};

void PrintTo(const Dialect& value, std::ostream* os)
{
    *os << value.name;
}

class CSVParserDialect : public testing::TestWithParam<Dialect>
{
};

TEST_P(CSVParserDialect, ReadsTheRecords)
{
    Engine::LogCapture log;
    std::optional<std::vector<Item>> records = CSVParser::Deserialize<Item>(GetParam().csv);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(records);
    EXPECT_EQ(*records, GetParam().records);
    // Workers log as they finish, so lines of different records come in any order.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), testing::UnorderedElementsAreArray(GetParam().errors));
}

const std::string CONVERSION = "CSVParser Failed to convert value ";

// Some results surprise. "Shield" replaces the name Armor, so the cell "armor" matches nothing and
// kind stays None without an error. Quotes don't hold a cell together at a separator: "a;weapon"
// fills name and kind. In MatchTextReplacedWherever the quoted piece around 1 is also replaced
// inside the second cell, giving a1b; the line feed then ends the record, and the leftover c fails
// as the id of a second one. An empty cell keeps the constructor value, while a cell that fails to
// convert writes 0 and logs.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSVParserDialect,
    testing::Values(
        Dialect{
            "HeaderAndCellsInAnyCase", "ID;NAME;Kind\n1; Sword;WEAPON", {MakeItem(1, "Sword", Kind::Weapon)}},
        Dialect{"EnumByItsCsvName",
                "id;kind\n1;shield\n2;armor",
                {MakeItem(1, "unnamed", Kind::Armor), MakeItem(2)}},
        Dialect{"EnumByNumber",
                "id;kind\n1;7\n2;5\n3; 2 ",
                {MakeItem(1, "unnamed", Kind::Potion), MakeItem(2), MakeItem(3, "unnamed", Kind::Armor)}},
        Dialect{"QuotedCellOverTwoLines",
                "id;name\n1;\"two\nlines\"\n2;b",
                {MakeItem(1, "two\nlines"), MakeItem(2, "b")}},
        Dialect{"QuotesDoNotProtectTheSeparator",
                "id;name;kind\n1;\"a;weapon\"",
                {MakeItem(1, "a", Kind::Weapon)}},
        Dialect{"EmptyQuotePairsVanish", "id;name\n1;a\"\"b", {MakeItem(1, "ab")}},
        Dialect{"MatchTextReplacedWherever",
                "id;name\n\"1\";\"a\"1\"b\nc\"",
                {MakeItem(1, "a1b"), MakeItem(0)},
                {CONVERSION + "'c' to type \"Int32\"."}},
        Dialect{
            "WindowsLineEnds", "id;name\r\n1;a\r\n\r\n;;\r\n2;b\r\n", {MakeItem(1, "a"), MakeItem(2, "b")}},
        Dialect{"BlankAndSeparatorOnlyLinesSkipped", "id;name\n\n;;;\n1;a\n\n", {MakeItem(1, "a")}},
        Dialect{"ExtraCellsIgnoredMissingKept", "id;name\n1;a;zzz\n2", {MakeItem(1, "a"), MakeItem(2)}},
        Dialect{"EmptyCellKeepsConstructorValue", "id;name;kind\n1; \"\" ;", {MakeItem(1)}},
        Dialect{"ColumnWithoutFieldIgnored", "id;other\n1;x", {MakeItem(1)}},
        Dialect{"EscapedLineFeedInText", "id;name\n1;a\\nb", {MakeItem(1, "a\nb")}},
        Dialect{"ArrayWithDefaultSeparator", "id;counts\n1;1,2,3", {WithCounts(MakeItem(1), {1, 2, 3})}},
        Dialect{"ArrayWithCustomSeparator", "id;codes\n1;1|2|3", {WithCounts(MakeItem(1), {}, {1, 2, 3})}},
        Dialect{"ArrayElementFailing",
                "id;counts\n1;4, x ,6",
                {WithCounts(MakeItem(1), {4, 0, 6})},
                {CONVERSION + "'x' to type \"Int32\"."}},
        Dialect{"FailedConversionWritesTheDefault",
                "id;weight;name\nx;1.5;a\n2;heavy;b",
                {WithWeight(MakeItem(0, "a"), 1.5f), WithWeight(MakeItem(2, "b"), 0)},
                {CONVERSION + "'x' to type \"Int32\".", CONVERSION + "'heavy' to type \"Single\"."}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CSVParser, TextWithoutLinesGivesNoneAndHeaderOnlyGivesNoRecords)
{
    EXPECT_FALSE(CSVParser::Deserialize<Item>(""));
    // Blank and separator-only lines don't count as lines, so there is no header and the result is
    // no value. A header without data lines gives an empty vector instead.
    EXPECT_FALSE(CSVParser::Deserialize<Item>("\n\r\n;;\n"));
    std::optional<std::vector<Item>> headerOnly = CSVParser::Deserialize<Item>("id;name\n");
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->empty());
}

TEST(CSVParser, OtherSeparatorsSplitCells)
{
    EXPECT_EQ(*CSVParser::Deserialize<Item>("id,name\n3,c", ','), std::vector<Item>{MakeItem(3, "c")});
}

struct Twins
{
    int a = 0;
    int b = 0;

    static void Describe(Engine::TypeBuilder<Twins>& type)
    {
        // "key" and "KEY " name the same column once case and spaces are ignored, so the two
        // fields collide.
        type.Field("a", &Twins::a, {CSVFieldAttribute("key")})
            .Field("b", &Twins::b, {CSVFieldAttribute("KEY ")});
    }
};

TEST(CSVParser, TwoFieldsOfOneColumnAreRefused)
{
    EXPECT_THROW(CSVParser::Deserialize<Twins>("key\n1"), std::invalid_argument);
}

struct Pinned
{
    int id = 0;

    Pinned() = default;
    // Declaring the copy constructor deleted also suppresses the implicit moves, so a vector of
    // these can't grow by relocating its elements. The parser has to create the records in place
    // in a vector of the final size.
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    static void Describe(Engine::TypeBuilder<Pinned>& type)
    {
        type.Field("id", &Pinned::id, {CSVFieldAttribute("id")});
    }
};

TEST(CSVParser, RecordsThatCannotMoveAreReadToo)
{
    std::optional<std::vector<Pinned>> records = CSVParser::Deserialize<Pinned>("id\n4\n5");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].id, 4);
    EXPECT_EQ((*records)[1].id, 5);
}

class CSVParserWorkers : public testing::TestWithParam<int>
{
};

TEST_P(CSVParserWorkers, GiveTheRecordsInLineOrder)
{
    std::string csv = "id;name;kind;counts\n";
    std::vector<Item> expected;
    // Odd rows give the kind by name and even rows by number, and the counts tie a row to its
    // index: row 3 holds "weapon" and 3,6. A record in the wrong place therefore fails the
    // comparison.
    for (int i = 0; i < 1000; ++i)
    {
        csv += std::to_string(i) + ";item " + std::to_string(i) + ";" + (i % 2 ? "weapon" : "7") + ";" +
               std::to_string(i) + "," + std::to_string(i * 2) + "\n";
        expected.push_back(WithCounts(
            MakeItem(i, "item " + std::to_string(i), i % 2 ? Kind::Weapon : Kind::Potion), {i, i * 2}));
    }
    // The limit on TBB's parallelism holds as long as this object lives, so it must be declared
    // before the parse and stay in scope during it.
    tbb::global_control workers(tbb::global_control::max_allowed_parallelism, GetParam());
    EXPECT_EQ(*CSVParser::Deserialize<Item>(csv), expected);
}

TEST_P(CSVParserWorkers, ReadLongTextsAsShortOnes)
{
    // Long enough to be parsed in many pieces, with line ends, skipped lines and a quoted cell far in.
    for (bool quoted : {false, true})
    {
        std::string csv = "id;name\r\n";
        std::vector<Item> expected;
        for (int i = 0; i < 30000; ++i)
        {
            // In the second pass one record far into the text spans two lines. Its \r\n inside the
            // quotes is expected back as a plain \n.
            bool twoLines = quoted && i == 25000;
            // Each third row ends in \r\n and the others in \n. After rows 7, 107, 207 and so on
            // come blank and separator-only lines, which must not produce records or shift later
            // ones.
            csv += std::to_string(i) + (twoLines ? ";\"two\r\nlines\"" : ";item " + std::to_string(i)) +
                   (i % 3 ? "\n" : "\r\n") + (i % 100 == 7 ? "\n;;\r\n\r\n" : "");
            expected.push_back(MakeItem(i, twoLines ? "two\nlines" : "item " + std::to_string(i)));
        }
        tbb::global_control workers(tbb::global_control::max_allowed_parallelism, GetParam());
        EXPECT_EQ(*CSVParser::Deserialize<Item>(csv), expected) << (quoted ? "quoted" : "plain");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CSVParserWorkers, testing::Values(1, 2, 16),
                         [](const auto& testInfo) { return std::to_string(testInfo.param) + "Workers"; });

struct Numbers
{
    // Starting at 1 makes a skipped cell visible, since a failed conversion gives 0.
    std::int32_t whole = 1;
    std::int64_t wide = 1;
    float single = 1;
    double real = 1;

    static void Describe(Engine::TypeBuilder<Numbers>& type)
    {
        type.Field("whole", &Numbers::whole, {CSVFieldAttribute("whole")})
            .Field("wide", &Numbers::wide, {CSVFieldAttribute("wide")})
            .Field("single", &Numbers::single, {CSVFieldAttribute("single")})
            .Field("real", &Numbers::real, {CSVFieldAttribute("real")});
    }
};

/// Number texts of 1 to 20 digits, some with a point or a sign, and the edges of the exact forms.
std::vector<std::string> NumberTexts()
{
    // Several texts sit just past a limit: 2147483648 is one above the largest int32, 16777217 is
    // the first whole number a float can't hold, and 9007199254740993 is the same for a double.
    // Others, such as "-" or "1.2.3", are malformed.
    std::vector<std::string> texts = {"0",        "-0",         "0.0",         "-0.0",
                                      "007",      "2147483647", "-2147483648", "2147483648",
                                      "16777217", "0.1",        "123.25",      "9007199254740993",
                                      "1.",       ".5",         "-",           "1.2.3",
                                      "1e5",      "+5",         "1,000.5",     "99999999999999999999"};
    // A fixed seed makes the texts repeat from run to run, so a failure can be reproduced.
    std::mt19937 random(20);
    for (int i = 0; i < 20000; ++i)
    {
        int digits = std::uniform_int_distribution<int>(1, 20)(random);
        // A point is written only in front of a digit other than the first. With digits = 3 and
        // point = 1 the text looks like "4.27"; point values of 0 and 3 give a whole number.
        int point = std::uniform_int_distribution<int>(0, digits)(random);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d)
            text += (d == point && d > 0 ? "." : "") + std::to_string(random() % 10);
        texts.push_back(text);
    }
    return texts;
}

TEST(CSVParser, NumbersReadAsTheInvariantParsersReadThem)
{
    using Zemu::Extensions::InvariantText;
    std::vector<std::string> texts = NumberTexts();
    std::string csv = "whole;wide;single;real\n";
    // The same text goes into all four columns, so one row tests it against four target types.
    for (const std::string& text : texts)
        csv += text + ";" + text + ";" + text + ";" + text + "\n";
    Engine::LogCapture log;
    std::optional<std::vector<Numbers>> records = CSVParser::Deserialize<Numbers>(csv);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        const Numbers& read = (*records)[i];
        SCOPED_TRACE(texts[i]);
        // value_or(0) mirrors the parser's rule that a cell it can't convert becomes 0.
        EXPECT_EQ(read.whole, InvariantText::ParseInteger<std::int32_t>(texts[i]).value_or(0));
        EXPECT_EQ(read.wide, InvariantText::ParseInteger<std::int64_t>(texts[i]).value_or(0));
        // Comparing bits tells -0.0 from 0.0 and shows a difference in the last bit, which == or a
        // tolerance would hide in part.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.single),
                  std::bit_cast<std::uint32_t>(InvariantText::ParseSingle(texts[i]).value_or(0)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.real),
                  std::bit_cast<std::uint64_t>(InvariantText::ParseDouble(texts[i]).value_or(0)));
    }
}

} // namespace

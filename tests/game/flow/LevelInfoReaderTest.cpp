/*
 * Feeds LevelInfo texts to LevelInfoReader::Parse and checks both the move limits it returns and
 * the errors it logs. Each row of CASES becomes one test of LevelInfoTable. The expected limits
 * hold one list per part, in document order, and a faulty text is expected to give a partial or
 * empty result together with logged errors.
 */
#include "game/flow/LevelInfoReader.h"

#include "engine/diagnostics/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Limits = std::vector<std::vector<int>>;

struct LevelInfoCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and a valid test
    // name without spaces.
    const char* name;
    std::string text;
    Limits limits;
    // Compared whole and in order, so an empty list means that no error may be logged.
    std::vector<std::string> errors;
};

// Part k gets a single level with the limit k, so the result tells which parts were kept: Parts(6)
// has to come back as {1} to {5}.
std::string Parts(int count)
{
    std::string text;
    for (int part = 1; part <= count; ++part)
        text += "<Part_0" + std::to_string(part) + "><Level_001>" + std::to_string(part) +
                "</Level_001></Part_0" + std::to_string(part) + ">";
    return text;
}

// A skipped element leaves no gap (Part_02 after Bonus lands at index 1), whereas a limit that
// can't be read keeps its level's place as 0.
const LevelInfoCase CASES[] = {
    {"PartsAndLevelsInOrder",
     "<LevelInfo><Part_01><Level_001>3</Level_001><Level_002> 12 </Level_002></Part_01>"
     "<Part_02><A>7</A></Part_02><Part_03/></LevelInfo>",
     {{3, 12}, {7}, {}},
     {}},
    {"AnElementThatIsNoPartIsSkipped",
     "<LevelInfo><Part_01><Level_001>2</Level_001></Part_01><Bonus><Level_001>9</Level_001></Bonus>"
     "<Part_02><Level_001>4</Level_001></Part_02></LevelInfo>",
     {{2}, {4}},
     {"LevelInfo: the element 'Bonus' is no part (its name lacks \"Part_\") and is skipped."}},
    {"ALimitThatIsNoIntegerIsZero",
     "<LevelInfo><Part_01><Level_001>three</Level_001><Level_002>2.5</Level_002><Level_003>1</Level_003>"
     "</Part_01></LevelInfo>",
     {{0, 0, 1}},
     {"LevelInfo: the move limit 'three' of Part_01/Level_001 is not an integer; the limit is 0.",
      "LevelInfo: the move limit '2.5' of Part_01/Level_002 is not an integer; the limit is 0."}},
    {"OnlyFivePartsArePlayed",
     "<LevelInfo>" + Parts(6) + "</LevelInfo>",
     {{1}, {2}, {3}, {4}, {5}},
     {"LevelInfo holds more than 5 parts; only the first 5 are played."}},
    {"TextThatIsNoXmlGivesNoParts",
     "<LevelInfo><Part_01>",
     {},
     {"LevelInfo can't be read (not XML: Start-end tags mismatch at offset 19); there are no levels."}},
};

class LevelInfoTable : public ::testing::TestWithParam<LevelInfoCase>
{
};

TEST_P(LevelInfoTable, ReadsTheLimitsAndReportsFaults)
{
    // Has to exist before Parse runs, or the errors logged there would be missed.
    Engine::LogCapture capture;
    EXPECT_EQ(LevelInfoReader::Parse(GetParam().text), GetParam().limits);
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Error), GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(LevelInfoReader, LevelInfoTable, ::testing::ValuesIn(CASES),
                         [](const auto& entry) { return entry.param.name; });

} // namespace

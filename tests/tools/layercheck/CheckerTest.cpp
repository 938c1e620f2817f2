/*
 * Plants include lines in a small source tree on disk and compares what the layer checker reports
 * with the exact texts expected. The fixture writes a tree that breaks no rule, so whatever is
 * reported comes from the files a test adds or replaces. Tests write first and then call
 * Violations, which checks the tree as it stands at that moment.
 */
#include "Checker.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace
{

using LayerCheck::Checker;
using LayerCheck::LayerRules;
using LayerCheck::LayerViolation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A small tree of two layers, the lower one stacked (math, then core, then ui), that obeys every rule.
class CheckerTest : public ::testing::Test
{
protected:
    CheckerTest()
    {
        // Each layer is listed with the layers it may include: game may use engine, engine nothing
        // but itself. The stack runs from the lowest folder to the highest.
        m_rules.layers = {{"engine", {}}, {"game", {"engine"}}};
        m_rules.stack = {"math", "core", "ui"};
        m_rules.privateLibraries = {"SDL"};
        Write("engine/math/Vector.h", "#pragma once\n#include <cmath>\n");
        Write("engine/core/Object.h", "#pragma once\n#include \"engine/math/Vector.h\"\n");
        Write("engine/ui/Label.h", "#pragma once\n#include \"engine/core/Object.h\"\n");
        // SDL is allowed here because this is a source file; the same include in a header is a
        // violation.
        Write("engine/ui/Label.cpp", "#include \"engine/ui/Label.h\"\n#include <SDL.h>\n");
        Write("game/Board.h", "#include \"engine/ui/Label.h\"\n");
        Write("tests/engine/ui/LabelTest.cpp",
              "#include \"engine/ui/Label.h\"\n#include \"support/Fixture.h\"\n");
    }

    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::path file = m_root.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // Writing to an existing path replaces the file. The temporary stream closes at the end of
        // the statement, so the text is on disk before a check reads it.
        std::ofstream(file) << text;
    }

    std::vector<std::string> Violations()
    {
        std::vector<std::string> texts;
        for (const LayerViolation& violation : Checker(m_rules).Check(m_root.Path()))
            texts.push_back(violation.ToString());
        return texts;
    }

    Support::TempFolder m_root{"layercheck"};
    LayerRules m_rules;
};

TEST_F(CheckerTest, PassesATreeThatKeepsToItsLayers)
{
    EXPECT_THAT(Violations(), IsEmpty());
}

TEST_F(CheckerTest, ReportsAPlantedUpwardIncludeInsideTheStack)
{
    Write("engine/core/Object.h",
          "#pragma once\n#include \"engine/math/Vector.h\"\n#include \"engine/ui/Label.h\"\n");
    EXPECT_THAT(Violations(),
                ElementsAre("engine/core/Object.h:3: engine/ui/Label.h runs back up the engine stack "
                            "(ui is above core)"));
}

TEST_F(CheckerTest, ReportsALowerLayerIncludingAHigherOne)
{
    Write("engine/core/Object.cpp", "#include \"game/Board.h\"\n");
    EXPECT_THAT(Violations(),
                ElementsAre("engine/core/Object.cpp:1: game/Board.h belongs to game, which engine "
                            "may not include"));
}

TEST_F(CheckerTest, HoldsTestsToTheLayerTheyMirror)
{
    // A file under tests/engine is held to engine's rules, so it may not include game either.
    Write("tests/engine/ui/BoardTest.cpp", "#include \"game/Board.h\"\n");
    EXPECT_THAT(Violations(),
                ElementsAre("tests/engine/ui/BoardTest.cpp:1: game/Board.h belongs to game, which "
                            "engine may not include"));
}

TEST_F(CheckerTest, ReportsAPrivateLibraryInAPublicHeaderOnly)
{
    Write("engine/ui/Window.h", "#pragma once\n#include <SDL.h>\n");
    EXPECT_THAT(Violations(),
                ElementsAre("engine/ui/Window.h:2: SDL.h is a private library named in a public header"));
}

TEST_F(CheckerTest, ReportsAFolderMissingFromTheStack)
{
    Write("engine/extra/Tool.h", "#pragma once\n");
    Write("engine/ui/Panel.h", "#pragma once\n#include \"engine/extra/Tool.h\"\n");
    EXPECT_THAT(Violations(),
                ElementsAre("engine/extra/Tool.h:0: extra is a folder missing from the engine stack",
                            "engine/ui/Panel.h:2: engine/extra/Tool.h is in a folder missing from the "
                            "engine stack"));
}

TEST_F(CheckerTest, CountsFilesAndViolationsPerLayer)
{
    Write("engine/math/Angle.h", "#pragma once\n#include \"engine/core/Object.h\"\n");
    // The checker is kept in a variable because its reports are read after Check has run.
    Checker checker(m_rules);
    checker.Check(m_root.Path());
    // Four engine files come from the fixture, Angle.h is the fifth, and LabelTest.cpp counts
    // towards the layer it mirrors, which makes 6.
    EXPECT_EQ(checker.Reports().at("engine").files, 6);
    EXPECT_EQ(checker.Reports().at("engine").violations, 1);
    EXPECT_EQ(checker.Reports().at("game").violations, 0);
}

} // namespace

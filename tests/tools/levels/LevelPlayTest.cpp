// The replayer and the solver on small levels, played headless on the game's own board and physics.

#include "tools/levels/LevelReplayer.h"
#include "tools/levels/LevelSolver.h"
#include "tools/levels/LevelSourceReader.h"
#include "tools/levels/LevelTemplateWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Levels;

namespace
{

/// A start above a crossing above a goal, both cups closed towards each other: two board turns to 180
/// degrees drop the ball into the goal, one turn leaves it lying in the start's cup.
const char* const TWO_TURNS = R"(limit 2
grid
  .    Gs*   .
  ew   nesw  ew
  .    Sn*   .
)";

/// The start's cup opens downwards: the ball falls into the goal before anyone acts.
const char* const FALLS_IN = R"(limit 1
grid
  Ss   .    .
  ns   .    .
  Gn   .    .
)";

/// The start's cup lies on its side above a pipe down to the goal: one turn of the start pours the ball in.
const char* const ONE_TILE = R"(limit 1
grid
  Se   .    .
  ns   .    .
  Gn   .    .
)";

LevelSource Source(const char* text)
{
    std::vector<LevelProblem> problems;
    LevelSource source = LevelSourceReader::Read(text, "Level.txt", problems);
    EXPECT_THAT(problems, ::testing::IsEmpty());
    return source;
}

ReplayReport Replay(const char* text, const std::vector<LevelAction>& solution)
{
    LevelSource source = Source(text);
    return LevelReplayer::Replay(LevelTemplateWriter::Template(source), LevelTemplateWriter::BallTemplate(),
                                 *source.limit, solution);
}

SolverResult Solve(const char* text, int workers = 1)
{
    LevelSource source = Source(text);
    LevelSolver::Limits limits;
    limits.maxActions = 4;
    limits.workers = workers;
    return LevelSolver(LevelTemplateWriter::Template(source, false), LevelTemplateWriter::BallTemplate(false),
                       *source.limit, limits)
        .Solve();
}

const LevelAction LEFT = LevelAction::Board(true);
const LevelAction RIGHT = LevelAction::Board(false);

TEST(LevelReplayer, ReportsAWinWithinTheLimit)
{
    ReplayReport report = Replay(TWO_TURNS, {LEFT, LEFT});
    EXPECT_TRUE(report.Passed(2));
    EXPECT_EQ(report.ToString(2), "won after 2 of 2 actions, 2 board turns (limit 2), every action settled");
}

TEST(LevelReplayer, ReportsASolutionThatDoesNotWin)
{
    ReplayReport report = Replay(TWO_TURNS, {LEFT, RIGHT});
    EXPECT_FALSE(report.Passed(2));
    EXPECT_EQ(report.ToString(2),
              "not won after 2 of 2 actions, 2 board turns (limit 2), every action settled");
}

TEST(LevelReplayer, ReportsTheFirstActionTheGameRefuses)
{
    ReplayReport locked = Replay(TWO_TURNS, {LevelAction::Tile(1, 0, true), LEFT, LEFT});
    EXPECT_EQ(locked.refusedAction, 0);
    EXPECT_FALSE(locked.Passed(2));
    ReplayReport beyondLimit = Replay(TWO_TURNS, {LEFT, RIGHT, LEFT});
    EXPECT_EQ(
        beyondLimit.ToString(2),
        "not won after 3 of 3 actions, 2 board turns (limit 2), action 3 refused, every action settled");
}

TEST(LevelReplayer, FailsALevelThatIsWonWithoutAnAction)
{
    ReplayReport report = Replay(FALLS_IN, {LEFT});
    EXPECT_TRUE(report.wonWithoutAction);
    EXPECT_FALSE(report.Passed(1));
}

TEST(LevelSolver, FindsTheShortestSolution)
{
    SolverResult twoTurns = Solve(TWO_TURNS);
    ASSERT_TRUE(twoTurns.solved);
    EXPECT_EQ(twoTurns.boardTurns, 2);
    EXPECT_THAT(twoTurns.solution,
                ::testing::AnyOf(::testing::ElementsAre(LEFT, LEFT), ::testing::ElementsAre(RIGHT, RIGHT)));
    SolverResult oneTile = Solve(ONE_TILE);
    ASSERT_TRUE(oneTile.solved);
    EXPECT_EQ(oneTile.LeastActions(), 1);
    EXPECT_EQ(oneTile.boardTurns, 0);
    EXPECT_TRUE(Replay(ONE_TILE, oneTile.solution).Passed(1));
}

TEST(LevelSolver, FindsTheSameWithWorkerProcesses)
{
    SolverResult alone = Solve(TWO_TURNS);
    SolverResult shared = Solve(TWO_TURNS, 3);
    EXPECT_EQ(shared.solution, alone.solution);
    EXPECT_EQ(shared.states, alone.states);
    EXPECT_EQ(shared.replays, alone.replays);
}

TEST(LevelSolver, ReportsALevelWonWithoutAnAction)
{
    SolverResult result = Solve(FALLS_IN);
    EXPECT_FALSE(result.solved);
    EXPECT_TRUE(result.wonWithoutAction);
}

TEST(LevelSolver, RunsOutOfStatesWithoutASolution)
{
    // The goal's cup is closed on the side the ball could come from, and it is locked.
    SolverResult result = Solve(R"(limit 1
grid
  Sn*  .    .
  .    .    .
  .    .    Gs*
)");
    EXPECT_FALSE(result.solved);
    EXPECT_FALSE(result.cutShort);
    EXPECT_GT(result.states, 1);
}

} // namespace

/*
 * Plays a stored solution in one session and waits without acting in another, then gathers both
 * outcomes in a report. The idle run has its own session, so the time it spends and a win it sees
 * can't touch the replay. The report is judged against the limit only later, in Passed and
 * ToString.
 */
#include "tools/levels/LevelReplayer.h"

#include "tools/levels/LevelSession.h"

namespace Levels
{

bool ReplayReport::Passed(int limit) const
{
    return won && !wonWithoutAction && allSettled && refusedAction < 0 && boardTurns <= limit;
}

std::string ReplayReport::ToString(int limit) const
{
    std::string text;
    if (wonWithoutAction)
        text = "won without any action, ";
    if (won)
        text += "won after " + std::to_string(wonAfter) + " of " + std::to_string(actions) + " actions, ";
    else
        text += "not won after " + std::to_string(actionsPlayed) + " of " + std::to_string(actions) +
                " actions, ";
    text += std::to_string(boardTurns) + " board turns (limit " + std::to_string(limit) + ")";
    if (refusedAction >= 0)
        text += ", action " + std::to_string(refusedAction + 1) + " refused";
    text += allSettled ? ", every action settled" : ", not every action settled";
    return text;
}

ReplayReport LevelReplayer::Replay(const Engine::Json& level, const Engine::Json& ball, int limit,
                                   const std::vector<LevelAction>& solution)
{
    ReplayReport report;
    report.actions = static_cast<int>(solution.size());
    {
        LevelSession idle(level, ball, limit);
        idle.Start();
        idle.Idle(IDLE_SECONDS);
        report.wonWithoutAction = idle.Won();
    }
    LevelSession session(level, ball, limit);
    report.allSettled = session.Start();
    for (const LevelAction& action : solution)
    {
        // A win leaves the remaining actions unplayed, so actionsPlayed can stay below actions.
        if (session.Won())
            break;
        LevelSession::Outcome outcome = session.Play(action);
        ++report.actionsPlayed;
        if (!outcome.accepted)
        {
            // The refused action is already counted, hence the minus one: a refused third action
            // is stored as 2, and ToString prints it as 3.
            report.refusedAction = report.actionsPlayed - 1;
            break;
        }
        report.allSettled = report.allSettled && outcome.settled;
        if (session.Won() && report.wonAfter < 0)
            report.wonAfter = report.actionsPlayed;
    }
    report.won = session.Won();
    report.boardTurns = session.BoardTurns();
    return report;
}

} // namespace Levels

/*
 * Searches breadth first for a solution with the fewest actions. Game states aren't saved or
 * restored: each candidate is a full action list, replayed from the start in a new session, and
 * the resulting probe carries the state key and the actions possible next. A state reached before
 * is dropped by its key, and the rest form the next depth. Replays of one depth are independent,
 * so they can be spread over forked processes that send their probes back as text lines through
 * pipes.
 */
#include "tools/levels/LevelSolver.h"

#include "tools/levels/LevelSession.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

namespace Levels
{

LevelSolver::LevelSolver(Engine::Json level, Engine::Json ball, int moveLimit)
    : LevelSolver(std::move(level), std::move(ball), moveLimit, Limits{})
{
}

LevelSolver::LevelSolver(Engine::Json level, Engine::Json ball, int moveLimit, Limits limits)
    : m_level(std::move(level)), m_ball(std::move(ball)), m_moveLimit(moveLimit), m_limits(limits)
{
}

SolverResult LevelSolver::Solve() const
{
    SolverResult result;
    // The empty list probes the settled start position, which also supplies the first actions.
    Probe root = Play({});
    result.replays = 1;
    if (!root.playable)
        return result;
    if (root.won)
    {
        result.wonWithoutAction = true;
        return result;
    }
    // A state to expand: the actions that lead to it from the start, and those its probe found
    // possible there.
    struct Node
    {
        std::vector<LevelAction> actions;
        std::vector<LevelAction> next;
    };
    std::set<std::vector<std::int32_t>> seen = {root.key};
    std::vector<Node> frontier = {{{}, root.next}};
    for (int depth = 1; depth <= m_limits.maxActions && !frontier.empty(); ++depth)
    {
        std::vector<std::vector<LevelAction>> candidates;
        for (const Node& node : frontier)
            for (const LevelAction& action : node.next)
            {
                candidates.push_back(node.actions);
                candidates.back().push_back(action);
            }
        // A depth is played whole or not at all: with 95 replays done, 12 candidates and a maximum
        // of 100, the search stops here. Playing part of it could miss the win with the fewest
        // board turns.
        if (result.replays + static_cast<int>(candidates.size()) > m_limits.maxReplays)
        {
            result.cutShort = true;
            break;
        }
        std::vector<Probe> probes = PlayAll(candidates);
        result.replays += static_cast<int>(candidates.size());
        const Probe* best = nullptr;
        std::size_t bestIndex = 0;
        // Wins at this depth have equally many actions, so the fewest board turns decide; on a tie
        // the earlier candidate stays.
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (probes[i].playable && probes[i].won && (!best || probes[i].boardTurns < best->boardTurns))
            {
                best = &probes[i];
                bestIndex = i;
            }
        if (best)
        {
            result.solved = true;
            result.solution = candidates[bestIndex];
            result.boardTurns = best->boardTurns;
            result.states = static_cast<int>(seen.size());
            return result;
        }
        std::vector<Node> next;
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (probes[i].playable && seen.insert(probes[i].key).second)
                next.push_back({std::move(candidates[i]), std::move(probes[i].next)});
        frontier = std::move(next);
        // States left over at the last depth mean that the search ended without covering
        // everything.
        if (depth == m_limits.maxActions && !frontier.empty())
            result.cutShort = true;
    }
    result.states = static_cast<int>(seen.size());
    return result;
}

// The probe stays unplayable when the start or an action doesn't settle, when an action is
// refused, or when the level is won before the list ends.
LevelSolver::Probe LevelSolver::Play(const std::vector<LevelAction>& actions) const
{
    Probe probe;
    LevelSession session(m_level, m_ball, m_moveLimit);
    if (!session.Start())
        return probe;
    for (const LevelAction& action : actions)
    {
        if (session.Won())
            return probe;
        LevelSession::Outcome outcome = session.Play(action);
        if (!outcome.accepted || !outcome.settled)
            return probe;
    }
    probe.playable = true;
    probe.won = session.Won();
    probe.boardTurns = session.BoardTurns();
    probe.key = session.StateKey();
    probe.next = session.Actions();
    return probe;
}

std::vector<LevelSolver::Probe>
LevelSolver::PlayAll(const std::vector<std::vector<LevelAction>>& candidates) const
{
    if (m_limits.workers > 1 && candidates.size() > 1)
    {
        std::vector<Probe> probes = PlayInWorkers(candidates);
        // An empty result means that the workers failed, and all candidates are then replayed in
        // this process.
        if (probes.size() == candidates.size())
            return probes;
    }
    std::vector<Probe> probes;
    probes.reserve(candidates.size());
    for (const std::vector<LevelAction>& actions : candidates)
        probes.push_back(Play(actions));
    return probes;
}

std::vector<LevelSolver::Probe>
LevelSolver::PlayInWorkers(const std::vector<std::vector<LevelAction>>& candidates) const
{
    struct Worker
    {
        pid_t pid = -1;
        int output = -1;
        std::string received;
    };
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(m_limits.workers), candidates.size());
    std::vector<Worker> workers(count);
    for (std::size_t w = 0; w < count; ++w)
    {
        int channel[2];
        if (pipe(channel) != 0)
            break;
        pid_t pid = fork();
        if (pid == 0)
        {
            close(channel[0]);
            // Candidates are dealt out in turn: with 3 workers and 8 candidates, worker 0 plays 0,
            // 3 and 6, worker 1 plays 1, 4 and 7, worker 2 plays 2 and 5. The index in front of
            // each line puts the result back in its place.
            for (std::size_t i = w; i < candidates.size(); i += count)
            {
                std::string line = std::to_string(i) + " " + Encode(Play(candidates[i])) + "\n";
                // A pipe may take just part of a line, so writing goes on from where it stopped.
                for (std::size_t written = 0; written < line.size();)
                {
                    ssize_t n = write(channel[1], line.data() + written, line.size() - written);
                    if (n <= 0)
                        _exit(1);
                    written += static_cast<std::size_t>(n);
                }
            }
            close(channel[1]);
            // _exit skips the exit handlers and buffered output that the child inherited from the
            // parent.
            _exit(0);
        }
        // The parent must close its copy of the writing end, or reading would never reach the end
        // of the data after the child exits.
        close(channel[1]);
        if (pid < 0)
        {
            // Workers not started keep a pid of -1, which later makes the whole result count as
            // failed.
            close(channel[0]);
            break;
        }
        workers[w] = {pid, channel[0], {}};
    }

    std::vector<pollfd> open;
    for (const Worker& worker : workers)
        if (worker.output >= 0)
            open.push_back({worker.output, POLLIN, 0});
    // All pipes are drained before any child is waited for. A child whose pipe is full blocks in
    // write, so waiting for it first could hang both sides.
    while (!open.empty())
    {
        if (poll(open.data(), open.size(), -1) < 0)
            break;
        for (std::size_t i = 0; i < open.size();)
        {
            if (!(open[i].revents & (POLLIN | POLLHUP | POLLERR)))
            {
                ++i;
                continue;
            }
            char buffer[4096];
            ssize_t n = read(open[i].fd, buffer, sizeof buffer);
            // Erasing finished entries shifts the positions in open, so the worker is found by its
            // descriptor.
            auto worker = std::ranges::find(workers, open[i].fd, &Worker::output);
            if (n > 0)
            {
                worker->received.append(buffer, static_cast<std::size_t>(n));
                ++i;
                continue;
            }
            close(open[i].fd);
            // The next entry moves into this position, so i isn't advanced.
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<Probe> probes(candidates.size());
    std::size_t received = 0;
    bool failed = false;
    for (const Worker& worker : workers)
    {
        if (worker.pid < 0)
        {
            failed = true;
            continue;
        }
        int status = 0;
        waitpid(worker.pid, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        std::istringstream lines(worker.received);
        for (std::string line; std::getline(lines, line);)
        {
            std::size_t blank = line.find(' ');
            std::size_t index = std::stoul(line.substr(0, blank));
            if (index < probes.size())
            {
                probes[index] = Decode(line.substr(blank + 1));
                ++received;
            }
        }
    }
    // Results count only as a complete set; after a failed worker or a missing line PlayAll starts
    // over by itself.
    if (failed || received != candidates.size())
        return {};
    return probes;
}

// Each list is preceded by its length, which Decode needs to split the numbers. A playable, unwon
// probe with 1 board turn, the key {1, 1} and no next actions becomes "1 0 1 2 1 1 0". It holds no
// line break, as one line is one record.
std::string LevelSolver::Encode(const Probe& probe)
{
    std::ostringstream text;
    text << probe.playable << ' ' << probe.won << ' ' << probe.boardTurns << ' ' << probe.key.size();
    for (std::int32_t value : probe.key)
        text << ' ' << value;
    text << ' ' << probe.next.size();
    for (const LevelAction& action : probe.next)
        text << ' ' << static_cast<int>(action.kind) << ' ' << action.column << ' ' << action.row;
    return text.str();
}

LevelSolver::Probe LevelSolver::Decode(const std::string& line)
{
    Probe probe;
    std::istringstream text(line);
    std::size_t size = 0;
    // The order of reading must match Encode field by field.
    text >> probe.playable >> probe.won >> probe.boardTurns >> size;
    probe.key.resize(size);
    for (std::int32_t& value : probe.key)
        text >> value;
    text >> size;
    probe.next.resize(size);
    for (LevelAction& action : probe.next)
    {
        int kind = 0;
        text >> kind >> action.column >> action.row;
        action.kind = static_cast<LevelAction::Kind>(kind);
    }
    return probe;
}

} // namespace Levels

/*
 * Starts a separate writer process again and again, kills it at a random moment and checks that
 * the save file still holds a complete document. A Writer owns one process and the reading end of
 * a pipe on which the process reports jewel counts line by line. After the kill, the last full
 * line tells which document to expect. The save file lasts from round to round, so the test keeps
 * its count in stored for rounds without a report.
 */
#include "game/flow/GameController.h"

#include "game/flow/ControllerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

/// The writer process of SAVE_FILE_WRITER with its standard output on a pipe.
class Writer
{
public:
    explicit Writer(const std::string& assetFolder)
    {
        int ends[2];
        // Close-on-exec keeps the original ends out of the writer, which gets only the copy on its
        // standard output. The parent closes its writing end after the spawn, as otherwise the
        // reading loop in Kill would never see the end of the pipe.
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        m_output = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        ::setenv("BRINDLET_ASSETS_DIR", assetFolder.c_str(), 1);
        ::setenv("BRINDLET_HEADLESS", "1", 1);
        char* arguments[] = {const_cast<char*>(SAVE_FILE_WRITER), nullptr};
        EXPECT_EQ(posix_spawn(&m_pid, SAVE_FILE_WRITER, &actions, nullptr, arguments, environ), 0);
        ::unsetenv("BRINDLET_ASSETS_DIR");
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
    }
    ~Writer()
    {
        Kill();
        ::close(m_output);
    }

    /// Waits until the writer has reported its start; false after 10 s without a report.
    bool WaitForStart()
    {
        while (m_lines.empty())
        {
            pollfd ready{m_output, POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0 || !ReadSome())
                return false;
        }
        return true;
    }
    void Kill()
    {
        // Makes a second call, as from the destructor, do nothing. It also keeps -1 from reaching
        // kill, where it would signal every process it may.
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        // Collects the reports still in the pipe, sent before the process died.
        while (ReadSome())
        {
        }
    }
    /// The jewel count of the last document the writer reported as written, if any.
    std::optional<int> LastReported() const
    {
        if (m_lines.empty())
            return std::nullopt;
        return std::stoi(m_lines.back());
    }

private:
    /// Reads what the pipe holds into whole lines; false at its end.
    bool ReadSome()
    {
        char buffer[4096];
        ssize_t count = ::read(m_output, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        m_partial.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = m_partial.find('\n')) != std::string::npos; m_partial.erase(0, end + 1))
            m_lines.push_back(m_partial.substr(0, end));
        return true;
    }

    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
};

class GameControllerKill : public Support::ControllerFixture
{
protected:
    GameControllerKill() { SetLevelInfo({{3, 2}}); }

    static std::string Document(int jewels)
    {
        return "<Root>\n"
               "  <Part_01>\n"
               "    <Level_001>-1</Level_001>\n"
               "    <Level_002>-1</Level_002>\n"
               "  </Part_01>\n"
               "  <RemainingLives>0</RemainingLives>\n"
               "  <LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime>\n"
               "  <Jewels>" +
               std::to_string(jewels) +
               "</Jewels>\n"
               "</Root>";
    }
};

TEST_F(GameControllerKill, AWriterKilledAtRandomMomentsLeavesTheLastOrThePreviousDocument)
{
    constexpr int KILLS = 100;
    std::mt19937 random(14);
    std::uniform_int_distribution<int> duringStart(0, 40000);
    std::uniform_int_distribution<int> duringWrites(0, 12000);
    int stored = 0;
    for (int kill = 0; kill < KILLS; ++kill)
    {
        Writer writer(assets.Path().string());
        // Every fifth round skips the wait, so that the kill can also hit the writer's start.
        if (kill % 5 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(duringStart(random)));
        else
        {
            ASSERT_TRUE(writer.WaitForStart()) << "kill " << kill;
            std::this_thread::sleep_for(std::chrono::microseconds(duringWrites(random)));
        }
        writer.Kill();
        // Only the first round may end without a file; later a missing one reads as "" and fails
        // the check.
        if (kill == 0 && !Engine::FileSystem::Exists(SavePath()))
            continue;
        int last = writer.LastReported().value_or(stored);
        std::string text = SaveText();
        // The kill can fall between replacing the file and reporting it: after a last report of 7
        // the file may hold 7 or already 8.
        ASSERT_TRUE(text == Document(last) || text == Document(last + 1))
            << "kill " << kill << ": the writer reported " << last << ", the file holds:\n"
            << text;
        stored = text == Document(last) ? last : last + 1;
    }
    EXPECT_GT(stored, 0);
}

} // namespace

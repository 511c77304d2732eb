// A process that undoes and redoes a step over and over is killed at random moments; after
// every kill the file is exactly as before or exactly as after the step, never torn, and the
// folder holds nothing else but hidden temporary files.
#include "storage/ProblemHistory.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vorsinta {
namespace {

using testkit::IsTemporaryName;
using testkit::NamesIn;
using testkit::TTempFolder;
using testkit::WriteBytes;

constexpr int Kills = 200;

// The history of one step that brought the file from the other state to the one it has now.
TProblemHistory HistoryOfTheStepToNow(const std::filesystem::path& path, const TFileBytes& first,
                                      const TFileBytes& second)
{
    TUndoStep step;
    step.Path = path;
    step.After = ReadFileBytes(path);
    step.Before = step.After == first ? second : first;
    TProblemHistory history;
    history.Record(std::move(step));
    return history;
}

// Undoes and redoes the step in a child process until it is killed.
pid_t StartUndoing(const std::filesystem::path& path, const TFileBytes& first,
                   const TFileBytes& second)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            TProblemHistory history = HistoryOfTheStepToNow(path, first, second);
            for (;;) {
                history.Undo(nullptr, nullptr);
                history.Redo(nullptr, nullptr);
            }
        } catch (...) {
            std::_Exit(3);
        }
    }
    return pid;
}

TEST(UndoKill, LeavesTheFileBeforeOrAfterTheStepNeverTorn)
{
    // A problem's text of some size, so that a kill can land inside its write.
    std::string large = "[Alt]\r\n";
    for (int i = 0; large.size() < (std::size_t{1} << 20); ++i) {
        large += "A_" + std::to_string(i) + "=Домик в деревне номер " + std::to_string(i) + "\r\n";
    }
    struct TCase {
        std::string Name;
        TFileBytes First;
        TFileBytes Second;
    };
    const std::vector<TCase> cases = {
        {"a replacement", "[Alt]\r\nA_0=Дом\r\nCount=1\r\n", large},
        {"a deletion", std::nullopt, large},
    };
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempFolder folder;
        const auto path = folder / "Задача.vrz";
        WriteBytes(path, *c.Second);

        // Kills up to twice the time of one undo and redo land before, inside and after them.
        const auto start = std::chrono::steady_clock::now();
        TProblemHistory probe = HistoryOfTheStepToNow(path, c.First, c.Second);
        for (int i = 0; i < 5; ++i) {
            probe.Undo(nullptr, nullptr);
            probe.Redo(nullptr, nullptr);
        }
        const auto pair = (std::chrono::steady_clock::now() - start) / 5;
        std::uniform_int_distribution<long> delayMicroseconds(
            0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(pair).count());

        int changes = 0;
        int insideAWrite = 0; // kills that left a temporary file (the next write clears it)
        TFileBytes last = ReadFileBytes(path);
        for (int kill = 0; kill < Kills; ++kill) {
            const pid_t undoing = StartUndoing(path, c.First, c.Second);
            ASSERT_GT(undoing, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            ASSERT_EQ(::kill(undoing, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(::waitpid(undoing, &status, 0), undoing);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the undoing process stopped by itself: " << status;

            const TFileBytes now = ReadFileBytes(path);
            ASSERT_TRUE(now == c.First || now == c.Second)
                << "kill " << kill << ": the file is torn (" << (now ? now->size() : 0)
                << " bytes)";
            changes += now != last ? 1 : 0;
            last = now;
            bool temporaryLeft = false;
            for (const std::string& name : NamesIn(folder.Path())) {
                if (IsTemporaryName(name)) {
                    temporaryLeft = true;
                } else {
                    ASSERT_EQ(name, "Задача.vrz");
                }
            }
            insideAWrite += temporaryLeft ? 1 : 0;
        }
        // The kills must have found the file in both states, and some inside a write.
        EXPECT_GT(changes, 0);
        EXPECT_GT(insideAWrite, 0);
        std::printf("%s: %d kills, the file changed %d times, %d kills inside a write\n",
                    c.Name.c_str(), Kills, changes, insideAWrite);
    }
}

} // namespace
} // namespace vorsinta

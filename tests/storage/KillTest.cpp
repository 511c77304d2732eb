// A process that writes a problem file is killed at random moments; after every kill the
// file is exactly as before or exactly as after the operation that was running.
#include "WritingOperations.h"

#include "storage/AtomicFile.h"
#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::RunWritingStep;
using testkit::TTempFolder;
using testkit::WriteBytes;

constexpr int kKills = 300;

// The file's bytes after each step, made by running the steps one after another on a copy.
class TExpectedStates {
public:
    explicit TExpectedStates(const std::filesystem::path& path) : FDocument(path)
    {
        WriteBytes(path, "");
        FStates.push_back(""); // before step 0
    }

    // The bytes after step (-1: before the first step).
    const std::string& After(int step)
    {
        while (static_cast<int>(FStates.size()) <= step + 1) {
            RunWritingStep(FDocument, static_cast<int>(FStates.size()) - 1);
            FStates.push_back(ReadBytes(FDocument.FileName()));
        }
        return FStates[static_cast<size_t>(step + 1)];
    }

private:
    TIniDocument FDocument;
    std::vector<std::string> FStates;
};

// Shared between the test and the writing process: the step the writer last began.
struct TProgress {
    std::atomic<int> Began;
};

TProgress* MapProgress()
{
    void* memory = ::mmap(nullptr, sizeof(TProgress), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("mmap failed");
    }
    return new (memory) TProgress{};
}

// Runs the steps from first on in a child process, until it is killed.
pid_t StartWriter(const std::filesystem::path& path, int first, TProgress& progress)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        TIniDocument doc(path);
        for (int step = first;; ++step) {
            progress.Began.store(step);
            try {
                RunWritingStep(doc, step);
            } catch (...) {
                std::_Exit(3);
            }
        }
    }
    return pid;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(Kill, LeavesTheFileBeforeOrAfterTheOperationAndNoTornTemporary)
{
    TTempFolder folder;
    TTempFolder referenceFolder;
    const auto path = folder / "Задача.vrz";
    const std::string temporaryName = TemporaryFileFor(path).filename().string();
    TExpectedStates expected(referenceFolder / "Задача.vrz");
    WriteBytes(path, "");
    TProgress* progress = MapProgress();

    // Kills up to twice the longest operation's time after the start land before, inside
    // and between operations, on a fast build as on a sanitizer build.
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int step = 0; step < 8; ++step) {
        const auto start = std::chrono::steady_clock::now();
        expected.After(step);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    const auto longestMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(longest).count();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delayMicroseconds(0, 2 * longestMicroseconds);

    int next = 0; // the first step the file has not been through yet
    int interrupted = 0;
    int leftTemporaries = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        progress->Began.store(next - 1);
        const pid_t writer = StartWriter(path, next, *progress);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        const int began = progress->Began.load();
        const std::string bytes = ReadBytes(path);
        if (bytes == expected.After(began)) {
            next = began + 1;
        } else {
            ASSERT_EQ(bytes, expected.After(began - 1))
                << "kill " << kill << " during step " << began << ": neither before nor after";
            next = began;
            ++interrupted;
        }
        // Only the file and, after a kill inside a write, its hidden temporary.
        for (const std::string& name : NamesIn(folder.Path())) {
            if (name != "Задача.vrz") {
                ASSERT_EQ(name, temporaryName);
                ++leftTemporaries;
            }
        }
    }
    ::munmap(progress, sizeof(TProgress));
    // Kills must have landed inside writes, between the temporary file and the rename, or
    // the test proved nothing.
    EXPECT_GT(leftTemporaries, 0);
    std::printf("%d kills: %d inside an operation, %d left a temporary file, %d steps done\n",
                kKills, interrupted, leftTemporaries, next);

    // The next successful write clears a left-over temporary.
    WriteBytes(TemporaryFileFor(path), "[Index]\r\nInd_Q_0=");
    TIniDocument doc(path);
    RunWritingStep(doc, next);
    EXPECT_EQ(ReadBytes(path), expected.After(next));
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"});
}

} // namespace
} // namespace vorsinta

// A process that writes a problem is killed at random moments; after every kill the problem
// and its template are exactly as before or exactly as after the operation that was running,
// and the store lists nothing but them.
#include "WritingOperations.h"

#include "storage/AtomicFile.h"
#include "storage/ComUnit.h"
#include "storage/IniDocument.h"
#include "storage/ProblemStore.h"

#include "testkit/DataFolderAt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::IsTemporaryName;
using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TDataFolderAt;
using testkit::TTempFolder;
using testkit::WriteBytes;

constexpr int Kills = 300;
constexpr std::string_view ProblemName = "Задача";

// The operations in turn: the four writes of the problem, then saving it as a template.
void RunStep(TIniDocument& problem, int step)
{
    const int operations = static_cast<int>(testkit::WritingOperations().size()) + 1;
    if (step % operations == operations - 1) {
        SaveProblemAsTemplate(ProblemName);
    } else {
        testkit::WritingOperations()[static_cast<size_t>(step % operations)].Run(problem, step);
    }
}

// What the two files hold; a missing file holds nothing.
struct TState {
    std::string Problem;
    std::optional<std::string> Template;

    bool operator==(const TState&) const = default;
};

// The two files in DataFolder.
TState StateNow()
{
    TState state{ReadBytes(ProblemFilePath(ProblemName)), std::nullopt};
    if (std::filesystem::exists(TemplateFilePath(TemplateNameForProblem(ProblemName)))) {
        state.Template = ReadBytes(TemplateFilePath(TemplateNameForProblem(ProblemName)));
    }
    return state;
}

// The files after each step, made by running the steps one after another in another folder.
class TExpectedStates {
public:
    explicit TExpectedStates(const std::filesystem::path& folder)
        : FFolder(folder), FDocument(folder / (std::string(ProblemName) + ".vrz"))
    {
        WriteBytes(FDocument.FileName(), "");
        FStates.push_back({"", std::nullopt}); // before step 0
    }

    // The files after step (-1: before the first step).
    const TState& After(int step)
    {
        while (static_cast<int>(FStates.size()) <= step + 1) {
            const TDataFolderAt reference(FFolder);
            RunStep(FDocument, static_cast<int>(FStates.size()) - 1);
            FStates.push_back(StateNow());
        }
        return FStates[static_cast<size_t>(step + 1)];
    }

private:
    std::filesystem::path FFolder;
    TIniDocument FDocument;
    std::vector<TState> FStates;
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
pid_t StartWriter(int first, TProgress& progress)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        TIniDocument doc(ProblemFilePath(ProblemName));
        for (int step = first;; ++step) {
            progress.Began.store(step);
            try {
                RunStep(doc, step);
            } catch (...) {
                std::_Exit(3);
            }
        }
    }
    return pid;
}

TEST(Kill, LeavesTheFilesBeforeOrAfterTheOperationAndListsNoTemporary)
{
    TTempFolder folder;
    TTempFolder referenceFolder;
    const TDataFolderAt dataFolder(folder.Path());
    TExpectedStates expected(referenceFolder.Path());
    WriteBytes(ProblemFilePath(ProblemName), "");
    TProgress* progress = MapProgress();

    // Kills up to twice the longest operation's time after the start land before, inside
    // and between operations, on a fast build as on a sanitizer build.
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int step = 0; step < 10; ++step) {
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

    int next = 0; // the first step the files have not been through yet
    int interrupted = 0;
    int leftTemporaries = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        progress->Began.store(next - 1);
        const pid_t writer = StartWriter(next, *progress);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        const int began = progress->Began.load();
        const TState state = StateNow();
        if (state == expected.After(began)) {
            next = began + 1;
        } else {
            ASSERT_TRUE(state == expected.After(began - 1))
                << "kill " << kill << " during step " << began << ": neither before nor after";
            next = began;
            ++interrupted;
        }
        // The store lists the problem and, once made, its template; whatever a kill left
        // beside them is a hidden temporary file.
        EXPECT_EQ(ListProblemNames(), std::vector<std::string>{std::string(ProblemName)});
        const std::vector<std::string> templates = ListTemplateNames();
        EXPECT_TRUE(templates.empty() ||
                    templates == std::vector<std::string>{TemplateNameForProblem(ProblemName)});
        for (const std::string& name : NamesIn(folder.Path())) {
            if (IsTemporaryName(name)) {
                ++leftTemporaries;
            } else {
                ASSERT_TRUE(name == std::string(ProblemName) + ".vrz" ||
                            name == TemplateNameForProblem(ProblemName) + ".vrt")
                    << name;
            }
        }
    }
    ::munmap(progress, sizeof(TProgress));
    // Kills must have landed inside writes, between a temporary file and its rename, or the
    // test proved nothing.
    EXPECT_GT(leftTemporaries, 0);
    std::printf("%d kills: %d inside an operation, %d temporary files left, %d steps done\n", Kills,
                interrupted, leftTemporaries, next);

    // The next successful write of each file clears what a kill left of it.
    const TTemporaryFile leftOver = CreateTemporaryFile(ProblemFilePath(ProblemName), 0600);
    ::close(leftOver.Fd); // as a kill leaves it: no lock held
    WriteBytes(leftOver.Path, "[Index]\r\nInd_Q_0=");
    const int operations = static_cast<int>(testkit::WritingOperations().size()) + 1;
    TIniDocument doc(ProblemFilePath(ProblemName));
    for (int step = next; step < next + operations; ++step) {
        RunStep(doc, step);
    }
    EXPECT_TRUE(StateNow() == expected.After(next + operations - 1));
    EXPECT_EQ(NamesIn(folder.Path()),
              (std::vector<std::string>{std::string(ProblemName) + ".vrz",
                                        TemplateNameForProblem(ProblemName) + ".vrt"}));
}

} // namespace
} // namespace vorsinta

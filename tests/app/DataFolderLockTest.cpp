// Two programs started on one data folder: the real program, started offscreen, holds the
// folder; the start-up of a second one in this process tells the user and touches no file.
// The lock is the folder's own, met through every path that leads to it, and a lock left by a
// killed program keeps nobody out.
#include "app/DataFolderLock.h"

#include "platform/MessageBox.h"
#include "storage/SystemCalls.h"
#include "testkit/TestKit.h"
#include "testkit/gui/GuiDriver.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace vorsinta {
namespace {

namespace fs = std::filesystem;
using testkit::NamesIn;
using testkit::TScriptedAnswers;
using testkit::TTempFolder;
using testkit::TWorkFolder;
using testkit::WaitLimitMs;

// True when the process holds a flock lock, as the system lists its locks: a look that takes
// no lock of its own, and so cannot make the program think another one runs.
bool HoldsAFlockLock(qint64 pid)
{
    std::ifstream locks("/proc/locks");
    const std::string owner = " " + std::to_string(pid) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("FLOCK") != std::string::npos && line.find(owner) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool WaitForLock(qint64 pid)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitLimitMs);
    while (!HoldsAFlockLock(pid)) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

TEST(DataFolderLock, ASecondProgramOnTheFolderIsToldAndEndsWithoutTouchingAFile)
{
    TWorkFolder folder;
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Another runtime folder changes nothing: the lock is not kept there.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/nonexistent"));
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    first.start(QStringLiteral(VORSINTA_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted(WaitLimitMs));
    ASSERT_TRUE(WaitForLock(first.processId())) << "the program took no lock";

    TScriptedAnswers answers;
    EXPECT_EQ(LockDataFolderOrTell(), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].Text,
              QStringLiteral("Программа уже работает с этой папкой задач."));
    EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Ворсинта "));
    EXPECT_EQ(answers.Asked()[0].Buttons, TMsgButtons::Ok);
    EXPECT_TRUE(NamesIn(folder.Path()).empty()) << "a file was made in the start folder";

    // Killed, the first program leaves nothing behind that keeps the folder: taken over
    // without a word.
    // QProcess kills with SIGKILL, and only a process it still runs: a pid of 0 given to kill()
    // would kill ctest's whole process group, every test running beside this one.
    ASSERT_EQ(first.state(), QProcess::Running) << "the first program ended by itself";
    first.kill();
    ASSERT_TRUE(first.waitForFinished(WaitLimitMs));
    answers.Forget();
    {
        const auto lock = LockDataFolderOrTell();
        EXPECT_NE(lock, nullptr);
        EXPECT_TRUE(answers.Asked().empty());
        // Held by this program now: another start is told again.
        EXPECT_TRUE(TDataFolderLock(folder / "DAT").HeldByAnotherProgram());
    }
    EXPECT_FALSE(TDataFolderLock(folder / "DAT").HeldByAnotherProgram()) << "given back";
    EXPECT_TRUE(NamesIn(folder.Path()).empty());

    // Another data folder is another lock.
    TWorkFolder other;
    EXPECT_FALSE(TDataFolderLock(other / "DAT").HeldByAnotherProgram());
}

// One data folder reached through a link from another start folder, before and after the
// folder is made, and two data folders side by side in one folder.
TEST(DataFolderLock, EveryPathToOneFolderMeetsTheSameLock)
{
    TTempFolder start;
    TTempFolder linked;
    fs::create_directory_symlink(start / "DAT", linked / "DAT");
    {
        const TDataFolderLock beforeTheFolder(start / "DAT");
        ASSERT_FALSE(beforeTheFolder.HeldByAnotherProgram());
        ASSERT_EQ(beforeTheFolder.Failure(), "");
        fs::create_directory(start / "DAT"); // as the problems page makes it
        EXPECT_TRUE(TDataFolderLock(linked / "DAT").HeldByAnotherProgram());
        EXPECT_TRUE(TDataFolderLock(start / "DAT").HeldByAnotherProgram());
    }
    {
        const TDataFolderLock throughTheLink(linked / "DAT");
        ASSERT_FALSE(throughTheLink.HeldByAnotherProgram());
        EXPECT_TRUE(TDataFolderLock(start / "DAT").HeldByAnotherProgram());
        EXPECT_TRUE(TDataFolderLock(start.Path() / "." / "DAT").HeldByAnotherProgram());
        // Another data folder that the same folder holds is free.
        fs::create_directory(start / "Other");
        EXPECT_FALSE(TDataFolderLock(start / "Other").HeldByAnotherProgram());
    }
    EXPECT_FALSE(TDataFolderLock(start / "DAT").HeldByAnotherProgram());
    EXPECT_TRUE(NamesIn(start / "DAT").empty()) << "the lock makes no file";
}

TEST(DataFolderLock, AFolderBoundElsewhereMeetsTheSameLock)
{
    TTempFolder start;
    TTempFolder bound;
    fs::create_directory(start / "DAT");
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a bind mount needs root";
    }
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no mount namespace of its own: " << std::strerror(errno);
    }
    if (::mount(start.Path().c_str(), bound.Path().c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "mount --bind is refused here: " << std::strerror(errno);
    }
    {
        const TDataFolderLock lock(start / "DAT");
        EXPECT_TRUE(TDataFolderLock(bound / "DAT").HeldByAnotherProgram());
    }
    {
        // Before the data folder is made, through the bound start folder.
        fs::remove(start / "DAT");
        const TDataFolderLock lock(bound / "DAT");
        EXPECT_TRUE(TDataFolderLock(start / "DAT").HeldByAnotherProgram());
    }
    ::umount2(bound.Path().c_str(), MNT_DETACH);
}

int RefuseLocks(int, int)
{
    errno = ENOLCK;
    return -1;
}

TEST(DataFolderLock, ALockThatCannotBeHadIsToldWithItsReasonAndTheProgramGoesOn)
{
    TWorkFolder folder;
    const TSystemCalls saved = SystemCalls();
    SystemCalls().Flock = &RefuseLocks;
    TScriptedAnswers answers;
    const auto lock = LockDataFolderOrTell();
    SystemCalls() = saved;
    EXPECT_NE(lock, nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].Text,
              QStringLiteral("Не удалось проверить, работает ли с этой папкой другая программа: "
                             "файловая система этой папки не поддерживает блокировки."));
    EXPECT_EQ(answers.Asked()[0].Buttons, TMsgButtons::Ok);
}

} // namespace
} // namespace vorsinta

// Two programs started on one data folder: the real program, started offscreen, holds the
// folder; the start-up of a second one in this process tells the user and touches no file.
// A lock left by a killed program keeps nobody out.
#include "app/DataFolderLock.h"

#include "platform/MessageBox.h"
#include "testkit/TestKit.h"
#include "testkit/gui/GuiDriver.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>

namespace vorsinta {
namespace {

using testkit::NamesIn;
using testkit::TScriptedAnswers;
using testkit::TWorkFolder;
using testkit::WaitLimitMs;

// Waits until file exists, for at most the tests' wait limit.
bool WaitForFile(const QString& file)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitLimitMs);
    while (!QFile::exists(file)) {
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
    const QString lockFile = DataFolderLockFileName(folder / "DAT");
    ASSERT_FALSE(lockFile.isEmpty()) << "no runtime folder for the lock";
    ASSERT_FALSE(QFile::exists(lockFile));

    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    first.start(QStringLiteral(VORSINTA_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted(WaitLimitMs));
    ASSERT_TRUE(WaitForFile(lockFile)) << "the program took no lock";

    TScriptedAnswers answers;
    EXPECT_EQ(LockDataFolderOrTell(), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].Text,
              QStringLiteral("Программа уже работает с этой папкой задач."));
    EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Ворсинта "));
    EXPECT_EQ(answers.Asked()[0].Buttons, TMsgButtons::Ok);
    EXPECT_TRUE(NamesIn(folder.Path()).empty()) << "a file was made in the start folder";

    // Killed, the first program leaves its lock file; its process is gone, so the lock is
    // taken over without a word.
    // QProcess kills with SIGKILL, and only a process it still runs: a pid of 0 given to kill()
    // would kill ctest's whole process group, every test running beside this one.
    ASSERT_EQ(first.state(), QProcess::Running) << "the first program ended by itself";
    first.kill();
    ASSERT_TRUE(first.waitForFinished(WaitLimitMs));
    EXPECT_TRUE(QFile::exists(lockFile));
    answers.Forget();
    {
        const auto lock = LockDataFolderOrTell();
        EXPECT_NE(lock, nullptr);
        EXPECT_TRUE(answers.Asked().empty());
        // Held by this program now: another start is told again.
        EXPECT_TRUE(TDataFolderLock(folder / "DAT").HeldByAnotherProgram());
    }
    EXPECT_FALSE(QFile::exists(lockFile)) << "the lock is given back when the program ends";

    // Another data folder is another lock.
    TWorkFolder other;
    EXPECT_FALSE(TDataFolderLock(other / "DAT").HeldByAnotherProgram());
}

} // namespace
} // namespace vorsinta

#include "app/DataFolderLock.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "storage/ComUnit.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorsinta {

// The full path, with links resolved, makes one name for every way of reaching the folder.
QString DataFolderLockFileName(const std::filesystem::path& dataFolder)
{
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeFolder.isEmpty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::path fullPath = std::filesystem::weakly_canonical(dataFolder, error);
    if (error) {
        fullPath = std::filesystem::absolute(dataFolder);
    }
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(fullPath.string()),
                                                     QCryptographicHash::Sha256);
    return QDir(runtimeFolder)
        .filePath(QStringLiteral("vorsinta-") + QString::fromLatin1(hash.toHex().left(32)) +
                  QStringLiteral(".lock"));
}

namespace {

// True when descriptor is still the file that name leads to: a program that ends removes its
// lock file, and one that opened the file just before would otherwise hold a lock on a file
// nobody else can find.
bool IsStillNamed(int descriptor, const QByteArray& name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(name.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

TDataFolderLock::TDataFolderLock(const std::filesystem::path& dataFolder)
    : FFileName(DataFolderLockFileName(dataFolder))
{
    if (FFileName.isEmpty()) {
        return;
    }
    const QByteArray name = QFile::encodeName(FFileName);
    for (;;) {
        const int descriptor = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            return;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            FHeldByAnother = errno == EWOULDBLOCK;
            close(descriptor);
            return;
        }
        if (IsStillNamed(descriptor, name)) {
            FDescriptor = descriptor;
            return;
        }
        // The file was removed by the program that held it: its lock is gone, try afresh.
        close(descriptor);
    }
}

TDataFolderLock::~TDataFolderLock()
{
    if (FDescriptor < 0) {
        return;
    }
    // Removed while still held, so that no other program takes a lock on the removed file.
    unlink(QFile::encodeName(FFileName).constData());
    close(FDescriptor);
}

std::unique_ptr<TDataFolderLock> LockDataFolderOrTell()
{
    auto lock = std::make_unique<TDataFolderLock>(DataFolderIn(std::filesystem::current_path()));
    if (lock->HeldByAnotherProgram()) {
        MessageDlg(QApplication::activeWindow(),
                   QCoreApplication::translate("DataFolderLock",
                                               "Программа уже работает с этой папкой задач."),
                   TApplication::Title(), TMsgIcon::Warning, TMsgButtons::Ok);
        return nullptr;
    }
    return lock;
}

} // namespace vorsinta

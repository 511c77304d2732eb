#include "app/DataFolderLock.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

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

TDataFolderLock::TDataFolderLock(const std::filesystem::path& dataFolder)
{
    const QString fileName = DataFolderLockFileName(dataFolder);
    if (fileName.isEmpty()) {
        return;
    }
    FLock = std::make_unique<QLockFile>(fileName);
    // No age makes a lock stale: a program may run for days. Only a lock whose process is
    // gone is.
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        FHeldByAnother = FLock->error() == QLockFile::LockFailedError;
        FLock.reset();
    }
}

TDataFolderLock::~TDataFolderLock() = default;

std::unique_ptr<TDataFolderLock> LockDataFolderOrTell()
{
    auto lock = std::make_unique<TDataFolderLock>(std::filesystem::current_path() / "DAT");
    if (lock->HeldByAnotherProgram()) {
        MessageDlg(QApplication::activeWindow(),
                   QStringLiteral("Программа уже работает с этой папкой задач."),
                   TApplication::Title(), TMsgIcon::Warning, TMsgButtons::Ok);
        return nullptr;
    }
    return lock;
}

} // namespace vorsinta

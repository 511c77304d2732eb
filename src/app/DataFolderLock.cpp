#include "app/DataFolderLock.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "storage/AtomicFile.h"
#include "storage/ComUnit.h"
#include "storage/SystemCalls.h"

#include <QApplication>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace vorsinta {

namespace {

std::string Reason(const char* text)
{
    return QCoreApplication::translate("DataFolderLock", text).toStdString();
}

// Why a folder could not be opened or locked, as the box tells the user.
std::string LockFailureReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return Reason(QT_TRANSLATE_NOOP("DataFolderLock", "нет права открыть папку"));
    case ENOLCK:
    case EOPNOTSUPP:
    case EBADF:
    case EINVAL:
        return Reason(QT_TRANSLATE_NOOP("DataFolderLock",
                                        "файловая система этой папки не поддерживает блокировки"));
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return Reason(QT_TRANSLATE_NOOP("DataFolderLock", "системе не хватает ресурсов"));
    case ELOOP:
        return Reason(QT_TRANSLATE_NOOP("DataFolderLock", "ссылки на пути к папке ведут по кругу"));
    case ENAMETOOLONG:
        return Reason(QT_TRANSLATE_NOOP("DataFolderLock", "путь к папке слишком длинный"));
    default:
        return QCoreApplication::translate("DataFolderLock", "системная ошибка %1")
            .arg(error)
            .toStdString();
    }
}

// Opens the folder and locks it without waiting (operation LOCK_EX or LOCK_SH); the
// descriptor, or -1 with errno set (EWOULDBLOCK when another program holds the folder).
// flock, because the system lets go of it when the process ends in any way, a crash or a kill
// included: nothing is left behind that could keep the user out, and nothing needs cleaning.
int OpenLocked(const std::filesystem::path& folder, int operation)
{
    const TSystemCalls& calls = SystemCalls();
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) {
        return -1;
    }
    if (calls.Flock(fd, operation | LOCK_NB) != 0) {
        const int error = errno;
        calls.Close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

void CloseIfOpen(int& fd)
{
    if (fd >= 0) {
        SystemCalls().Close(fd);
        fd = -1;
    }
}

} // namespace

TDataFolderLock::TDataFolderLock(const std::filesystem::path& dataFolder)
{
    FDataFolder = OpenLocked(dataFolder, LOCK_EX);
    if (FDataFolder >= 0) {
        // ".." of the data folder is the folder that really holds it, whatever link led there.
        FHoldingFolder = OpenLocked(dataFolder / "..", LOCK_SH);
    } else if (errno == ENOENT || errno == ENOTDIR) {
        // No data folder yet (or a plain file in its place): the folder it is to be made in.
        FHoldingFolder = OpenLocked(FolderOf(dataFolder), LOCK_EX);
    } else {
        NoteRefusal(errno);
        return;
    }
    if (FHoldingFolder < 0) {
        NoteRefusal(errno);
    }
}

void TDataFolderLock::NoteRefusal(int error)
{
    if (error == EWOULDBLOCK) {
        FHeldByAnother = true;
        CloseIfOpen(FDataFolder);
        CloseIfOpen(FHoldingFolder);
    } else {
        FFailure = LockFailureReason(error);
    }
}

TDataFolderLock::~TDataFolderLock()
{
    CloseIfOpen(FHoldingFolder);
    CloseIfOpen(FDataFolder);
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
    if (!lock->Failure().empty()) {
        MessageDlg(QApplication::activeWindow(),
                   QCoreApplication::translate("DataFolderLock",
                                               "Не удалось проверить, работает ли с этой папкой "
                                               "другая программа: %1.")
                       .arg(QString::fromStdString(lock->Failure())),
                   TApplication::Title(), TMsgIcon::Warning, TMsgButtons::Ok);
    }
    return lock;
}

} // namespace vorsinta

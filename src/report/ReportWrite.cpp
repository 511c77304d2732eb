#include "report/ReportWrite.h"

#include "model/Translate.h"
#include "report/ReportError.h"
#include "report/ReportFormat.h"
#include "storage/AtomicFile.h"
#include "storage/SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vorsinta {

namespace {

namespace fs = std::filesystem;

constexpr int MostLinks = 40; // as the system follows them on a path

[[noreturn]] void ThrowErrno(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

[[noreturn]] void Refuse(const fs::path& file, const std::string& reason)
{
    throw EReportError(WithArguments(
        Translate("ReportWrite", "Не удалось записать отчёт «%1»: %2."), {file.string(), reason}));
}

// The system's reasons a user meets, in the user's language; any other in the system's own words.
std::string ReasonOf(const std::error_code& error)
{
    switch (error.value()) {
    case ENOENT:
    case ENOTDIR:
        return Translate("ReportWrite", "такой папки нет");
    case EACCES:
    case EPERM:
        return Translate(
            "ReportWrite",
            "нет права создавать файлы в этой папке, а отчёт записывается только новым "
            "файлом на месте прежнего; выберите другую папку");
    case ENOSPC:
    case EDQUOT:
        return Translate("ReportWrite", "на диске не осталось места");
    case EROFS:
        return Translate("ReportWrite", "диск доступен только для чтения");
    case EISDIR:
        return Translate("ReportWrite", "на этом месте стоит папка");
    case ENAMETOOLONG:
        return Translate("ReportWrite", "имя файла или путь к нему слишком длинные");
    case EFBIG:
        return Translate("ReportWrite", "отчёт больше, чем система позволяет записать в один файл");
    case ELOOP:
        return Translate("ReportWrite", "ссылки на этом пути ведут по кругу");
    case EIO:
        return Translate("ReportWrite", "ошибка чтения или записи на диске");
    default:
        return error.message();
    }
}

// The file a write of path lands on: path itself, or the file where its links finally lead (a
// link that leads nowhere is followed to where it leads, the file the write creates).
fs::path FinalTarget(const fs::path& path)
{
    fs::path target = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (SystemCalls().Lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return target;
        }
        if (links == MostLinks) {
            ThrowErrno(ELOOP, "readlink");
        }
        const fs::path next = fs::read_symlink(target);
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
}

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The folder as the file system sees it, whatever path leads there; nothing when it cannot be
// opened.
std::optional<struct stat> FolderStatus(const fs::path& folder)
{
    const TSystemCalls& calls = SystemCalls();
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    const bool statted = calls.Fstat(fd, &status) == 0;
    calls.Close(fd);
    return statted ? std::optional(status) : std::nullopt;
}

// The names in the folder (without "." and ".."); none when it cannot be listed.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    const TSystemCalls& calls = SystemCalls();
    std::vector<std::string> names;
    DIR* listing = calls.OpenFolder(folder.c_str());
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = calls.ReadFolder(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    calls.CloseFolder(listing);
    return names;
}

// True when the file is one of the data folder's under another name (a hard link).
bool IsNamedInFolder(const struct stat& file, const fs::path& folder)
{
    for (const std::string& name : NamesIn(folder)) {
        struct stat entry {};
        if (SystemCalls().Lstat((folder / name).c_str(), &entry) == 0 && SameFile(entry, file)) {
            return true;
        }
    }
    return false;
}

void RefuseDataFolder(const fs::path& file, const fs::path& target,
                      const std::optional<struct stat>& existing, const fs::path& dataFolder)
{
    const std::optional<struct stat> data = FolderStatus(dataFolder);
    if (!data) {
        return;
    }
    const std::optional<struct stat> folder = FolderStatus(FolderOf(target));
    if (folder && SameFile(*folder, *data)) {
        Refuse(file, Translate("ReportWrite",
                               "это папка задач и шаблонов программы, отчёт в неё не записывается; "
                               "выберите другую папку"));
    }
    if (existing && existing->st_nlink > 1 && IsNamedInFolder(*existing, dataFolder)) {
        Refuse(file, Translate("ReportWrite",
                               "это другое имя файла задачи или шаблона, и отчёт его не заменит; "
                               "выберите другой файл"));
    }
}

void RefuseExisting(const fs::path& file, const fs::path& target, const struct stat& existing)
{
    if (S_ISDIR(existing.st_mode)) {
        Refuse(file, Translate("ReportWrite", "на этом месте стоит папка"));
    }
    if (!S_ISREG(existing.st_mode)) {
        Refuse(file, Translate("ReportWrite",
                               "на этом месте стоит не обычный файл, а устройство или канал"));
    }
    if (SystemCalls().Access(target.c_str(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM) {
            Refuse(file, Translate("ReportWrite", "файл защищён от записи"));
        }
        ThrowErrno(errno, "access");
    }
}

// The name of the report whose write the hidden temporary file entry is, if it is one:
// ".отчёт.csv~Ab12Cd34.tmp" is of "отчёт.csv".
std::optional<fs::path> ReportOfTemporary(const fs::path& folder, const std::string& entry)
{
    if (!entry.starts_with('.') || !entry.ends_with(".tmp")) {
        return std::nullopt;
    }
    for (std::size_t tilde = entry.find('~'); tilde != std::string::npos;
         tilde = entry.find('~', tilde + 1)) {
        const fs::path report = folder / entry.substr(1, tilde - 1);
        if (ReportFormatOf(report) && IsTemporaryFileOf(report, entry)) {
            return report;
        }
    }
    return std::nullopt;
}

// Removes what killed writes of any report left in the folder (those of writes still running
// are locked and stay).
void RemoveLeftoverReportFiles(const fs::path& folder)
{
    std::set<fs::path> reports;
    for (const std::string& name : NamesIn(folder)) {
        if (const std::optional<fs::path> report = ReportOfTemporary(folder, name)) {
            reports.insert(*report);
        }
    }
    for (const fs::path& report : reports) {
        RemoveLeftoverTemporaryFiles(report);
    }
}

void Replace(const fs::path& target, std::string_view bytes,
             const std::optional<struct stat>& existing)
{
    const TTemporaryFile temporary = CreateTemporaryFile(target, existing ? 0600 : 0666);
    // The replaced report keeps its permission bits, and its owner and group where the
    // process may give them.
    WriteAndRename(temporary, target, bytes,
                   existing ? TFileState::Existing(*existing) : TFileState{});
    SystemCalls().Close(temporary.Fd); // flushed and in place: what the close says changes nothing
    // A report that reads back whole is written; its folder's flush only makes it durable.
    SyncFolderQuietly(FolderOf(target));
}

} // namespace

void WriteReportFile(const fs::path& file, std::string_view bytes, const fs::path& dataFolder)
{
    try {
        const fs::path target = FinalTarget(file);
        struct stat status {};
        std::optional<struct stat> existing;
        if (SystemCalls().Lstat(target.c_str(), &status) == 0) {
            existing = status;
        }
        RefuseDataFolder(file, target, existing, dataFolder);
        if (existing) {
            RefuseExisting(file, target, *existing);
        }
        RemoveLeftoverReportFiles(FolderOf(target));
        Replace(target, bytes, existing);
    } catch (const std::system_error& error) {
        Refuse(file, ReasonOf(error.code()));
    }
}

} // namespace vorsinta

#include "storage/ProblemStore.h"

#include "model/TextRules.h"
#include "model/Translate.h"
#include "storage/AtomicFile.h"
#include "storage/ComUnit.h"
#include "storage/FileCopy.h"
#include "storage/IniDocument.h"
#include "storage/ProblemFile.h"
#include "storage/Scenarios.h"
#include "storage/SystemCalls.h"
#include "storage/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>

namespace vorsinta {

namespace {

constexpr std::string_view ProblemExtension = ".vrz";
constexpr std::string_view TemplateExtension = ".vrt";
// The prefix of a template made from a problem, in the Russian of every file made before the
// program spoke English.
constexpr std::string_view SourceTemplatePrefix = "Шаблон ";

// The prefix in the user's language: what the template made now is named with.
std::string TemplatePrefix()
{
    return Translate("ProblemStore", "Шаблон ");
}

bool IsAsciiControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// The name as it can be shown in a message: control characters become "?".
std::string Printable(std::string_view name)
{
    std::string text(name);
    std::replace_if(text.begin(), text.end(), IsAsciiControl, '?');
    return text;
}

bool IsControlCharacterAt(std::string_view name, std::size_t at)
{
    if (IsAsciiControl(name[at])) {
        return true;
    }
    const auto byte = static_cast<unsigned char>(name[at]);
    // U+0080..U+009F, the second set of control characters, in UTF-8.
    return byte == 0xC2 && at + 1 < name.size() &&
           static_cast<unsigned char>(name[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(name[at + 1]) <= 0x9F;
}

bool EntryExists(const std::filesystem::path& path)
{
    struct stat status {};
    return SystemCalls().Lstat(path.c_str(), &status) == 0;
}

// The file name in code page 1251 bytes that a file copied from an old system has for name, when
// the listing shows such a file under that name: bytes that are not valid UTF-8.
std::optional<std::string> OldSystemFileName(std::string_view name, std::string_view extension)
{
    if (IsAscii(name)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = EncodeCp1251(name);
    if (!bytes || IsValidUtf8(*bytes)) {
        return std::nullopt;
    }
    return *bytes + std::string(extension);
}

// The file of the name: the name's own UTF-8 bytes, unless only a file in code page 1251
// bytes of that name exists, which is then the one every operation works on.
std::filesystem::path StoreFilePath(std::string_view name, std::string_view extension)
{
    if (!IsSafeName(name)) {
        throw EUnsafeName(name);
    }
    std::string fileName(name);
    fileName += extension;
    const std::filesystem::path path = DataFolder / fileName;
    if (const std::optional<std::string> oldName = OldSystemFileName(name, extension)) {
        const std::filesystem::path oldPath = DataFolder / *oldName;
        if (!EntryExists(path) && EntryExists(oldPath)) {
            return oldPath;
        }
    }
    return path;
}

// Closes a folder listing when it goes out of scope.
class TFolderListing {
public:
    explicit TFolderListing(DIR* folder) : FFolder(folder) {}
    ~TFolderListing()
    {
        if (FFolder != nullptr) {
            SystemCalls().CloseFolder(FFolder);
        }
    }
    TFolderListing(const TFolderListing&) = delete;
    TFolderListing& operator=(const TFolderListing&) = delete;

    DIR* Folder() const { return FFolder; }

private:
    DIR* FFolder;
};

// The name a file of the listing stands for: its file name up to the first occurrence of the
// extension, when the file name ends in it.
std::optional<std::string_view> NameOfEntry(std::string_view fileName, std::string_view extension)
{
    if (!fileName.ends_with(extension)) {
        return std::nullopt;
    }
    return fileName.substr(0, fileName.find(extension));
}

// A name in code page 1251 bytes, as copied from an old system, is shown decoded.
std::string ShownName(std::string_view name)
{
    return IsValidUtf8(name) ? std::string(name) : DecodeCp1251(name);
}

// Adds the name the entry stands for to the names of its kind.
void AddNameOfEntry(std::string_view fileName, std::set<std::string>& problems,
                    std::set<std::string>& templates)
{
    for (auto [extension, list] :
         {std::pair{ProblemExtension, &problems}, std::pair{TemplateExtension, &templates}}) {
        const std::optional<std::string_view> name = NameOfEntry(fileName, extension);
        if (!name) {
            continue;
        }
        std::string shown = ShownName(*name);
        if (IsSafeName(shown)) {
            list->insert(std::move(shown));
        }
    }
}

bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (from == to) {
        return EntryExists(from);
    }
    if (SystemCalls().RenameNoReplace(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    RemoveLeftoverTemporaryFiles(from); // nothing would write the old name again to clear them
    SyncFolderQuietly(DataFolder);
    return true;
}

bool RenameStoreFile(std::string_view oldName, std::string_view newName, std::string_view extension)
{
    if (!IsSafeName(oldName) || !IsSafeName(newName)) {
        return false;
    }
    return MoveWithoutReplacing(StoreFilePath(oldName, extension),
                                StoreFilePath(newName, extension));
}

void DeleteStoreFile(std::string_view name, std::string_view extension)
{
    const std::filesystem::path path = StoreFilePath(name, extension);
    if (SystemCalls().Unlink(path.c_str()) != 0) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::RemoveFile, path));
    }
    RemoveLeftoverTemporaryFiles(path);
    SyncFolderQuietly(DataFolder);
}

} // namespace

EUnsafeName::EUnsafeName(std::string_view name)
    : std::runtime_error(WithArguments(
          Translate("ProblemStore", "Недопустимое имя \"%1\": имя не может содержать символы "
                                    "\"/\", \"\\\" и управляющие символы и не может быть "
                                    "\".\" или \"..\"."),
          {Printable(name)}))
{
}

bool IsSafeName(std::string_view name)
{
    if (name == "." || name == "..") {
        return false;
    }
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '/' || name[at] == '\\' || IsControlCharacterAt(name, at)) {
            return false;
        }
    }
    return true;
}

std::filesystem::path ProblemFilePath(std::string_view name)
{
    return StoreFilePath(name, ProblemExtension);
}

std::string ProblemNameOfFile(const std::filesystem::path& problemFile)
{
    const std::string fileName = problemFile.filename().string();
    return ShownName(NameOfEntry(fileName, ProblemExtension).value_or(fileName));
}

std::filesystem::path TemplateFilePath(std::string_view name)
{
    return StoreFilePath(name, TemplateExtension);
}

void EnsureDataFolder()
{
    if (EntryExists(DataFolder)) {
        return;
    }
    if (SystemCalls().MakeFolder(DataFolder.c_str(), 0777) != 0 && errno != EEXIST) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::CreateFolder, DataFolder));
    }
}

TStoreNames ListStoreNames()
{
    EnsureDataFolder();
    TFolderListing listing(SystemCalls().OpenFolder(DataFolder.c_str()));
    if (listing.Folder() == nullptr) {
        if (errno == ENOTDIR || errno == ENOENT) {
            return {}; // a plain file stands where the folder should be: nothing is stored
        }
        throw EStoreError(errno, StoreFailureText(TStoreAction::ReadFolder, DataFolder));
    }
    // Sets: a name that an old system's file shares with a UTF-8 one is one row, and stands
    // for the UTF-8 file in every operation (see StoreFilePath).
    std::set<std::string> problems;
    std::set<std::string> templates;
    for (;;) {
        errno = 0;
        const struct dirent* entry = SystemCalls().ReadFolder(listing.Folder());
        if (entry == nullptr) {
            break;
        }
        AddNameOfEntry(entry->d_name, problems, templates);
    }
    if (errno != 0) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::ReadFolder, DataFolder));
    }
    return {{problems.begin(), problems.end()}, {templates.begin(), templates.end()}};
}

std::vector<std::string> ListProblemNames()
{
    return ListStoreNames().Problems;
}

std::vector<std::string> ListTemplateNames()
{
    return ListStoreNames().Templates;
}

bool CreateProblemFile(std::string_view name)
{
    if (!IsSafeName(name)) {
        return false;
    }
    const std::filesystem::path path = ProblemFilePath(name);
    // O_EXCL: a file that exists after all keeps its content.
    const int fd = SystemCalls().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    if (SystemCalls().Close(fd) != 0) {
        SystemCalls().Unlink(path.c_str());
        return false;
    }
    SyncFolderQuietly(DataFolder);
    return true;
}

bool RenameProblemFile(std::string_view oldName, std::string_view newName)
{
    return RenameStoreFile(oldName, newName, ProblemExtension);
}

bool RenameTemplateFile(std::string_view oldName, std::string_view newName)
{
    return RenameStoreFile(oldName, newName, TemplateExtension);
}

void DeleteProblemFile(std::string_view name)
{
    DeleteStoreFile(name, ProblemExtension);
}

void DeleteTemplateFile(std::string_view name)
{
    DeleteStoreFile(name, TemplateExtension);
}

std::string TemplateNameForProblem(std::string_view problemName)
{
    return TemplatePrefix() + std::string(problemName);
}

std::string ProblemNameForTemplate(std::string_view templateName)
{
    std::string name(templateName);
    for (const std::string& prefix : {TemplatePrefix(), std::string(SourceTemplatePrefix)}) {
        const std::size_t at = name.find(prefix);
        if (at != std::string::npos) {
            name.erase(at, prefix.size());
            break;
        }
    }
    return name;
}

bool ProblemExists(std::string_view name)
{
    return IsSafeName(name) && EntryExists(ProblemFilePath(name));
}

bool TemplateExists(std::string_view name)
{
    return IsSafeName(name) && EntryExists(TemplateFilePath(name));
}

void SaveProblemAsTemplate(std::string_view problemName)
{
    const std::filesystem::path source = ProblemFilePath(problemName);
    const std::filesystem::path target = TemplateFilePath(TemplateNameForProblem(problemName));
    // The sections are rewritten in memory and the copy holds the template whole before it
    // takes the template's place, so the template is never seen half made. A template keeps
    // the current scenario's ranks alone: the others were made for the alternatives it drops.
    TStagedCopy copy(source, target, [](std::string problemBytes) {
        return TIniDocument::EditedBytes(std::move(problemBytes), [](TIniDocument& made) {
            WriteTemplateSections(made);
            DropOtherScenarios(made);
        });
    });
    copy.PutInPlace();
}

void CreateProblemFromTemplate(std::string_view templateName)
{
    const std::filesystem::path source = TemplateFilePath(templateName);
    const std::filesystem::path target = ProblemFilePath(ProblemNameForTemplate(templateName));
    CopyFileKeepDate(source, target);
}

} // namespace vorsinta

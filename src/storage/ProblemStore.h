#pragma once

#include "storage/StoreError.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {

// The problems (<name>.vrz) and templates (<name>.vrt) kept as files in DataFolder.
//
// The folder is the catalogue: nothing is cached, every operation goes to the disk. Renaming or
// deleting a file also removes the temporary files that killed writes of it left. A name is
// outside input, so a name that could reach beyond the folder ("/", "\", a control character,
// "." or "..") is refused by every operation that builds a path from it.

// A name was refused because it could lead out of the data folder.
class EUnsafeName : public std::runtime_error {
public:
    explicit EUnsafeName(std::string_view name);
};

// True when name may become a file name in the data folder. The empty name is allowed.
bool IsSafeName(std::string_view name);

// DataFolder/<name>.vrz and DataFolder/<name>.vrt; throw EUnsafeName for a refused name.
std::filesystem::path ProblemFilePath(std::string_view name);
std::filesystem::path TemplateFilePath(std::string_view name);

// The name the problems page lists for the problem file (the file name itself when it is no
// problem's).
std::string ProblemNameOfFile(const std::filesystem::path& problemFile);

// Creates DataFolder when nothing of that name exists; a plain file of that name is left
// alone. Throws EStoreError when the folder cannot be created.
void EnsureDataFolder();

// Names of the problems and templates in the folder, sorted by their bytes; the name is the
// file name up to the first ".vrz" (".vrt"), matched in exactly these letters. Folders count
// as entries. Names the store would refuse are left out. A plain file standing in place of
// the folder gives an empty list.
// A file name that is not valid UTF-8, as copied from an old system, is read as code page 1251;
// every operation given that name works on the file's own bytes, as long as no file has the
// name in UTF-8 as well.
std::vector<std::string> ListProblemNames();
std::vector<std::string> ListTemplateNames();

// Both lists from one reading of the folder.
struct TStoreNames {
    std::vector<std::string> Problems;
    std::vector<std::string> Templates;
};
TStoreNames ListStoreNames();

// Creates the problem as an empty file. False, with nothing changed, when the name is refused,
// the file exists or cannot be created.
bool CreateProblemFile(std::string_view name);

// Moves the file of oldName to that of newName, never replacing another file. False, with
// nothing changed, when a name is refused, the old file is missing or the new path is taken.
// Renaming to the same name succeeds.
bool RenameProblemFile(std::string_view oldName, std::string_view newName);
bool RenameTemplateFile(std::string_view oldName, std::string_view newName);

// Deletes the file; throws EStoreError when it is missing or cannot be deleted, EUnsafeName
// for a refused name.
void DeleteProblemFile(std::string_view name);
void DeleteTemplateFile(std::string_view name);

// "Шаблон " in the user's language ("Template " in English) followed by the problem's name:
// the template SaveProblemAsTemplate makes.
std::string TemplateNameForProblem(std::string_view problemName);

// The template's name without the first prefix of the user's language, or where it has none the
// first Russian "Шаблон " (the prefix of every template made before the program spoke English):
// the problem CreateProblemFromTemplate makes. A prefix of another language stays: it is a name.
std::string ProblemNameForTemplate(std::string_view templateName);

// True when a file (or folder) of that name exists, so that a page can ask before an
// operation replaces it. False for a refused name.
bool ProblemExists(std::string_view name);
bool TemplateExists(std::string_view name);

// Copies the problem to the template TemplateNameForProblem(problemName), replacing one that
// exists, then gives the template the three alternatives "Первый вариант", "Второй вариант",
// "Третий вариант" (in the user's language) and no judgements, all in one replacement. A failed
// copy throws.
void SaveProblemAsTemplate(std::string_view problemName);

// Copies the template to the problem ProblemNameForTemplate(templateName), replacing one that
// exists; the problem keeps the template's modification time. A failed copy throws. Either
// replacement follows the rules of every save: refused where the user may not write the file
// it replaces, which keeps its owner, group and mode.
void CreateProblemFromTemplate(std::string_view templateName);

} // namespace vorsinta

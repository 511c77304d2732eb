#pragma once

#include "storage/IniDocument.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vorsinta {

// The data folder: the current directory at start-up followed by "/DAT".
extern std::filesystem::path DataFolder;

// The file of the current problem; "Задача.vrz" in the data folder until a problem is chosen.
extern std::filesystem::path CurrentProblemPath;

// The document open on CurrentProblemPath; empty until OpenCurrentProblem first runs.
extern std::unique_ptr<TIniDocument> CurrentProblem;

// The data folder of a program started in currentDirectory: its folder DAT.
std::filesystem::path DataFolderIn(const std::filesystem::path& currentDirectory);

// Sets DataFolder to currentDirectory/DAT and CurrentProblemPath to "Задача.vrz" in it, as
// the program does at start-up.
void SetStartFolder(const std::filesystem::path& currentDirectory);

// Opens a new document on CurrentProblemPath and releases the one it replaces.
void OpenCurrentProblem();

// The document of the current problem, for the pages that work on it. They are reached only
// after the introduction page has opened one; a call without it is a fault of the program,
// raised as std::logic_error.
TIniDocument& CurrentProblemDocument();

// Readers of the current problem. Names come without surrounding characters of code 32 or
// less; with no document open every reader gives its default (the empty text, 0).
std::string ReadCriterionName(int32_t i);
int32_t ReadCriteriaCount();
std::string ReadAlternativeName(int32_t i);
int32_t ReadAlternativesCount();

} // namespace vorsinta

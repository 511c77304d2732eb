#pragma once

#include "storage/ProblemFile.h"

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace vorsinta {

class TStGCollect;

// The steps that the alternatives page and the criteria page share: each keeps its names in
// one list of the current problem and edits them in the same way.

// Rebuilds the grid's list from the list's names in the file (TProblemReading::ListedNames):
// the names keep the number of their key, so gaps stay.
void LoadNameList(TStGCollect& grid, const TIniDocument& doc, ENameList list);

// Rewrites the list in the file (WriteNameList): the names in list order.
void SaveNameList(TStGCollect& grid, TIniDocument& doc, ENameList list);

// The edited text without the characters of code 32 or less at both ends (TrimControls).
QString TrimmedText(const QString& St);

// The name an edited text stands for: TrimmedText, and any control character left inside (a
// pasted line break) turned into a blank, so that a name is always one line of the file.
std::string CleanedName(const QString& St);

// Adds an item numbered as the count of items, named defaultPrefix and that count + 1, makes
// its row current and opens the editor on it with the caret after the name. Nothing is saved.
void AddNamedItem(TStGCollect& grid, const QString& defaultPrefix);

// Opens the editor on the current row's name; nothing on an empty list.
void EditSelectedName(TStGCollect& grid);

// Takes an edited text (see CleanedName) as the name of the item at ARow. A text typed on the
// blank row of an empty list becomes the first item, numbered 0, as an added item named so
// would. True when an item took the name (and the list is to be saved).
bool StoreEditedName(TStGCollect& grid, int ARow, const QString& St);

// Whether the forward command may go on: 2 to 9 names. Otherwise the page shows refusal as a
// warning with the caption "Ошибка" and an OK button, and answers false.
bool NameCountAccepted(QWidget* page, const TStGCollect& grid, const QString& refusal);

} // namespace vorsinta

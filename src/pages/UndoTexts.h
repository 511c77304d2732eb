#pragma once

#include "storage/ProblemFile.h"

#include <QString>

namespace vorsinta {

// What undo and redo call each step of the user's, in the hints of the buttons: a phrase that
// follows "Отменить: " or "Вернуть: ", so it starts in lower case. Names are quoted as the
// program's messages quote them, in «».

// The matrix page: the rank of an alternative under a criterion, and a criterion's importance.
QString RankDescription(const QString& alternative, const QString& criterion, int before,
                        int after);
QString ImportanceDescription(const QString& criterion, int before, int after);

// The list pages: an item added (by the button or a name typed on the blank row), its name
// typed or changed, an item deleted.
QString ItemAddedDescription(TNameList list, const QString& name);
QString NameChangedDescription(TNameList list, const QString& before, const QString& after);
QString ItemDeletedDescription(TNameList list, const QString& name);
// A list written as the file did not hold it though the user changed nothing (a file with
// gaps in its numbers, written anew).
QString ListSavedDescription(TNameList list);

// The problems page, whose files are problems and templates.
enum class TStoreFile { Problem, Template };
QString ProblemAddedDescription(const QString& problem);
QString ProblemFromTemplateDescription(const QString& problem, const QString& templateName);
QString RenamedDescription(TStoreFile file, const QString& before, const QString& after);
QString DeletedDescription(TStoreFile file, const QString& name);
QString SavedAsTemplateDescription(const QString& problem, const QString& templateName);

// The hints of the two buttons: the step they would take back or make again and the key, or
// that there is none.
QString UndoHint(const QString& description);
QString RedoHint(const QString& description);
QString NothingToUndoHint();
QString NothingToRedoHint();

} // namespace vorsinta

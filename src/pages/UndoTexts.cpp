/*
 * Builds the Russian phrases that name the steps of the undo history, and the button hints that
 * wrap them. A description carries no verb of undoing or redoing; UndoHint and RedoHint put it
 * after theirs and add the key. Names go through InGuillemets before they are put in. Nothing here
 * keeps state, so the functions may be called in any order.
 */
#include "pages/UndoTexts.h"

#include "pages/PageWidgets.h"

#include <QCoreApplication>

namespace vorsinta {

QString RankDescription(const QString& alternative, const QString& criterion, int before, int after)
{
    // The order of the calls matters: the names take %1 and %2 together, then each number takes
    // the lowest marker left. With before 3 and after 5, 3 lands on %3 and 5 on %4, giving "3 →
    // 5".
    return QCoreApplication::translate("UndoTexts", "оценка %1 по критерию %2 %3 → %4")
        .arg(InGuillemets(alternative), InGuillemets(criterion))
        .arg(before)
        .arg(after);
}

QString ImportanceDescription(const QString& criterion, int before, int after)
{
    return QCoreApplication::translate("UndoTexts", "важность критерия %1 %2 → %3")
        .arg(InGuillemets(criterion))
        .arg(before)
        .arg(after);
}

QString ItemAddedDescription(TNameList list, const QString& name)
{
    // Each list has its whole phrase, not a shared one with the noun put in, because the adjective
    // agrees with the noun: "новая альтернатива" but "новый критерий".
    return (list == TNameList::Alternatives
                ? QCoreApplication::translate("UndoTexts", "новая альтернатива %1")
                : QCoreApplication::translate("UndoTexts", "новый критерий %1"))
        .arg(InGuillemets(name));
}

QString NameChangedDescription(TNameList list, const QString& before, const QString& after)
{
    // Both names go into one arg call, which fills the markers in a single pass, so a "%2" typed
    // in the old name stays as typed. Chained calls would put the new name there.
    return (list == TNameList::Alternatives
                ? QCoreApplication::translate("UndoTexts", "название альтернативы %1 → %2")
                : QCoreApplication::translate("UndoTexts", "название критерия %1 → %2"))
        .arg(InGuillemets(before), InGuillemets(after));
}

QString ItemDeletedDescription(TNameList list, const QString& name)
{
    return (list == TNameList::Alternatives
                ? QCoreApplication::translate("UndoTexts", "удаление альтернативы %1")
                : QCoreApplication::translate("UndoTexts", "удаление критерия %1"))
        .arg(InGuillemets(name));
}

QString ListSavedDescription(TNameList list)
{
    return list == TNameList::Alternatives
               ? QCoreApplication::translate("UndoTexts", "запись списка альтернатив")
               : QCoreApplication::translate("UndoTexts", "запись списка критериев");
}

QString ProblemAddedDescription(const QString& problem)
{
    return QCoreApplication::translate("UndoTexts", "новая задача %1").arg(InGuillemets(problem));
}

QString ProblemFromTemplateDescription(const QString& problem, const QString& templateName)
{
    return QCoreApplication::translate("UndoTexts", "новая задача %1 по шаблону %2")
        .arg(InGuillemets(problem), InGuillemets(templateName));
}

QString RenamedDescription(TStoreFile file, const QString& before, const QString& after)
{
    // A value other than Problem gets the template's wording, so a new kind of TStoreFile needs
    // its own branch here and in DeletedDescription.
    return (file == TStoreFile::Problem
                ? QCoreApplication::translate("UndoTexts", "переименование задачи %1 в %2")
                : QCoreApplication::translate("UndoTexts", "переименование шаблона %1 в %2"))
        .arg(InGuillemets(before), InGuillemets(after));
}

QString DeletedDescription(TStoreFile file, const QString& name)
{
    return (file == TStoreFile::Problem
                ? QCoreApplication::translate("UndoTexts", "удаление задачи %1")
                : QCoreApplication::translate("UndoTexts", "удаление шаблона %1"))
        .arg(InGuillemets(name));
}

QString SavedAsTemplateDescription(const QString& problem, const QString& templateName)
{
    return QCoreApplication::translate("UndoTexts", "сохранение задачи %1 как шаблона %2")
        .arg(InGuillemets(problem), InGuillemets(templateName));
}

QString UndoHint(const QString& description)
{
    // The description comes with its names already filled in: "новая задача «А»" becomes
    // "Отменить: новая задача «А» (Ctrl+Z)".
    return QCoreApplication::translate("UndoTexts", "Отменить: %1 (Ctrl+Z)").arg(description);
}

QString RedoHint(const QString& description)
{
    return QCoreApplication::translate("UndoTexts", "Вернуть: %1 (Ctrl+Shift+Z)").arg(description);
}

QString NothingToUndoHint()
{
    return QCoreApplication::translate("UndoTexts", "Отменять нечего");
}

QString NothingToRedoHint()
{
    return QCoreApplication::translate("UndoTexts", "Возвращать нечего");
}

} // namespace vorsinta

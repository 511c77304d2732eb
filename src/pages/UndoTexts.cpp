#include "pages/UndoTexts.h"

namespace vorsinta {

namespace {

QString Quoted(const QString& name)
{
    return u'«' + name + u'»';
}

QString Change(int before, int after)
{
    return QStringLiteral("%1 → %2").arg(before).arg(after);
}

// The item of the list in the genitive: "альтернативы «Дом»", "критерия «Цена»".
QString OfItem(ENameList list, const QString& name)
{
    return (list == ENameList::Alternatives ? QStringLiteral("альтернативы ")
                                            : QStringLiteral("критерия ")) +
           Quoted(name);
}

QString OfStoreFile(EStoreFile file, const QString& name)
{
    return (file == EStoreFile::Problem ? QStringLiteral("задачи ") : QStringLiteral("шаблона ")) +
           Quoted(name);
}

} // namespace

QString RankDescription(const QString& alternative, const QString& criterion, int before, int after)
{
    return QStringLiteral("оценка %1 по критерию %2 %3")
        .arg(Quoted(alternative), Quoted(criterion), Change(before, after));
}

QString ImportanceDescription(const QString& criterion, int before, int after)
{
    return QStringLiteral("важность критерия %1 %2").arg(Quoted(criterion), Change(before, after));
}

QString ItemAddedDescription(ENameList list, const QString& name)
{
    return (list == ENameList::Alternatives ? QStringLiteral("новая альтернатива ")
                                            : QStringLiteral("новый критерий ")) +
           Quoted(name);
}

QString NameChangedDescription(ENameList list, const QString& before, const QString& after)
{
    return QStringLiteral("название %1 → %2").arg(OfItem(list, before), Quoted(after));
}

QString ItemDeletedDescription(ENameList list, const QString& name)
{
    return QStringLiteral("удаление ") + OfItem(list, name);
}

QString ProblemAddedDescription(const QString& problem)
{
    return QStringLiteral("новая задача ") + Quoted(problem);
}

QString ProblemFromTemplateDescription(const QString& problem, const QString& templateName)
{
    return QStringLiteral("новая задача %1 по шаблону %2")
        .arg(Quoted(problem), Quoted(templateName));
}

QString RenamedDescription(EStoreFile file, const QString& before, const QString& after)
{
    return QStringLiteral("переименование %1 в %2").arg(OfStoreFile(file, before), Quoted(after));
}

QString DeletedDescription(EStoreFile file, const QString& name)
{
    return QStringLiteral("удаление ") + OfStoreFile(file, name);
}

QString SavedAsTemplateDescription(const QString& problem, const QString& templateName)
{
    return QStringLiteral("сохранение задачи %1 как шаблона %2")
        .arg(Quoted(problem), Quoted(templateName));
}

QString UndoHint(const QString& description)
{
    return QStringLiteral("Отменить: %1 (Ctrl+Z)").arg(description);
}

QString RedoHint(const QString& description)
{
    return QStringLiteral("Вернуть: %1 (Ctrl+Shift+Z)").arg(description);
}

QString NothingToUndoHint()
{
    return QStringLiteral("Отменять нечего");
}

QString NothingToRedoHint()
{
    return QStringLiteral("Возвращать нечего");
}

} // namespace vorsinta

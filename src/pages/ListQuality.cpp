/*
 * Supplies the criteria page with its texts and extends the save made on the way forward.
 * TFormNameList does the editing and calls SaveForNextPage from NextExecute once the number of
 * names is within limits; going back uses the plain save and leaves the judgements alone.
 */
#include "pages/ListQuality.h"

#include "storage/ComUnit.h"
#include "storage/IniDocument.h"
#include "storage/Judgements.h"

#include <QCoreApplication>

namespace vorsinta {

namespace {

// All the lines form one translation key, so a change to any literal, blank lines included, needs
// a new translation. An empty entry between two line feeds becomes a blank line of the help.
QStringList HelpLines()
{
    // One literal a line, as the page shows the text.
    // clang-format off
    return QCoreApplication::translate("ListQuality", "В левой части окна Вы видите список " "\n"
                                                      "критериев, то есть качеств(свойств) по " "\n"
                                                      "которым будет проводиться сравнение " "\n"
                                                      "альтернатив." "\n"
                                                      "Типичные критерии выборе квартиры: " "\n"
                                                      "место расположения, тип дома, " "\n"
                                                      "количество комнат, стоимость и т.п." "\n"
                                                      "Вы должны задать не мение 2-х " "\n"
                                                      "критериев, максимальное количество " "\n"
                                                      "критериев 9 для пошагового " "\n"
                                                      "интерфейса и 5 для компактного " "\n"
                                                      "интерфейса." "\n" "\n"
                                                      "Для того, чтобы добавить новый " "\n"
                                                      "критерий необходимо нажать кнопку " "\n"
                                                      "\"Добавить\", внести название нового " "\n"
                                                      "критерия в список." "\n" "\n"
                                                      "Вы можете переименовать или удалить " "\n"
                                                      "критерий при помощи кнопк " "\n"
                                                      "\"Изменить\" и \"Удалить\"." "\n" "\n"
                                                      "После того, как Вы составите список " "\n"
                                                      "критериев нажмите кнопку " "\n"
                                                      "\"Продолжить\".")
        .split(u'\n');
    // clang-format on
}

// Designated initialisers must stay in the order in which TNameListTexts declares its fields. The
// page fills %1 with the new row's number, counted from 1. CountRefusal states limits that
// NextExecute checks through FewestListedNames and MostListedNames, so they must be changed
// together.
TNameListTexts CriteriaTexts()
{
    return {
        .Caption = QCoreApplication::translate("ListQuality", "список критериев"),
        .HelpLines = HelpLines(),
        .GridName = QCoreApplication::translate("ListQuality", "Список критериев"),
        .Header = QCoreApplication::translate("ListQuality", "   Критерии"),
        .DefaultName = QCoreApplication::translate("ListQuality", "Критерий номер "
                                                                  "%1"),
        .CountRefusal = QCoreApplication::translate(
            "ListQuality", "Количество критериев должно быть интервале от 2 до 9."),
    };
}

} // namespace

TFormListQuality::TFormListQuality(QWidget* parent)
    : TFormNameList(TNameList::Criteria, CriteriaTexts(), parent)
{
}

void TFormListQuality::SaveForNextPage()
{
    // The list and the judgements it calls for reach the file in one replacement, and in none
    // when the list is as the file had it.
    TIniDocument::TWriteBatch batch(CurrentProblemDocument());
    // The names go first, because the judgements are then fitted to the list as the document now
    // holds it.
    SaveNames();
    NormaliseJudgements(CurrentProblemDocument());
    // The write happens in Commit, outside SaveNames and its own error handling, so the same
    // recovery is repeated here. Whether or not the list was reloaded, the error goes on to the
    // caller.
    try {
        batch.Commit();
    } catch (const EIniWriteError& error) {
        if (error.NotAllowed()) {
            LoadNames(); // the list shows what the file holds again
        }
        throw;
    }
}

} // namespace vorsinta

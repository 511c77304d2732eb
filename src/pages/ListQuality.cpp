#include "pages/ListQuality.h"

#include "storage/ComUnit.h"
#include "storage/IniDocument.h"
#include "storage/Judgements.h"

namespace vorsinta {

namespace {

const QStringList HelpLines = {
    "В левой части окна Вы видите список ",
    "критериев, то есть качеств(свойств) по ",
    "которым будет проводиться сравнение ",
    "альтернатив.",
    "Типичные критерии выборе квартиры: ",
    "место расположения, тип дома, ",
    "количество комнат, стоимость и т.п.",
    "Вы должны задать не мение 2-х ",
    "критериев, максимальное количество ",
    "критериев 9 для пошагового ",
    "интерфейса и 5 для компактного ",
    "интерфейса.",
    "",
    "Для того, чтобы добавить новый ",
    "критерий необходимо нажать кнопку ",
    "\"Добавить\", внести название нового ",
    "критерия в список.",
    "",
    "Вы можете переименовать или удалить ",
    "критерий при помощи кнопк ",
    "\"Изменить\" и \"Удалить\".",
    "",
    "После того, как Вы составите список ",
    "критериев нажмите кнопку ",
    "\"Продолжить\".",
};

TNameListTexts CriteriaTexts()
{
    return {
        .Caption = QStringLiteral("список критериев"),
        .HelpLines = HelpLines,
        .GridName = QStringLiteral("Список критериев"),
        .Header = QStringLiteral("   Критерии"),
        .DefaultName = QStringLiteral("Критерий номер "),
        .CountRefusal = QStringLiteral("Количество критериев должно быть интервале от 2 до 9."),
    };
}

} // namespace

TFormListQuality::TFormListQuality(QWidget* parent)
    : TFormNameList(ENameList::Criteria, CriteriaTexts(), parent)
{
}

void TFormListQuality::SaveForNextPage()
{
    // The list and the judgements it calls for reach the file in one replacement, and in none
    // when the list is as the file had it.
    TIniDocument::TWriteBatch batch(CurrentProblemDocument());
    SaveNames();
    NormaliseJudgements(CurrentProblemDocument());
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

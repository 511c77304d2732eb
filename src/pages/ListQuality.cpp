#include "pages/ListQuality.h"

#include "grid/StGColl.h"
#include "pages/NameList.h"
#include "storage/ComUnit.h"
#include "storage/IniDocument.h"
#include "storage/Judgements.h"

#include <QStringList>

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

// What the forward command says when the list holds fewer than 2 or more than 9 names.
const QString CountRefusal = "Количество критериев должно быть интервале от 2 до 9.";

} // namespace

TFormListQuality::TFormListQuality(QWidget* parent) : TFormStart(parent)
{
    SetCaption(QStringLiteral("список критериев"));
    FillHelpPanel(HelpLines);
    StGList->setAccessibleName(QStringLiteral("Список критериев"));
    StGList->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
        StGListInGrid(Sender, ACol, ARow, St);
    });
    StGList->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGListTestEdit(Sender, ACol, ARow);
    });
}

void TFormListQuality::FormShow()
{
    LoadCriteria();
    StGList->SetCells(1, 0, QStringLiteral("   Критерии"));
}

void TFormListQuality::LoadCriteria()
{
    LoadNameList(*StGList, CurrentProblemDocument(), ENameList::Criteria);
}

void TFormListQuality::SaveCriteria()
{
    SaveNameList(*StGList, CurrentProblemDocument(), ENameList::Criteria);
}

void TFormListQuality::ButInsertClick()
{
    AddNamedItem(*StGList, QStringLiteral("Критерий номер "));
}

void TFormListQuality::ButEditClick()
{
    EditSelectedName(*StGList);
}

bool TFormListQuality::StGListTestEdit(TStGCollect*, int ACol, int)
{
    return ACol == 1;
}

void TFormListQuality::StGListInGrid(QLineEdit*, int, int ARow, const QString& St)
{
    if (StoreEditedName(*StGList, ARow, St))
        SaveCriteria();
}

void TFormListQuality::PrevExecute()
{
    SaveCriteria();
    MovePage(*this, Links.Prev);
}

void TFormListQuality::ButNextClick()
{
    if (!NameCountAccepted(this, *StGList, CountRefusal))
        return;
    {
        // The list and the judgements it calls for reach the file in one replacement, and in
        // none when the list is as the file had it.
        TIniDocument::TWriteBatch batch(CurrentProblemDocument());
        SaveCriteria();
        NormaliseJudgements(CurrentProblemDocument());
        try {
            batch.Commit();
        } catch (const EIniWriteError& error) {
            if (error.NotAllowed())
                LoadCriteria(); // the list shows what the file holds again
            throw;
        }
    }
    MovePage(*this, Links.Next);
}

} // namespace vorsinta

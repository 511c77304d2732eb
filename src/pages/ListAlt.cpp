/*
 * Shows the alternatives of the open problem in the grid inherited from TFormStart and writes them
 * back. Showing the page loads the list, and a stored name edit or a step to another page saves
 * it. Loading, saving, adding and naming go through the NameList functions, which get the grid
 * and, where needed, the document. The document is asked for at each load and save and not kept,
 * so the page follows whichever problem is open at that moment.
 */
#include "pages/ListAlt.h"

#include "grid/StGColl.h"
#include "pages/NameList.h"
#include "storage/ComUnit.h"

#include <QStringList>

namespace vorsinta {

namespace {

const QStringList HelpLines = {
    "В левой части окна Вы видите список ",
    "альтернатив, то есть вариантов Ваших ",
    "действий.",
    "У \"доброго молодца\" на развилке дорог ",
    "три альтернативы : 1 - пойти налево, 2 - ",
    "пойти направо, 3 - пойти прямо.",
    "Вы должны задать не менее 2-х ",
    "альтернатив, максимальное количество ",
    "альтернатив 9 для пошагового ",
    "интерфейса и 5 для компактного ",
    "интерфейса. Вам следует помнить, ",
    "что при 5-и и более альтернативах ",
    "решение задачи осложняется.",
    "",
    "Для того, чтобы добавить новую ",
    "альтернативу необходимо нажать ",
    "кнопку \"Добавить\", внести название ",
    "новой альтернативы в список.",
    "",
    "Вы можете переименовать или удалить ",
    "альтернативу при помощи кнопок ",
    "\"Изменить\" и \"Удалить\".",
    "",
    "После того, как Вы составите список ",
    "альтернатив нажмите кнопку ",
    "\"Продолжить\".",
};

// What the forward command says when the list holds fewer than 2 or more than 9 names.
const QString CountRefusal = "Количество альтернатив должно быть в интервале от 2 до 9.";

} // namespace

TFormListAlt::TFormListAlt(QWidget* parent) : TFormStart(parent)
{
    SetCaption(QStringLiteral("cписок альтернатив"));
    FillHelpPanel(HelpLines);
    StGList->setAccessibleName(QStringLiteral("Список альтернатив"));
    StGList->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
        StGListInGrid(Sender, ACol, ARow, St);
    });
    StGList->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGListTestEdit(Sender, ACol, ARow);
    });
}

void TFormListAlt::FormShow()
{
    LoadAlternatives();
    StGList->SetCells(1, 0, QStringLiteral("     Альтернативы"));
}

void TFormListAlt::LoadAlternatives()
{
    LoadNameList(*StGList, CurrentProblemDocument(), ENameList::Alternatives);
}

void TFormListAlt::SaveAlternatives()
{
    SaveNameList(*StGList, CurrentProblemDocument(), ENameList::Alternatives);
}

// Nothing is saved here: the new name reaches the document when its edit is stored or the page is
// left.
void TFormListAlt::ButInsertClick()
{
    AddNamedItem(*StGList, QStringLiteral("Альтернатива номер "));
}

void TFormListAlt::ButEditClick()
{
    EditSelectedName(*StGList);
}

bool TFormListAlt::StGListTestEdit(TStGCollect*, int ACol, int)
{
    return ACol == 1;
}

void TFormListAlt::StGListInGrid(QLineEdit*, int, int ARow, const QString& St)
{
    // An edit that StoreEditedName does not store causes no write.
    if (StoreEditedName(*StGList, ARow, St))
        SaveAlternatives();
}

// Going back has no count check, so an unfinished list, say of one name, is kept and can be
// completed later.
void TFormListAlt::PrevExecute()
{
    SaveAlternatives();
    MovePage(*this, Links.Prev);
}

void TFormListAlt::NextExecute()
{
    // A refused count returns before the save, so both the document and the page stay as they
    // were.
    if (!NameCountAccepted(this, *StGList, CountRefusal))
        return;
    SaveAlternatives();
    MovePage(*this, Links.Next);
}

} // namespace vorsinta

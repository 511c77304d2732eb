#include "pages/NameList.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/EditedName.h"
#include "pages/PageNavigation.h"
#include "platform/MessageBox.h"
#include "storage/ComUnit.h"

#include <string>
#include <utility>
#include <vector>

namespace vorsinta {

TFormNameList::TFormNameList(ENameList list, TNameListTexts texts, QWidget* parent)
    : TFormStart(parent), FList(list), FTexts(std::move(texts))
{
    SetCaption(FTexts.Caption);
    FillHelpPanel(FTexts.HelpLines);
    StGList->setAccessibleName(FTexts.GridName);
    StGList->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
        StGListInGrid(Sender, ACol, ARow, St);
    });
    StGList->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGListTestEdit(Sender, ACol, ARow);
    });
}

void TFormNameList::FormShow()
{
    LoadNames();
    StGList->SetCells(1, 0, FTexts.Header);
}

void TFormNameList::LoadNames()
{
    StGList->FreeAll();
    for (TNumberedName& name : TProblemReading(CurrentProblemDocument()).ListedNames(FList)) {
        StGList->Insert(new TLElem(name.Number, name.Name));
    }
    StGList->GridRefresh();
}

void TFormNameList::SaveNames()
{
    std::vector<std::string> names;
    for (int p = 0; p < StGList->Count(); ++p) {
        names.push_back(ListItem(p)->Name);
    }
    try {
        WriteNameList(CurrentProblemDocument(), FList, names);
    } catch (const EIniWriteError& error) {
        // Not allowed: the list shows what the file holds again, and the page can be left.
        if (error.NotAllowed()) {
            LoadNames();
        }
        throw;
    }
}

void TFormNameList::ButInsertClick()
{
    const int k = StGList->Count();
    auto* item = new TLElem(k, (FTexts.DefaultName + QString::number(k + 1)).toStdString());
    StGList->Insert(item);
    StGList->GridRefresh();
    // With gaps in the numbers the new item may sort before the last row; the editor goes to
    // the new item's own row so that its name is not typed over another item.
    StGList->GoToInd(StGList->IndLastIns());
    StGList->BeginEdit(QString::fromStdString(item->Name));
}

void TFormNameList::ButEditClick()
{
    if (StGList->Count() == 0) {
        return;
    }
    StGList->BeginEdit(QString::fromStdString(ListItem(StGList->SelInd())->Name));
}

bool TFormNameList::StGListTestEdit(TStGCollect*, int ACol, int)
{
    return ACol == 1;
}

void TFormNameList::StGListInGrid(QLineEdit*, int, int ARow, const QString& St)
{
    if (StGList->Count() == 0) {
        StGList->Insert(new TLElem(0, CleanedName(St)));
    } else if (ARow < StGList->Count()) {
        ListItem(ARow)->Name = CleanedName(St);
    } else {
        return;
    }
    SaveNames();
}

void TFormNameList::PrevExecute()
{
    SaveNames();
    MovePage(*this, Links.Prev);
}

void TFormNameList::NextExecute()
{
    const int count = StGList->Count();
    if (count < FewestListedNames || count > MostListedNames) {
        MessageDlg(this, FTexts.CountRefusal, QStringLiteral("Ошибка"), TMsgIcon::Warning,
                   TMsgButtons::Ok);
        return;
    }
    SaveForNextPage();
    MovePage(*this, Links.Next);
}

void TFormNameList::SaveForNextPage()
{
    SaveNames();
}

} // namespace vorsinta

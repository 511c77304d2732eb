#include "pages/NameList.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "model/TextRules.h"
#include "platform/MessageBox.h"
#include "platform/ShortString.h"
#include "storage/IniDocument.h"
#include "storage/ProblemFile.h"

#include <vector>

namespace vorsinta {

namespace {

TLElem* ItemAt(const TStGCollect& grid, int Index)
{
    return static_cast<TLElem*>(grid.At(Index));
}

} // namespace

void LoadNameList(TStGCollect& grid, const TIniDocument& doc, ENameList list)
{
    grid.FreeAll();
    for (TNumberedName& name : TProblemReading(doc).ListedNames(list))
        grid.Insert(new TLElem(name.Number, name.Name));
    grid.GridRefresh();
}

void SaveNameList(TStGCollect& grid, TIniDocument& doc, ENameList list)
{
    std::vector<std::string> names;
    for (int p = 0; p < grid.Count(); ++p)
        names.push_back(ItemAt(grid, p)->Name);
    try {
        WriteNameList(doc, list, names);
    } catch (const EIniWriteError& error) {
        // Not allowed: the list shows what the file holds again, and the page can be left.
        if (error.NotAllowed())
            LoadNameList(grid, doc, list);
        throw;
    }
}

QString TrimmedText(const QString& St)
{
    return QString::fromStdString(TrimControls(St.toStdString()));
}

std::string CleanedName(const QString& St)
{
    QString name = TrimmedText(St);
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return name.toStdString();
}

void AddNamedItem(TStGCollect& grid, const QString& defaultPrefix)
{
    const int k = grid.Count();
    auto* item = new TLElem(k, (defaultPrefix + QString::number(k + 1)).toStdString());
    grid.Insert(item);
    grid.GridRefresh();
    // With gaps in the numbers the new item may sort before the last row; the editor goes to
    // the new item's own row so that its name is not typed over another item.
    grid.GoToInd(grid.IndLastIns());
    grid.BeginEdit(ToShortString(QString::fromStdString(item->Name)));
}

void EditSelectedName(TStGCollect& grid)
{
    if (grid.Count() == 0)
        return;
    const auto* item = static_cast<const TLElem*>(grid.SelItem());
    grid.BeginEdit(ToShortString(QString::fromStdString(item->Name)));
}

bool StoreEditedName(TStGCollect& grid, int ARow, const QString& St)
{
    if (grid.Count() == 0) {
        grid.Insert(new TLElem(0, CleanedName(St)));
        return true;
    }
    if (ARow >= grid.Count())
        return false;
    ItemAt(grid, ARow)->Name = CleanedName(St);
    return true;
}

bool NameCountAccepted(QWidget* page, const TStGCollect& grid, const QString& refusal)
{
    if (grid.Count() >= FewestListedNames && grid.Count() <= MostListedNames)
        return true;
    MessageDlg(page, refusal, QStringLiteral("Ошибка"), TMsgIcon::Warning, TMsgButtons::Ok);
    return false;
}

} // namespace vorsinta

#include "pages/NameList.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "platform/MessageBox.h"
#include "platform/ShortString.h"
#include "storage/IniDocument.h"

namespace vorsinta {

namespace {

// The list loaders read this many name keys, whatever Count says.
constexpr int LoadedKeys = 11;

const std::string NoName = "***НЕТ***";

std::string NameKey(std::string_view keyPrefix, int i)
{
    return std::string(keyPrefix) + std::to_string(i);
}

TLElem* ItemAt(const TStGCollect& grid, int Index)
{
    return static_cast<TLElem*>(grid.At(Index));
}

} // namespace

void LoadNameList(TStGCollect& grid, const TIniDocument& doc, std::string_view section,
                  std::string_view keyPrefix)
{
    grid.FreeAll();
    for (int i = 0; i < LoadedKeys; ++i) {
        std::string name = doc.ReadString(section, NameKey(keyPrefix, i), NoName);
        if (name != NoName)
            grid.Insert(new TLElem(i, name));
    }
    grid.GridRefresh();
}

void SaveNameList(const TStGCollect& grid, TIniDocument& doc, std::string_view section,
                  std::string_view keyPrefix)
{
    TIniDocument::TWriteBatch batch(doc);
    doc.EraseSection(section);
    for (int p = 0; p < grid.Count(); ++p)
        doc.WriteString(section, NameKey(keyPrefix, p), ItemAt(grid, p)->Name);
    doc.WriteInteger(section, "Count", grid.Count());
    doc.UpdateFile();
    batch.Commit();
}

QString TrimmedText(const QString& St)
{
    qsizetype first = 0;
    qsizetype last = St.size();
    while (first < last && St[first].unicode() <= 32)
        ++first;
    while (last > first && St[last - 1].unicode() <= 32)
        --last;
    return St.mid(first, last - first);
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
    grid.GoToInd(grid.IndexOf(item));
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
    if (grid.Count() >= 2 && grid.Count() <= 9)
        return true;
    MessageDlg(page, refusal, QStringLiteral("Ошибка"), TMsgIcon::Warning, TMsgButtons::Ok);
    return false;
}

} // namespace vorsinta

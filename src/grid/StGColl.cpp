#include "grid/StGColl.h"

#include <stdexcept>

namespace vorsinta {

namespace {

[[noreturn]] void NotBuiltYet()
{
    throw std::logic_error("TStGCollect: not built yet");
}

}  // namespace

TStGCollect::TStGCollect(QWidget* AOwner) : TStringGrid(AOwner) {}

TStGCollect::~TStGCollect() = default;

int TStGCollect::Count() const { return static_cast<int>(List.size()); }
TObject* TStGCollect::At(int) const { NotBuiltYet(); }
void TStGCollect::AtPut(int, TObject*) { NotBuiltYet(); }
void TStGCollect::AtInsert(int, TObject*) { NotBuiltYet(); }
void TStGCollect::AtDelete(int) { NotBuiltYet(); }
void TStGCollect::AtFree(int) { NotBuiltYet(); }
void TStGCollect::Delete(TObject*) { NotBuiltYet(); }
void TStGCollect::Free(TObject*) { NotBuiltYet(); }
void TStGCollect::DeleteAll() { NotBuiltYet(); }
void TStGCollect::FreeAll() { NotBuiltYet(); }
void TStGCollect::FreeNil() { NotBuiltYet(); }
void TStGCollect::FreeItem(TObject*) { NotBuiltYet(); }
int TStGCollect::IndexOf(TObject*) const { NotBuiltYet(); }
void TStGCollect::Insert(TObject*) { NotBuiltYet(); }
bool TStGCollect::InsertPlus(TObject*) { NotBuiltYet(); }
void TStGCollect::ReInsert() { NotBuiltYet(); }
TObject* TStGCollect::FirstThat(const TItemTest&) const { NotBuiltYet(); }
TObject* TStGCollect::LastThat(const TItemTest&) const { NotBuiltYet(); }
void TStGCollect::ForEach(const TItemAction&) const { NotBuiltYet(); }
void TStGCollect::Pack() { NotBuiltYet(); }
void TStGCollect::SetCapacity(int) { NotBuiltYet(); }
void TStGCollect::Exchange(int, int) { NotBuiltYet(); }
int TStGCollect::IndLastIns() const { return IndLastInsert; }
void TStGCollect::Error(int, int) { NotBuiltYet(); }
void TStGCollect::GridRefresh() { NotBuiltYet(); }
void TStGCollect::SelRefresh() { NotBuiltYet(); }
void TStGCollect::SelRowRefresh() { NotBuiltYet(); }
void TStGCollect::LastRowRefresh() { NotBuiltYet(); }
void TStGCollect::SelStRefresh() { NotBuiltYet(); }
void TStGCollect::GoToInd(int) { NotBuiltYet(); }
void TStGCollect::GoToEnd() { NotBuiltYet(); }
void TStGCollect::GoToHome() { NotBuiltYet(); }
TObject* TStGCollect::SelItem() const { NotBuiltYet(); }
int TStGCollect::SelInd() const { NotBuiltYet(); }
int TStGCollect::IndexRow(int) const { NotBuiltYet(); }
void TStGCollect::BeginEdit(const QString&) { NotBuiltYet(); }
QLineEdit* TStGCollect::Editor() const { return nullptr; }
bool TStGCollect::Search(TObject*, int&) { NotBuiltYet(); }
void TStGCollect::DrawCell(int ACol, int ARow, const QRect& Rect, TGridDrawState AState)
{
    TStringGrid::DrawCell(ACol, ARow, Rect, AState);
}
void TStGCollect::KeyPress(QChar& Key) { TStringGrid::KeyPress(Key); }
void TStGCollect::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TStringGrid::KeyDown(Key, Shift);
}
void TStGCollect::GEKeyPress(QLineEdit*, QChar&) { NotBuiltYet(); }
void TStGCollect::GEExit(QLineEdit*) { NotBuiltYet(); }

}  // namespace vorsinta

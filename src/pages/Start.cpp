/*
 * Builds a fixed-size list page: a two-column grid on the left, a column of edit buttons, a help
 * panel on the right and a strip with the back and forward buttons below. The constructor makes
 * panels, buttons, grid and then actions, as each step uses widgets made before it. Back, forward
 * and delete run through actions, while insert and edit go straight to their handlers from both
 * the buttons and the grid's popup menu. The grid holds the items and asks this page for their
 * cell texts and order, and both depend on each item's zero-based number N.
 */
#include "pages/Start.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/PageNavigation.h"
#include "pages/PageWidgets.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>

namespace vorsinta {

namespace {

constexpr int ClientWidth = 784;
constexpr int ClientHeight = 561;
constexpr int MoveHeight = 50;
constexpr int HelpWidth = 216;
constexpr int ButtonsWidth = 105;
constexpr int ListWidth = ClientWidth - HelpWidth - ButtonsWidth; // 463
constexpr int ListHeight = ClientHeight - MoveHeight;             // 511

// A button that runs an action follows the action's enabled state, as it does on the old
// toolkit's action links.
void LinkButtonToAction(TBitBtn* button, QAction* action)
{
    // Clicks go through the action, so a disabled action does nothing even if its button is
    // clicked. Only later changes of the action reach the button: its enabled state is not copied
    // at the time of linking.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
}

} // namespace

// N counts from zero and the user sees it from one: an item with N = 0 reads "  1" in column 0.
QString ListCellText(const TLElem& item, int ACol)
{
    switch (ACol) {
    case 0:
        return QStringLiteral("  ") + QString::number(item.N + 1);
    case 1:
        return QString::fromStdString(item.Name);
    default:
        return QString();
    }
}

// Never returns 0, so two items with the same N would each come before the other. The order is
// well defined only while every N in the list is different.
int CompareListItems(const TObject* Key1, const TObject* Key2)
{
    return static_cast<const TLElem*>(Key1)->N > static_cast<const TLElem*>(Key2)->N ? 1 : -1;
}

TFormStart::TFormStart(QWidget* parent) : TForm(parent)
{
    SetFixedClientSize(ClientWidth, ClientHeight);
    setFont(PageFont(11));
    CreatePanels();
    CreateButtons();
    CreateGrid();
    CreateMenuAndActions();

    // Each call places its second widget right after the first, so the chain is built from front
    // to back and ends in the grid.
    setTabOrder(ButInsert, ButEdit);
    setTabOrder(ButEdit, ButDelete);
    setTabOrder(ButDelete, ButPrev);
    setTabOrder(ButPrev, ButNext);
    setTabOrder(ButNext, StGList);
}

TFormStart::~TFormStart() = default;

void TFormStart::CreatePanels()
{
    PMove = MakePanel(this);
    PMove->setObjectName(QStringLiteral("PMove"));
    // The panels tile the client area without gaps. Across, the list takes 0 to 463, the edit
    // buttons 463 to 568 and the help 568 to 784; the strip of move buttons starts at 511.
    PMove->setGeometry(0, ListHeight, ClientWidth, MoveHeight);

    Panel2 = MakePanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(ClientWidth - HelpWidth, 0, HelpWidth, ListHeight);

    Panel1 = MakePanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(ListWidth, 0, ButtonsWidth, ListHeight);

    Panel3 = MakePanel(this, false);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 0, ListWidth, ListHeight);
}

void TFormStart::CreateButtons()
{
    ButPrev = MakeButton(PMove, "ButPrev", QStringLiteral("Вернуться"), TGlyph::ArrowLeft,
                         QRect(48, 8, 100, 25));
    ButPrev->setToolTip(QStringLiteral("Вернуться к предыдущему шагу"));
    ButNext = MakeButton(PMove, "ButNext", QStringLiteral("Продолжить"), TGlyph::ArrowRight,
                         QRect(648, 8, 100, 25));
    ButNext->setToolTip(QStringLiteral("Перейти к следующему шагу"));
    ButNext->SetLayout(TGlyphLayout::Right);

    ButInsert = MakeButton(Panel1, "ButInsert", QStringLiteral("Добавить"), TGlyph::IntoList,
                           QRect(12, 25, 85, 25));
    ButEdit = MakeButton(Panel1, "ButEdit", QStringLiteral("Изменить"), TGlyph::SheetAndPencil,
                         QRect(12, 65, 85, 25));
    ButDelete = MakeButton(Panel1, "ButDelete", QStringLiteral("Удалить"), TGlyph::OutOfList,
                           QRect(12, 105, 85, 25));

    // These two have no action behind them; ButPrev, ButNext and ButDelete get their clicks
    // connected in CreateMenuAndActions.
    ConnectGuarded(ButInsert, &QPushButton::clicked, this, [this](bool) { ButInsertClick(); });
    ConnectGuarded(ButEdit, &QPushButton::clicked, this, [this](bool) { ButEditClick(); });
}

void TFormStart::CreateGrid()
{
    StGList = new TStGCollect(Panel3);
    StGList->setObjectName(QStringLiteral("StGList"));
    StGList->setGeometry(0, 0, ListWidth, ListHeight);
    StGList->SetColCount(2);
    StGList->SetFixedCols(1);
    StGList->SetFixedRows(1);
    StGList->SetColWidths(0, 25);
    StGList->SetColWidths(1, 394);
    StGList->SetDefaultRowHeight(15);
    StGList->SetLocalDecimalSeparator(false);
    StGList->SetCompXE([this](TStGCollect* Sender, TObject* Key1, TObject* Key2) {
        return StGListCompXE(Sender, Key1, Key2);
    });
    StGList->SetAsStringXE([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGListAsStringXE(Sender, ACol, ARow);
    });
    StGList->GridRefresh();
}

void TFormStart::CreateMenuAndActions()
{
    Prev = MakeAction(this, "Prev", QStringLiteral("Вернуться"));
    Next = MakeAction(this, "Next", QStringLiteral("Продолжить"));
    Delete = MakeAction(this, "Delete", QStringLiteral("Удалить"));
    ConnectGuarded(Prev, &QAction::triggered, this, [this](bool) { PrevExecute(); });
    ConnectGuarded(Next, &QAction::triggered, this, [this](bool) { NextExecute(); });
    ConnectGuarded(Delete, &QAction::triggered, this, [this](bool) { DeleteExecute(); });
    // Needs the buttons from CreateButtons, as StGList further down needs CreateGrid.
    LinkButtonToAction(ButPrev, Prev);
    LinkButtonToAction(ButNext, Next);
    LinkButtonToAction(ButDelete, Delete);

    PMenuList = new QMenu(this);
    PMenuList->setObjectName(QStringLiteral("PMenuList"));
    MenuIns = MakeAction(PMenuList, "MenuIns", QStringLiteral("Добавить"));
    MenuEdit = MakeAction(PMenuList, "MenuEdit", QStringLiteral("Изменить"));
    MenuEdit->setShortcut(QKeySequence(Qt::Key_F2));
    N4 = MakeAction(PMenuList, "N4", QString());
    N4->setSeparator(true);
    MenuDel = MakeAction(PMenuList, "MenuDel", QStringLiteral("Удалить"));
    PMenuList->addActions({MenuIns, MenuEdit, N4, MenuDel});
    ConnectGuarded(MenuIns, &QAction::triggered, this, [this](bool) { ButInsertClick(); });
    ConnectGuarded(MenuEdit, &QAction::triggered, this, [this](bool) { ButEditClick(); });
    // The menu entry triggers the same action as ButDelete, so disabling Delete blocks both ways.
    connect(MenuDel, &QAction::triggered, Delete, &QAction::trigger);
    StGList->SetPopupMenu(PMenuList);
}

// Call once, after the constructor: every call creates another memo and overwrites MemoInf.
QPlainTextEdit* TFormStart::FillHelpPanel(const QStringList& lines)
{
    MemoInf = new QPlainTextEdit(Panel2);
    MemoInf->setObjectName(QStringLiteral("MemoInf"));
    // Leaves one pixel free on each side of the 216 by 511 panel.
    MemoInf->setGeometry(1, 1, 214, 509);
    MemoInf->setReadOnly(true);
    MemoInf->setAccessibleName(QStringLiteral("Справка"));
    MemoInf->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The help text fits the panel; unlike the introduction's, this memo has no scroll bars.
    MemoInf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowLinesInMemo(MemoInf, lines);
    // Puts the memo between ButNext and the grid in the tab chain that the constructor ended with
    // those two.
    setTabOrder(ButNext, MemoInf);
    setTabOrder(MemoInf, StGList);
    return MemoInf;
}

void TFormStart::FormCreate()
{
    // The prefix goes before whatever caption is set by now, so the caption must come first, and a
    // second call would add the prefix twice.
    SetCaption(TitlePrefix + Caption());
}

void TFormStart::FormClose(TCloseAction& Action)
{
    AskExitQuestion(this, Action);
}

// Index counts items from zero, without the header row. The cast is unchecked, so the grid may
// hold nothing but TLElem objects.
TLElem* TFormStart::ListItem(int Index) const
{
    return static_cast<TLElem*>(StGList->At(Index));
}

void TFormStart::DeleteExecute()
{
    if (StGList->Count() == 0) {
        return;
    }
    StGList->AtFree(StGList->SelInd());
    // Closes the gap the deleted item left, so that N equals the index again. With N of 0, 1, 2, 3
    // and index 1 deleted, the remaining 0, 2, 3 become 0, 1, 2 and show as 1, 2, 3. This must
    // precede the refresh, as column 0 is made from N.
    for (int i = 0; i < StGList->Count(); ++i) {
        ListItem(i)->N = i;
    }
    StGList->GridRefresh();
}

QString TFormStart::StGListAsStringXE(TStGCollect*, int ACol, int ARow)
{
    return ListCellText(*ListItem(ARow), ACol);
}

int TFormStart::StGListCompXE(TStGCollect*, TObject* Key1, TObject* Key2)
{
    return CompareListItems(Key1, Key2);
}

} // namespace vorsinta

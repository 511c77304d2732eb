/*
 * Shows the problems and templates of the data folder in two grids and turns the page's commands
 * into changes of files there. A finished edit arrives in an InGrid handler, which checks the
 * name, creates or renames the file and records the step if UseUndo has supplied stacks. Renames
 * and template commands then read the affected list again and select the item by name, so a
 * pointer to a list item does not outlive them. Rows added but not yet turned into files stand in
 * FItemsWithoutFile, which must let go of an item before the item is freed.
 */
#include "pages/ListProblem.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "model/TextRules.h"
#include "pages/EditedName.h"
#include "pages/PageWidgets.h"
#include "pages/UndoButtons.h"
#include "pages/UndoStacks.h"
#include "pages/UndoTexts.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/MessageBox.h"
#include "storage/ComUnit.h"
#include "storage/ProblemStore.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta {

namespace {

// Both grids take this width, so the two lists keep the same right edge.
constexpr int ListWidth = 463;

// The adjacent literals join into one string, which is a single key for translation: changing any
// of them, even by a space, leaves an existing translation unmatched. The split at the line feeds
// then gives the help panel one entry for each line.
QStringList HelpLines()
{
    // One literal a line, as the page shows the text.
    // clang-format off
    return QCoreApplication::translate("ListProblem", "В левой части окна Вы видите список " "\n"
                                                      "задач, то есть своих проблем, которые " "\n"
                                                      "Вы пытались решить при помощи " "\n"
                                                      "программы." "\n"
                                                      "Для того, чтобы начать решение новой " "\n"
                                                      "задачи необходимо нажать кнопку " "\n"
                                                      "\"Добавить\", внести название новой " "\n"
                                                      "задачи в список, а затем  нажать " "\n"
                                                      "кнопку  \"Продолжить\"." "\n"
                                                      "Для того, чтобы вернуться к старой " "\n"
                                                      "задаче необходимо выбрать ее из " "\n"
                                                      "списка и нажать кнопку \"Продолжить\"." "\n"
                                                      "Вы можете переименовать или удалить " "\n"
                                                      "старую задачу при помощи кнопок " "\n"
                                                      "\"Изменить\" и \"Удалить\"." "\n"
                                                      "Любую задачу можно сохранить, как" "\n"
                                                      "шаблон при помощи кнопки \"Сохранить" "\n"
                                                      "как шаблон\". Можно так  же " "\n"
                                                      "использовать готовые шаблоны для " "\n"
                                                      "решения задач при помощи кнопки " "\n"
                                                      "\"Добавить по  шаблону\"")
        .split(u'\n');
    // clang-format on
}

// The edited text as a problem's or template's name: only trimmed, so that a control character
// inside is refused as unsafe rather than turned into a blank.
std::string TrimmedName(const QString& text)
{
    return TrimmedText(text).toStdString();
}

// Names are held as UTF-8: fromStdString decodes what toStdString encoded in TrimmedName, so
// Cyrillic names pass through both unchanged.
QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// A problem's or template's name as a message names it: in double quotation marks.
QString QuotedName(const std::string& name)
{
    return ToQString(Quoted(name));
}

// Inserts a new list item into grid, which owns it from then on.
TLElem* InsertListItem(TStGCollect* grid, int N, const std::string& name)
{
    // The unique_ptr holds the item until the grid has taken it, so an item that is refused, or
    // whose insertion throws, is freed here. An unchanged Count is the sign of a refusal.
    auto item = std::make_unique<TLElem>(N, name);
    const int before = grid->Count();
    grid->Insert(item.get());
    if (grid->Count() == before) {
        return nullptr; // refused by the order (the list pages' order never refuses)
    }
    return item.release();
}

// Rebuilds grid's list from names; the grid keeps its current row where it was, moving it up
// only when the list has become shorter.
void FillList(TStGCollect* grid, const std::vector<std::string>& names)
{
    // The old items go here, so no TLElem pointer taken from this grid earlier may be used
    // afterwards. The new numbers follow the order of names: for "A" and "B" the count is 0 and
    // then 1 at the two insertions.
    grid->FreeAll();
    for (const std::string& name : names) {
        InsertListItem(grid, grid->Count(), name);
    }
    grid->GridRefresh();
}

// FillList with the names that list gives. A listing that fails leaves an empty list behind.
template <class Listing> void ReloadList(TStGCollect* grid, Listing list)
{
    std::vector<std::string> names;
    try {
        // The listing runs before the grid is touched. If it throws, the old rows are removed too,
        // so that none stands for a file that could not be listed, and the exception goes on to
        // the caller.
        names = list();
    } catch (...) {
        FillList(grid, {});
        throw;
    }
    FillList(grid, names);
}

// Makes the row of the item named name current, wherever the order of the folder put it, so
// that the item the user has just named or added stays the chosen one; nothing when no item
// has that name.
void SelectNamed(TStGCollect* grid, const std::string& name)
{
    // The cast relies on the grid holding nothing but TLElem, which is what InsertListItem puts
    // in. The comparison is exact, so the name must be passed just as the folder lists it.
    for (int i = 0; i < grid->Count(); ++i) {
        if (static_cast<const TLElem*>(grid->At(i))->Name == name) {
            grid->GoToInd(i);
            return;
        }
    }
}

// The default name of an added problem: its row number, or the next number that no problem
// has, so that the new row never stands for another problem's file.
std::string NewProblemName(int count)
{
    // With two rows the search starts at 3; if the problem "Задача номер 3" exists, 4 is tried,
    // and so on. The name is only found free, not reserved: the file is made when the edit ends,
    // so StGListInGrid has to check again.
    for (int number = count + 1;; ++number) {
        const std::string name = QCoreApplication::translate("ListProblem", "Задача номер "
                                                                            "%1")
                                     .arg(number)
                                     .toStdString();
        if (!ProblemExists(name)) {
            return name;
        }
    }
}

// The text spells out the rule by which IsSafeName refuses a name, so a change to that rule needs
// a change here and in the translations.
QString UnsafeNameText(const std::string& name)
{
    return QCoreApplication::translate(
               "ListProblem", "Название %1 недопустимо: в нём не может быть знаков / и \\ или "
                              "управляющих знаков, и оно не может быть \".\" или \"..\".")
        .arg(QuotedName(name));
}

// The separator is an ordinary action with an empty caption, so it can take its place in an
// addActions list among the other entries.
QAction* MakeSeparator(QObject* parent, const char* name)
{
    QAction* separator = MakeAction(parent, name, QString());
    separator->setSeparator(true);
    return separator;
}

} // namespace

// The body relies on TFormStart having built StGList, the panels, the list buttons and PMenuList.
// CreateTemplateControls must run before CreateTemplateMenuAndActions, which connects the new
// buttons, and before setTabOrder, which names two of them.
TFormListProblem::TFormListProblem(QWidget* parent) : TFormStart(parent)
{
    SetCaption(tr("список задач"));
    FillHelpPanel(HelpLines());
    ButInsert->setToolTip(tr("Добавить новую пустую задачу в список"));
    ButDelete->setToolTip(tr("Удалить задачу из списка"));
    ButEdit->setToolTip(tr("Изменить наименование задачи"));

    StGList->setAccessibleName(tr("Список задач"));
    StGList->setGeometry(0, 0, ListWidth, 240);
    StGList->SetColWidths(1, 400);
    StGList->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGListTestEdit(Sender, ACol, ARow);
    });
    // Ending an edit changes the data folder and can fail, so this handler runs inside Guarded;
    // the edit test above only looks at the column and is called directly.
    StGList->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
        Guarded([&] { StGListInGrid(Sender, ACol, ARow, St); });
    });

    CreateTemplateControls();
    CreateTemplateMenuAndActions();
    // The template buttons stand in the panel of the list's buttons and are reached with them,
    // before the buttons at the bottom.
    setTabOrder(ButDelete, ButEditlPrimer);
    setTabOrder(ButEditlPrimer, ButDelPimer);
}

TFormListProblem::~TFormListProblem() = default;

void TFormListProblem::CreateTemplateControls()
{
    GroupBox1 = new QGroupBox(tr("Шаблоны"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(1, 405, 103, 105);
    ButEditlPrimer = MakeButton(GroupBox1, "ButEditlPrimer", tr("Изменить"), TGlyph::SheetAndPencil,
                                QRect(12, 20, 85, 25));
    ButDelPimer = MakeButton(GroupBox1, "ButDelPimer", tr("Удалить"), TGlyph::OutOfList,
                             QRect(12, 60, 85, 25));
    // The captions are those of the problems' buttons; a screen reader must tell them apart.
    ButEditlPrimer->setAccessibleName(tr("Изменить шаблон"));
    ButEditlPrimer->setAccessibleDescription(tr("Изменить наименование шаблона"));
    ButDelPimer->setAccessibleName(tr("Удалить шаблон"));
    ButDelPimer->setAccessibleDescription(tr("Удалить шаблон из списка"));

    // The two buttons in the gap between the grids belong to the window, above Panel3.
    ButSavePrimer = MakeButton(this, "ButSavePrimer", tr("Сохранить как шаблон"), TGlyph::ArrowDown,
                               QRect(34, 251, 140, 25));
    ButSavePrimer->SetSpacing(0);
    ButLoadPrimer = MakeButton(this, "ButLoadPrimer", tr("Добавить по шаблону"), TGlyph::ArrowUp,
                               QRect(288, 251, 140, 25));
    ButLoadPrimer->SetSpacing(0);

    StGPrimer = new TStGCollect(Panel3);
    StGPrimer->setObjectName(QStringLiteral("StGPrimer"));
    StGPrimer->setAccessibleName(tr("Список шаблонов задач"));
    StGPrimer->setGeometry(0, 291, ListWidth, 220);
    StGPrimer->SetColCount(2);
    StGPrimer->SetFixedCols(1);
    StGPrimer->SetFixedRows(1);
    StGPrimer->SetColWidths(0, 25);
    StGPrimer->SetColWidths(1, 400);
    StGPrimer->SetDefaultRowHeight(15);
    StGPrimer->SetScrollBars(ssVertical);
    StGPrimer->SetLocalDecimalSeparator(false);
    // The grid holds plain objects and learns their order and their cell texts from these
    // callbacks, so they are set before the first refresh and before FormShow inserts any
    // template.
    StGPrimer->SetCompXE([this](TStGCollect* Sender, TObject* Key1, TObject* Key2) {
        return StGPrimerCompXE(Sender, Key1, Key2);
    });
    StGPrimer->SetAsStringXE([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGPrimerAsStringXE(Sender, ACol, ARow);
    });
    StGPrimer->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGPrimerTestEdit(Sender, ACol, ARow);
    });
    StGPrimer->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
        Guarded([&] { StGPrimerInGrid(Sender, ACol, ARow, St); });
    });
    StGPrimer->GridRefresh();
}

void TFormListProblem::CreateTemplateMenuAndActions()
{
    SaveAsPrimer = MakeAction(this, "SaveAsPrimer", tr("Сохранить как шаблон"));
    LoadPrimer = MakeAction(this, "LoadPrimer", tr("Добавить по шаблону"));
    DelPrimer = MakeAction(this, "DelPrimer", tr("Удалить"));
    // Saving, loading and deleting each have one action that carries the handler; buttons and menu
    // entries only trigger that action, so a change to the command is made in one place. Renaming
    // has no such action: its button and its menu entry both call ButEditlPrimerClick.
    ConnectGuarded(SaveAsPrimer, &QAction::triggered, this,
                   [this](bool) { SaveAsPrimerExecute(); });
    ConnectGuarded(LoadPrimer, &QAction::triggered, this, [this](bool) { LoadPrimerExecute(); });
    ConnectGuarded(DelPrimer, &QAction::triggered, this, [this](bool) { DelPrimerExecute(); });
    connect(ButSavePrimer, &QPushButton::clicked, SaveAsPrimer, &QAction::trigger);
    connect(ButLoadPrimer, &QPushButton::clicked, LoadPrimer, &QAction::trigger);
    connect(ButDelPimer, &QPushButton::clicked, DelPrimer, &QAction::trigger);
    ConnectGuarded(ButEditlPrimer, &QPushButton::clicked, this,
                   [this](bool) { ButEditlPrimerClick(); });

    N1 = MakeSeparator(PMenuList, "N1");
    N2 = MakeAction(PMenuList, "N2", tr("Сохранить как шаблон"));
    PMenuList->addActions({N1, N2});
    connect(N2, &QAction::triggered, SaveAsPrimer, &QAction::trigger);

    PMenuPrimer = new QMenu(this);
    PMenuPrimer->setObjectName(QStringLiteral("PMenuPrimer"));
    MenuEditPrimer = MakeAction(PMenuPrimer, "MenuEditPrimer", tr("Изменить"));
    MenuEditPrimer->setShortcut(QKeySequence(Qt::Key_F2));
    MenuLoadPrimer = MakeAction(PMenuPrimer, "MenuLoadPrimer", tr("Добавить по шаблону"));
    N6 = MakeSeparator(PMenuPrimer, "N6");
    MenuDelPrimer = MakeAction(PMenuPrimer, "MenuDelPrimer", tr("Удалить"));
    PMenuPrimer->addActions({MenuEditPrimer, MenuLoadPrimer, N6, MenuDelPrimer});
    ConnectGuarded(MenuEditPrimer, &QAction::triggered, this,
                   [this](bool) { ButEditlPrimerClick(); });
    connect(MenuLoadPrimer, &QAction::triggered, LoadPrimer, &QAction::trigger);
    connect(MenuDelPrimer, &QAction::triggered, DelPrimer, &QAction::trigger);
    StGPrimer->SetPopupMenu(PMenuPrimer);
}

// Index is passed on unchecked. The template commands make sure that the list is not empty before
// they pass SelInd, and StGPrimerInGrid compares its row with the count.
TLElem* TFormListProblem::TemplateItem(int Index) const
{
    return static_cast<TLElem*>(StGPrimer->At(Index));
}

// The lookup goes by address, not by name, so two rows with equal names are told apart. The
// pointer is only compared and never followed.
bool TFormListProblem::IsWithoutFile(const TLElem* item) const
{
    return FItemsWithoutFile.count(item) != 0;
}

void TFormListProblem::Refuse(const QString& text)
{
    MessageDlg(this, text, tr("Ошибка"), TMsgIcon::None, TMsgButtons::Ok);
}

bool TFormListProblem::Ask(const QString& text)
{
    return MessageDlg(this, text, tr("Вопрос"), TMsgIcon::Question, TMsgButtons::YesNo,
                      TMsgAnswer::No) == TMsgAnswer::Yes;
}

// ---- Undo --------------------------------------------------------------------------------

// The buttons stand under ButDelete, above the templates' group box.
void TFormListProblem::UseUndo(TUndoStacks& stacks)
{
    // The page keeps the address of stacks, so stacks must last as long as the page handles
    // commands. Call this once: a second call would make a second set of buttons and a second
    // connection to Restored. The history followed is that of the store, not of a single problem,
    // so it need not be chosen again when the page is shown.
    FUndoStacks = &stacks;
    UndoButtons = new TUndoButtons(stacks, this, TUndoButtons::TLayout::Column, Panel1);
    UndoButtons->setGeometry(12, 160, 85, 56);
    UndoButtons->Follow(stacks.StoreHistory());
    connect(&stacks, &TUndoStacks::Restored, this,
            [this](const TRestoredChange& change) { ShowRestored(change); });
}

// The caller has already changed the file; before is what the file held ahead of that, and is
// empty for a newly created problem. Without stacks the change stands and is not recorded.
void TFormListProblem::RecordChange(const std::filesystem::path& file, const TFileBytes& before,
                                    const QString& description)
{
    if (FUndoStacks != nullptr) {
        FUndoStacks->RecordStoreChange(file, before, {description, {}});
    }
}

// Called after the file has been renamed. Callers leave out a rename to the same name, which would
// otherwise become a step that changes nothing.
void TFormListProblem::RecordRename(const std::filesystem::path& from,
                                    const std::filesystem::path& to, const QString& description)
{
    if (FUndoStacks != nullptr) {
        FUndoStacks->RecordStoreRename(from, to, {description, {}});
    }
}

// With stacks the file goes to the trash as a step with its own description; without them it is
// deleted outright. The grids are not touched, so the caller brings its list up to date:
// DeleteExecute removes the row, DelPrimerExecute reads the list again.
void TFormListProblem::DeleteFile(bool isTemplate, const std::string& name)
{
    if (FUndoStacks == nullptr) {
        isTemplate ? DeleteTemplateFile(name) : DeleteProblemFile(name);
        return;
    }
    FUndoStacks->DeleteToTrash(
        isTemplate ? TemplateFilePath(name) : ProblemFilePath(name),
        {DeletedDescription(isTemplate ? TStoreFile::Template : TStoreFile::Problem,
                            ToQString(name)),
         {}});
}

// Both lists are read again, and the file that came back is the chosen one of its list.
void TFormListProblem::ShowRestored(const TRestoredChange& change)
{
    // A non-empty Problem marks a change inside a problem document, which the name list pages
    // show. This page answers only for changes to the files of the folder.
    if (!isVisible() || !change.Problem.empty()) {
        return;
    }
    FormShow();
    // The stem drops the last extension only: "Flat.v2.vrz" gives "Flat.v2", the name as listed.
    // If the step took the file away, no item matches and the selection stays where the reload
    // left it.
    SelectNamed(change.File.extension() == ".vrt" ? StGPrimer : StGList,
                change.File.stem().string());
}

// ---- Showing and loading ------------------------------------------------------------------

// Both lists come from one reading of the data folder.
void TFormListProblem::FormShow()
{
    // The set is emptied first because the reload frees the items it points to. Should the listing
    // throw, StGList is left empty and the set already agrees with it.
    FItemsWithoutFile.clear();
    TStoreNames names;
    ReloadList(StGList, [&names] {
        names = ListStoreNames();
        return names.Problems;
    });
    StGList->SetCells(1, 0, tr("     Задачи"));
    FillList(StGPrimer, names.Templates);
    StGPrimer->SetCells(1, 0, tr(" Шаблоны задач"));
}

void TFormListProblem::LoadProblems()
{
    // The folder does not list rows that have no file yet, so this reload drops them, and their
    // pointers must leave the set as well.
    FItemsWithoutFile.clear();
    ReloadList(StGList, ListProblemNames);
}

void TFormListProblem::LoadTemplates()
{
    ReloadList(StGPrimer, ListTemplateNames);
}

// ---- Problems -----------------------------------------------------------------------------

void TFormListProblem::ButInsertClick()
{
    // Only a row is added here; StGListInGrid makes the file once the edit ends. BeginEdit is
    // given a text but no row, so GoToEnd has to make the new row current before it.
    TLElem* item = AddProblemRow();
    if (item == nullptr) {
        return;
    }
    StGList->GridRefresh();
    StGList->GoToEnd();
    StGList->BeginEdit(ToQString(item->Name));
}

TLElem* TFormListProblem::AddProblemRow()
{
    // One count serves twice: with two rows the new item gets number 2, and the search for its
    // name starts at 3.
    const int count = StGList->Count();
    TLElem* item = InsertListItem(StGList, count, NewProblemName(count));
    if (item != nullptr) {
        FItemsWithoutFile.insert(item);
    }
    return item;
}

void TFormListProblem::ButEditClick()
{
    if (StGList->Count() == 0) {
        return;
    }
    StGList->BeginEdit(ToQString(ListItem(StGList->SelInd())->Name));
}

// The name column can be edited even on the blank row of an empty list, unlike in the templates
// grid, because StGListInGrid can turn that row into a first problem.
bool TFormListProblem::StGListTestEdit(TStGCollect*, int ACol, int)
{
    return ACol == 1;
}

void TFormListProblem::StGListInGrid(QLineEdit*, int, int ARow, const QString& St)
{
    // A name typed on the blank row of an empty list is taken as if the user had added a row
    // and named it so.
    if (StGList->Count() == 0 && AddProblemRow() == nullptr) {
        return;
    }
    // ARow is compared after the possible insertion: on an empty list the count is now 1, so row 0
    // passes.
    if (ARow >= StGList->Count()) {
        return;
    }
    TLElem* item = ListItem(ARow);
    const std::string newName = TrimmedName(St);
    // The check comes before the name is used to look for, create or rename a file, because the
    // name becomes part of a path.
    if (!IsSafeName(newName)) {
        Refuse(UnsafeNameText(newName));
        return;
    }
    // A row leads to a rename only if its file is really there. A row added on the page, or one
    // whose file has since vanished from the folder, goes on to the creation below.
    if (!IsWithoutFile(item) && ProblemExists(item->Name)) {
        if (RenameProblemFile(item->Name, newName)) {
            // The step is recorded before LoadProblems, which frees item and with it the old name.
            // Ending the edit with the name unchanged records nothing.
            if (newName != item->Name) {
                RecordRename(ProblemFilePath(item->Name), ProblemFilePath(newName),
                             RenamedDescription(TStoreFile::Problem, ToQString(item->Name),
                                                ToQString(newName)));
            }
            LoadProblems();
            SelectNamed(StGList, newName);
        } else if (!ProblemExists(newName)) {
            Refuse(tr("Не удалось переименовать задачу %1.").arg(QuotedName(item->Name)));
        }
        return; // a name that another problem has changes nothing
    }
    // A new row given the name of an existing problem keeps its default name and stays without a
    // file, so the other problem's file is not overwritten.
    if (ProblemExists(newName)) {
        return;
    }
    if (!CreateProblemFile(newName)) {
        Refuse(tr("Не удалось создать файл задачи %1.").arg(QuotedName(newName)));
        return;
    }
    // The empty bytes say that there was no file before. The list is not read again on this path,
    // so item is still valid and takes its name in place; it leaves the set only now that its file
    // exists.
    RecordChange(ProblemFilePath(newName), {}, ProblemAddedDescription(ToQString(newName)));
    item->Name = newName;
    FItemsWithoutFile.erase(item);
}

void TFormListProblem::DeleteExecute()
{
    if (StGList->Count() == 0) {
        return;
    }
    if (!Ask(tr("Удалить задачу ?"))) {
        return;
    }
    TLElem* item = ListItem(StGList->SelInd());
    // A row without a file has nothing to delete in the folder. Where there is a file, it goes
    // before the row does, so if the deletion throws, the row remains.
    if (!IsWithoutFile(item)) {
        DeleteFile(false, item->Name);
    }
    // The pointer must leave the set before the base class removes the row: a later item could be
    // allocated at the same address and be mistaken for a row without a file.
    FItemsWithoutFile.erase(item);
    TFormStart::DeleteExecute();
}

void TFormListProblem::SaveAsPrimerExecute()
{
    if (StGList->Count() == 0) {
        return;
    }
    const std::string problem = ListItem(StGList->SelInd())->Name;
    const std::string primer = TemplateNameForProblem(problem);
    // The question is put only when a template of that name exists; answering No leaves it as it
    // is.
    if (TemplateExists(primer) &&
        !Ask(tr("Шаблон %1 уже есть. Заменить его?").arg(QuotedName(primer)))) {
        return;
    }
    // The old bytes must be read before the save, which replaces them; afterwards the undo step
    // could no longer be given the former template.
    const TFileBytes before = ReadFileBytes(TemplateFilePath(primer));
    SaveProblemAsTemplate(problem);
    RecordChange(TemplateFilePath(primer), before,
                 SavedAsTemplateDescription(ToQString(problem), ToQString(primer)));
    LoadTemplates();
    SelectNamed(StGPrimer, primer);
}

void TFormListProblem::LoadPrimerExecute()
{
    if (StGPrimer->Count() == 0) {
        return;
    }
    const std::string primer = TemplateItem(StGPrimer->SelInd())->Name;
    const std::string problem = ProblemNameForTemplate(primer);
    if (ProblemExists(problem) &&
        !Ask(tr("Задача %1 уже есть. Заменить её задачей из шаблона?").arg(QuotedName(problem)))) {
        return;
    }
    // As in SaveAsPrimerExecute, the former contents are read before they are replaced. Only the
    // list of problems is reloaded, since the template itself does not change.
    const TFileBytes before = ReadFileBytes(ProblemFilePath(problem));
    CreateProblemFromTemplate(primer);
    RecordChange(ProblemFilePath(problem), before,
                 ProblemFromTemplateDescription(ToQString(problem), ToQString(primer)));
    LoadProblems();
    SelectNamed(StGList, problem);
}

void TFormListProblem::PrevExecute()
{
    // Nothing is saved on leaving: finished edits have already reached the folder, and a row still
    // without a file is dropped by the next FormShow.
    MovePage(*this, Links.Prev);
}

void TFormListProblem::NextExecute()
{
    if (StGList->Count() == 0) {
        Refuse(tr("Список задач не может быть пустым."));
        return;
    }
    // OpenCurrentProblem takes no argument and works from CurrentProblemPath, so the path is set
    // first. If opening throws, the page is not left.
    CurrentProblemPath = ProblemFilePath(ListItem(StGList->SelInd())->Name);
    OpenCurrentProblem();
    MovePage(*this, Links.Next);
}

// ---- Templates ----------------------------------------------------------------------------

void TFormListProblem::ButEditlPrimerClick()
{
    if (StGPrimer->Count() == 0) {
        return;
    }
    StGPrimer->BeginEdit(ToQString(TemplateItem(StGPrimer->SelInd())->Name));
}

void TFormListProblem::DelPrimerExecute()
{
    if (StGPrimer->Count() == 0) {
        return;
    }
    if (!Ask(tr("Удалить шаблон задачи ?"))) {
        return;
    }
    // The name is taken from the item before LoadTemplates frees it. Reading the list again also
    // removes the row, so no separate removal is needed.
    DeleteFile(true, TemplateItem(StGPrimer->SelInd())->Name);
    LoadTemplates();
}

// A template is made only from a problem: the blank row of an empty list is not edited, so
// that nothing typed there is lost without a word.
bool TFormListProblem::StGPrimerTestEdit(TStGCollect*, int ACol, int)
{
    return ACol == 1 && StGPrimer->Count() > 0;
}

void TFormListProblem::StGPrimerInGrid(QLineEdit*, int, int ARow, const QString& St)
{
    if (ARow >= StGPrimer->Count()) {
        return;
    }
    const std::string oldName = TemplateItem(ARow)->Name;
    const std::string newName = TrimmedName(St);
    if (!IsSafeName(newName)) {
        Refuse(UnsafeNameText(newName));
        return;
    }
    // Success with an unchanged name records no step but still reloads the list. On failure a
    // message appears only if no template has the new name; a name already taken leaves everything
    // as it was, without a message.
    if (RenameTemplateFile(oldName, newName)) {
        if (newName != oldName) {
            RecordRename(
                TemplateFilePath(oldName), TemplateFilePath(newName),
                RenamedDescription(TStoreFile::Template, ToQString(oldName), ToQString(newName)));
        }
        LoadTemplates();
        SelectNamed(StGPrimer, newName);
    } else if (!TemplateExists(newName)) {
        Refuse(tr("Не удалось переименовать шаблон %1.").arg(QuotedName(oldName)));
    }
}

// ARow counts list positions from 0, not rows of the grid: position 0 is the first template, while
// SetCells(1, 0, ...) writes to the header.
QString TFormListProblem::StGPrimerAsStringXE(TStGCollect*, int ACol, int ARow)
{
    return ListCellText(*TemplateItem(ARow), ACol);
}

int TFormListProblem::StGPrimerCompXE(TStGCollect*, TObject* Key1, TObject* Key2)
{
    return CompareListItems(Key1, Key2);
}

} // namespace vorsinta

#include "pages/Sol2010.h"

#include "grid/StGColl.h"
#include "model/AnnouncementText.h"
#include "model/RankEntry.h"
#include "model/Scoring.h"
#include "model/TSolElem.h"
#include "pages/AnalysisTabs.h"
#include "pages/PageNavigation.h"
#include "pages/PageUndo.h"
#include "pages/PageWidgets.h"
#include "pages/RobustnessWorker.h"
#include "pages/ScenarioPanel.h"
#include "pages/UndoButtons.h"
#include "pages/UndoTexts.h"
#include "platform/Announcer.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Locale.h"
#include "platform/ShortString.h"
#include "reportview/ProblemReport.h"
#include "reportview/ReportCommands.h"
#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"
#include "storage/RanksFile.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace vorsinta {

namespace {

QStringList HelpLines()
{
    // One literal a line, as the page shows the text.
    // clang-format off
    return QCoreApplication::translate(
               "Sol2010",
               "В верхней части окна расположена матрица сравнения." "\n"
               "В зеленые ячейки матрицы Вы должны внести оценку критериев сравнения по важности." "\n"
               "Самому ВАЖНОМУ критерию соответствует оценка 1, а самому МАЛОВАЖНОМУ оценка 10." "\n"
               "В синии ячейки матрицы Вы должны внести оценку альтернатив по соответствующему " "\n"
               "критерию. Самомой ЛУЧШЕЙ альтернативе соответствует оценка 1, а " "\n"
               "самой ХУДШЕЙ оценка 10." "\n"
               "Результат Вашего выбора отображается в правом нижнем углу окна.")
        .split(u'\n');
    // clang-format on
}

constexpr int ClientWidth = 784;
constexpr int ClientHeight = 562;
constexpr int MoveHeight = 50;
constexpr int InfoPanelHeight = 218;
constexpr int HelpWidth = 487;
constexpr int NameColumnWidth = 150;
constexpr int RowHeight = 20;
constexpr int MoveButtonTop = 8;
constexpr int MoveButtonHeight = 25;
constexpr QRect AnalysisButtonGeometry(160, MoveButtonTop, 90, MoveButtonHeight);
constexpr int VerdictLeft = 370; // after the button "Отчёт…" beside "Анализ"
constexpr int FirstAlternativeColumn = 2;
constexpr int LastAlternativeColumn = 10;
constexpr int ReportButtonLeft = 258;

// Ranks are shown behind four blanks, as the user finds them again after F2.
QString RankText(int32_t rank)
{
    return QStringLiteral("    ") + QString::number(rank);
}

QPlainTextEdit* ReadOnlyMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setUndoRedoEnabled(false);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

TBitBtn* MoveButton(QWidget* parent, const QString& caption, const QString& hint, TGlyph glyph,
                    int left)
{
    auto* button = new TBitBtn(caption, glyph, parent);
    button->setToolTip(hint);
    button->setGeometry(left, MoveButtonTop, 100, MoveButtonHeight);
    return button;
}

} // namespace

TFormSol2010::TFormSol2010(QWidget* parent) : TForm(parent)
{
    SetCaption(QStringLiteral("***"));
    setFont(PageFont(11));
    SetResizableClientSize(ClientWidth, ClientHeight);
    CreateControls();
    SetUpGrid();
}

TFormSol2010::~TFormSol2010() = default;

void TFormSol2010::CreateControls()
{
    StGSol = new TStGCollect(this);
    StGSol->setAccessibleName(tr("Матрица сравнения"));

    Panel1 = MakePanel(this);
    Panel1->setFixedHeight(InfoPanelHeight);
    Memo1 = ReadOnlyMemo(Panel1);
    Memo1->setFixedWidth(HelpWidth);
    Memo1->setAccessibleName(tr("Справка"));
    ShowLinesInMemo(Memo1, HelpLines());
    MemoInfo = ReadOnlyMemo(Panel1);
    MemoInfo->setAccessibleName(tr("Результат выбора"));
    MemoInfo->setFont(PageFont(13));
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* infoLayout = new QHBoxLayout(Panel1);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->setSpacing(0);
    infoLayout->addWidget(Memo1);
    infoLayout->addWidget(MemoInfo, 1);
    FInfoLayout = infoLayout;

    // The buttons keep their places at the left of the panel when the window is resized.
    PMove = MakePanel(this);
    PMove->setFixedHeight(MoveHeight);
    ButPrev = MoveButton(PMove, tr("Вернуться"), tr("Вернуться к предыдущему шагу"),
                         TGlyph::ArrowLeft, 48);
    ButNext = MoveButton(PMove, tr("Продолжить"), tr("Перейти к следующему шагу"),
                         TGlyph::ArrowRight, 648);
    ButNext->SetLayout(TGlyphLayout::Right);
    ButNext->setVisible(false); // the matrix is the last step of the wizard
    ConnectGuarded(ButPrev, &TBitBtn::clicked, this, [this](bool) { ButPrevClick(); });
    CreateAnalysisControls();
    CreateReportButton();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StGSol, 1);
    layout->addWidget(Panel1);
    layout->addWidget(PMove);

    setTabOrder(StGSol, ButPrev);
    setTabOrder(ButPrev, ButAnalysis);
    setTabOrder(ButAnalysis, ButReport);
}

void TFormSol2010::CreateReportButton()
{
    ButReport = MoveButton(PMove, tr("Отчёт…"), tr("Сохранить или напечатать отчёт о выборе"),
                           TGlyph::SheetAndChart, ReportButtonLeft);
    auto* menu = new QMenu(ButReport);
    SaveReport = menu->addAction(tr("Сохранить…"));
    PrintReport = menu->addAction(tr("Печать…"));
    ButReport->setMenu(menu);
    ConnectGuarded(SaveReport, &QAction::triggered, this, [this](bool) { SaveReportExecute(); });
    ConnectGuarded(PrintReport, &QAction::triggered, this, [this](bool) { PrintReportExecute(); });
}

// The button and the verdict stand between ButPrev and the invisible ButNext; the tabs wait,
// hidden, beside Memo1 for the button.
void TFormSol2010::CreateAnalysisControls()
{
    ButAnalysis = new QPushButton(tr("Анализ"), PMove);
    ButAnalysis->setObjectName(QStringLiteral("ButAnalysis"));
    ButAnalysis->setToolTip(tr("Показать диаграмму и разбор результата вместо справки"));
    ButAnalysis->setCheckable(true);
    ButAnalysis->setGeometry(AnalysisButtonGeometry);
    ConnectGuarded(ButAnalysis, &QPushButton::toggled, this,
                   [this](bool shown) { ButAnalysisToggled(shown); });

    LabelVerdict = new QLabel(PMove);
    LabelVerdict->setObjectName(QStringLiteral("LabelVerdict"));
    LabelVerdict->setGeometry(VerdictLeft, 0, ClientWidth - VerdictLeft - 8, MoveHeight);
    LabelVerdict->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    TabsAnalysis = new TAnalysisTabs(Panel1);
    TabsAnalysis->setObjectName(QStringLiteral("TabsAnalysis"));
    TabsAnalysis->setAccessibleName(tr("Анализ результата"));
    TabsAnalysis->setVisible(false);
    FInfoLayout->insertWidget(1, TabsAnalysis, 1);
    connect(TabsAnalysis->tabBar(), &QTabBar::tabBarClicked, this, [this] { GiveFocusToGrid(); });
    TabsAnalysis->Scenarios->SetHost({[this] { return RankMatrixOf(Rows(), LocalACount); },
                                      [this] {
                                          EndOpenEdits(*this);
                                          SaveRanks();
                                      },
                                      [this] { ShowStoredRanks(); }});

    Announcer = new TAnnouncer(PMove);
    RobustnessWorker = new TRobustnessWorker(this);
    connect(RobustnessWorker, &TRobustnessWorker::Ready, this,
            [this](const TRobustness& robustness) { RobustnessReady(robustness); });
}

void TFormSol2010::SetUpGrid()
{
    StGSol->SetFixedRows(1);
    StGSol->SetFixedCols(1);
    StGSol->SetDefaultRowHeight(RowHeight);
    StGSol->SetFixedColor(clYellow);
    StGSol->SetGridLineWidth(1);
    StGSol->SetOptions(goColSizing);
    StGSol->SetAsStringXE(
        [this](TStGCollect*, int ACol, int ARow) { return StGSolAsStringXE(ACol, ARow); });
    StGSol->SetAsColorBkXE(
        [this](TStGCollect*, int ACol, int ARow) { return StGSolAsColorBkXE(ACol, ARow); });
    StGSol->SetTestEdit(
        [this](TStGCollect*, int ACol, int ARow) { return StGSolTestEdit(ACol, ARow); });
    StGSol->SetInGrid([this](QLineEdit*, int ACol, int ARow, const QString& St) {
        StGSolInGrid(ACol, ARow, St);
    });
    // The sweep follows the current cell, whether keys or the mouse move it.
    connect(StGSol->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ShowCurrentCellSweep(); });
}

void TFormSol2010::FormShow()
{
    SetCaption(tr("Ворсинта Трамель 2020   |  матрица сравнения"));
    // Ranks are typed into the grid: it has the keyboard focus at every show, not the button
    // that left the page last time, on the cell that was current then (the first rank cell at
    // the first show).
    StGSol->setFocus(Qt::OtherFocusReason);
    // A file changed by other means may hold any count; the matrix is built for what fits.
    const TProblemReading problem(CurrentProblemDocument());
    LocalACount = ShownCount(problem.Count(TNameList::Alternatives));
    LocalQCount = ShownCount(problem.Count(TNameList::Criteria));
    SetColumnWidths();
    StGSol->SetRowCount(LocalQCount + 1);
    StGSol->SetColCount(LocalACount + 2);
    BuildRows(problem);
    LoadRanks(problem);
    StGSol->GridRefresh();
    FillHeader(problem);
    ReadNames(problem);
    ShowResult();
    FToldResult.clear();
    TabsAnalysis->Scenarios->Invalidate();
    RefreshAnalysis();
    if (FUndoStacks != nullptr) {
        FUndoStacks->SetRanksInMemory(FRanks.get());
        UndoButtons->Follow(FUndoStacks->HistoryOf(CurrentProblemDocument().FileName()));
    }
}

// After the scenarios changed: the current one's ranks, as the file holds them.
void TFormSol2010::ShowStoredRanks()
{
    LoadRanks(TProblemReading(CurrentProblemDocument()));
    StGSol->GridRefresh();
    ShowResult();
    RefreshAnalysis();
}

// The only free room of the bottom panel is the gap left of ButPrev: the buttons as icons,
// side by side.
void TFormSol2010::UseUndo(TUndoStacks& stacks)
{
    FUndoStacks = &stacks;
    FRanks = std::make_unique<TRowRanks>(*StGSol);
    UndoButtons = new TUndoButtons(stacks, this, TUndoButtons::TLayout::Icons, PMove);
    UndoButtons->setGeometry(2, MoveButtonTop, 44, MoveButtonHeight);
    connect(&stacks, &TUndoStacks::Restored, this,
            [this](const TRestoredChange& change) { ShowRestored(change); });
    TabsAnalysis->Scenarios->SetUndoStacks(&stacks);
}

void TFormSol2010::RecordRank(int ACol, int ARow, int32_t before)
{
    const auto* row = static_cast<const TSolElem*>(StGSol->At(ARow));
    TRankCell cell{.Row = static_cast<std::size_t>(ARow), .Alternative = {}};
    int32_t after = row->IndexQ;
    QString description = ImportanceDescription(QString::fromStdString(row->Name), before, after);
    if (ACol != 1) {
        const auto alternative = static_cast<std::size_t>(ACol - FirstAlternativeColumn);
        cell.Alternative = alternative;
        after = row->IndexA[alternative];
        description =
            RankDescription(QString::fromStdString(FAnalysisNames.Alternatives.at(alternative)),
                            QString::fromStdString(row->Name), before, after);
    }
    FUndoStacks->RecordRank(CurrentProblemDocument().FileName(), {cell, before, after},
                            {description, TChangedPlace::OfRank(cell)});
}

// A rank set back in the rows needs the results only; a step of the file, the whole page read
// again. The cell that changed becomes the current one.
void TFormSol2010::ShowRestored(const TRestoredChange& change)
{
    if (!isVisible() || change.Problem != CurrentProblemDocument().FileName()) {
        return;
    }
    if (change.InMemory) {
        StGSol->GridRefresh();
        ShowResult();
        RefreshAnalysis();
    } else {
        FormShow();
    }
    const TRankCell& cell = change.Place.Cell;
    if (change.Place.Kind == TChangedPlace::TKind::Rank && cell.Row < Rows().size() &&
        (!cell.Alternative || *cell.Alternative < static_cast<std::size_t>(LocalACount))) {
        StGSol->SetRow(static_cast<int>(cell.Row) + StGSol->FixedRows());
        StGSol->SetCol(
            cell.Alternative ? static_cast<int>(*cell.Alternative) + FirstAlternativeColumn : 1);
    }
}

// The default width goes to every column first, so widths the user dragged are dropped.
void TFormSol2010::SetColumnWidths()
{
    int width = 100;
    if (LocalACount > 5) {
        width = 80;
    }
    if (LocalACount > 6) {
        width = 70;
    }
    if (LocalACount > 7) {
        width = 60;
    }
    StGSol->SetDefaultColWidth(width);
    StGSol->SetColWidths(0, NameColumnWidth);
    StGSol->SetColWidths(1, LocalACount == MaxCount ? 80 : 100);
}

void TFormSol2010::BuildRows(const TProblemReading& problem)
{
    StGSol->FreeAll();
    for (int32_t i = 0; i < LocalQCount; ++i) {
        StGSol->Insert(new TSolElem(problem.Name(TNameList::Criteria, i)));
    }
}

void TFormSol2010::FillHeader(const TProblemReading& problem)
{
    for (int c = FirstAlternativeColumn; c < StGSol->ColCount(); ++c) {
        StGSol->SetCells(c, 0,
                         QString::fromStdString(problem.Name(TNameList::Alternatives, c - 2)));
    }
    StGSol->SetCells(0, 0, tr("Список критериев"));
    StGSol->SetCells(1, 0, tr("Важность критериев"));
}

QString TFormSol2010::StGSolAsStringXE(int ACol, int ARow) const
{
    const auto* row = static_cast<const TSolElem*>(StGSol->At(ARow));
    if (ACol == 0) {
        return ToShortString(QString::fromStdString(row->Name));
    }
    if (ACol == 1) {
        return RankText(row->IndexQ);
    }
    if (ACol >= FirstAlternativeColumn && ACol <= LastAlternativeColumn) {
        return RankText(row->IndexA[static_cast<std::size_t>(ACol - FirstAlternativeColumn)]);
    }
    return QString();
}

TColor TFormSol2010::StGSolAsColorBkXE(int ACol, int /*ARow*/) const
{
    if (ACol == 1) {
        return clLime;
    }
    if (ACol >= FirstAlternativeColumn && ACol <= LastAlternativeColumn) {
        return clAqua;
    }
    return clWindow;
}

bool TFormSol2010::StGSolTestEdit(int /*ACol*/, int /*ARow*/) const
{
    return true;
}

// A refused entry keeps the old rank; the result is rebuilt all the same.
void TFormSol2010::StGSolInGrid(int ACol, int ARow, const QString& St)
{
    auto* row = static_cast<TSolElem*>(StGSol->At(ARow));
    const std::string text = St.toStdString();
    int32_t* rank = nullptr;
    if (ACol == 1) {
        rank = &row->IndexQ;
    } else if (ACol >= FirstAlternativeColumn && ACol <= LastAlternativeColumn) {
        rank = &row->IndexA[static_cast<std::size_t>(ACol - FirstAlternativeColumn)];
    }
    if (rank != nullptr) {
        const int32_t before = *rank;
        ApplyRankEntry(text, *rank);
        if (FUndoStacks != nullptr && *rank != before) {
            RecordRank(ACol, ARow, before);
        }
    }
    ShowResult();
    RefreshAnalysis();
}

// A failed write stops here: the page stays, with the ranks still in its rows.
void TFormSol2010::ButPrevClick()
{
    EndOpenEdits(*this);
    SaveRanks();
    RobustnessWorker->Cancel();
    MovePage(*this, Links.Prev);
}

// The report shows the ranks as they are now, saved or not, with the robustness the page has
// computed for them (computed for the report only when the page's is not there yet); the
// problem file is not touched.
void TFormSol2010::SaveReportExecute()
{
    EndOpenEdits(*this);
    SaveReportAsked(this, CurrentProblemReport(Rows(), AlternativeNames(), FRobustness));
}

void TFormSol2010::PrintReportExecute()
{
    EndOpenEdits(*this);
    PrintReportAsked(this, CurrentProblemReport(Rows(), AlternativeNames(), FRobustness));
}

// A rank typed without Enter is taken before the save and the question.
void TFormSol2010::FormClose(TCloseAction& Action)
{
    EndOpenEdits(*this);
    SaveRanks();
    AskExitQuestion(this, Action);
}

std::vector<TSolElem*> TFormSol2010::Rows() const
{
    std::vector<TSolElem*> rows;
    rows.reserve(static_cast<std::size_t>(StGSol->Count()));
    for (int i = 0; i < StGSol->Count(); ++i) {
        rows.push_back(static_cast<TSolElem*>(StGSol->At(i)));
    }
    return rows;
}

void TFormSol2010::LoadRanks(const TProblemReading& problem)
{
    vorsinta::LoadRanks(Rows(), LocalACount, problem);
}

// A save that is not allowed shows the ranks the file holds again, so that the page can be left
// after the message: a problem the user may not write is looked at, not changed. A failure of
// the disk keeps the ranks typed, for the next try.
void TFormSol2010::SaveRanks()
{
    try {
        SaveRanksAsStep(FUndoStacks, CurrentProblemDocument().FileName(), [this] {
            vorsinta::SaveRanks(Rows(), LocalACount, CurrentProblemDocument());
        });
    } catch (const EIniWriteError& error) {
        if (error.NotAllowed()) {
            const TProblemReading problem(CurrentProblemDocument());
            LoadRanks(problem);
            StGSol->GridRefresh();
            ShowResult();
        }
        throw;
    }
}

// The names are those read at the show: an edit reads nothing.
void TFormSol2010::ShowResult()
{
    QStringList text;
    for (const std::string& line :
         ResultLines(Rows(), FAnalysisNames.Alternatives, FAnalysisNames.DecimalSeparator)) {
        text << QString::fromStdString(line);
    }
    ReplaceMemoLines(MemoInfo, text);
}

// The help text and the tabs take turns in the same place; the result memo keeps the width it
// has beside the help text at the window's first size, and the tabs take what the window
// gains.
void TFormSol2010::ButAnalysisToggled(bool shown)
{
    if (shown) {
        MemoInfo->setFixedWidth(ClientWidth - 2 * Panel1->frameWidth() - HelpWidth);
        ShowAnalysis();
    } else {
        MemoInfo->setMinimumWidth(0);
        MemoInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    Memo1->setVisible(!shown);
    TabsAnalysis->setVisible(shown);
    FitPanelHeight();
    GiveFocusToGrid();
}

void TFormSol2010::FitPanelHeight()
{
    const int gained = std::max(0, height() - ClientHeight);
    Panel1->setFixedHeight(InfoPanelHeight + (ButAnalysis->isChecked() ? gained / 2 : 0));
}

void TFormSol2010::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    FitPanelHeight();
}

// Ranks are typed into the grid: a click on "Анализ" or on a tab leaves the keyboard there.
void TFormSol2010::GiveFocusToGrid()
{
    StGSol->setFocus(Qt::OtherFocusReason);
}

// The names do not change while the page shows; the criteria's are those of the rows.
void TFormSol2010::ReadNames(const TProblemReading& problem)
{
    FAnalysisNames = {};
    for (int32_t j = 0; j < LocalACount; ++j) {
        FAnalysisNames.Alternatives.push_back(problem.Name(TNameList::Alternatives, j));
    }
    for (const TSolElem* row : Rows()) {
        FAnalysisNames.Criteria.push_back(row->Name);
    }
    FAnalysisNames.DecimalSeparator = QString(DecimalSeparator()).toStdString();
}

void TFormSol2010::RefreshAnalysis()
{
    TRankMatrix matrix = RankMatrixOf(Rows(), LocalACount);
    FAnalysis = Analyse(matrix);
    FRobustness.reset();
    if (FAnalysis.Bar == TAnalysisBar::None) {
        RobustnessWorker->Start(std::move(matrix));
    } else {
        RobustnessWorker->Cancel();
    }
    ShowAnalysis();
}

void TFormSol2010::RobustnessReady(const TRobustness& robustness)
{
    FRobustness = robustness;
    ShowAnalysis();
}

// The tabs are filled only while they show; the button fills them when it shows them.
void TFormSol2010::ShowAnalysis()
{
    // The texts of the verdict fit its place at the window's normal width; a line too long for
    // it (long names) ends in an ellipsis and shows whole as a tip.
    const QFontMetrics metrics(LabelVerdict->font());
    QStringList shown;
    QStringList whole;
    for (const std::string& line : VerdictLines(FAnalysis, FRobustness, FAnalysisNames)) {
        if (line.empty()) {
            continue;
        }
        whole << QString::fromStdString(line);
        shown << metrics.elidedText(whole.back(), Qt::ElideRight, LabelVerdict->width());
    }
    LabelVerdict->setText(shown.join('\n'));
    LabelVerdict->setToolTip(shown == whole ? QString() : whole.join('\n'));
    LabelVerdict->setAccessibleName(whole.join('\n')); // a screen reader reads it whole
    AnnounceChangedResult();
    if (ButAnalysis->isChecked()) {
        TabsAnalysis->SetSweep(CurrentCellSweep());
        TabsAnalysis->Show(FAnalysis, FRobustness, FAnalysisNames);
    }
}

// Every refresh of the verdict passes here. The result is complete once its robustness is
// counted (a matrix that cannot be analysed has none); it is told when its best choice or its
// verdict differs from the last one told, so an edit that changes neither says nothing.
void TFormSol2010::AnnounceChangedResult()
{
    if (FAnalysis.Bar == TAnalysisBar::None && !FRobustness) {
        return;
    }
    std::string result = std::to_string(FAnalysis.Winner);
    for (const std::size_t top : FAnalysis.Top) {
        result += "," + std::to_string(top);
    }
    for (const std::string& line : VerdictLines(FAnalysis, FRobustness, FAnalysisNames)) {
        result += "\n" + line;
    }
    if (result == FToldResult) {
        return;
    }
    if (!FToldResult.empty()) {
        Announcer->Announce(
            QString::fromStdString(ResultAnnouncement(FAnalysis, FRobustness, FAnalysisNames)));
    }
    FToldResult = std::move(result);
}

std::optional<TSweep> TFormSol2010::CurrentCellSweep() const
{
    const TRankMatrix matrix = RankMatrixOf(Rows(), LocalACount);
    const int row = StGSol->Row() - StGSol->FixedRows();
    const int alternative = StGSol->Col() - FirstAlternativeColumn;
    if (AnalysisBar(matrix) != TAnalysisBar::None || row < 0 ||
        static_cast<std::size_t>(row) >= matrix.Criteria() ||
        alternative >= static_cast<int>(matrix.Alternatives())) {
        return std::nullopt;
    }
    TSweepCell cell{static_cast<std::size_t>(row), TRankEdit::ImportanceColumn};
    if (alternative >= 0) {
        cell.Alternative = alternative;
    }
    return SweepOf(matrix, cell);
}

void TFormSol2010::ShowCurrentCellSweep()
{
    if (ButAnalysis->isChecked()) {
        TabsAnalysis->ShowSweep(CurrentCellSweep());
    }
}

} // namespace vorsinta

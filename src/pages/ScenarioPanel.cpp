/*
 * Shows the problem's scenarios, compares them and runs the commands that change them. Load reads
 * the file into FList and FRanks; Fill loads first when FLoaded is false, then compares those
 * ranks with the page's live ones standing in for the current scenario. The commands and the
 * selector all go through Change, which saves, edits, records and loads again. FList.Current
 * indexes the selector, the list and the ranks alike, so the three must keep the same order.
 */
#include "pages/ScenarioPanel.h"

#include "model/FixedFormat.h"
#include "model/ScenarioText.h"
#include "model/TextRules.h"
#include "pages/EditedName.h"
#include "pages/PageWidgets.h"
#include "pages/UndoStacks.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/MessageBox.h"
#include "storage/ComUnit.h"
#include "storage/UndoStep.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vorsinta {

namespace {

constexpr int ShareDecimals = 2; // as the result lines show the shares

QString Local(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Guillemets(const std::string& name)
{
    return InGuillemets(Local(name));
}

// Letter case does not tell names apart: "Сценарий 2" and "сценарий 2" count as the same name,
// both for the suggested name and for the refusal of duplicates.
bool SameName(const QString& left, const std::string& right)
{
    return QString::compare(left, Local(right), Qt::CaseInsensitive) == 0;
}

// The item is made without a parent; the table takes ownership when FillTable passes it to
// setItem. Enabled is its only flag, so a cell can be neither selected nor edited.
QTableWidgetItem* ShareItem(const QString& text, bool best)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    if (best) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(ColorToQColor(clLime));
    }
    return item;
}

bool Contains(const std::vector<std::size_t>& list, std::size_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

TScenarioPanel::TScenarioPanel(QWidget* parent) : QWidget(parent)
{
    Selector = new QComboBox(this);
    Selector->setObjectName(QStringLiteral("Selector"));
    Selector->setAccessibleName(tr("Текущий сценарий"));
    Selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated is emitted for a choice by the user, not for setCurrentIndex, so Load can rebuild
    // the selector without starting a switch.
    ConnectGuarded(Selector, &QComboBox::activated, this, [this](int index) { SwitchTo(index); });

    NewScenario = new QAction(tr("Новый сценарий…"), this);
    RenameScenario = new QAction(tr("Переименовать…"), this);
    DeleteScenario = new QAction(tr("Удалить сценарий"), this);
    ConnectGuarded(NewScenario, &QAction::triggered, this, [this](bool) { NewScenarioExecute(); });
    ConnectGuarded(RenameScenario, &QAction::triggered, this,
                   [this](bool) { RenameScenarioExecute(); });
    ConnectGuarded(DeleteScenario, &QAction::triggered, this,
                   [this](bool) { DeleteScenarioExecute(); });
    Commands = new QPushButton(tr("Сценарий"), this);
    Commands->setObjectName(QStringLiteral("Commands"));
    auto* menu = new QMenu(Commands);
    menu->addActions({NewScenario, RenameScenario, DeleteScenario});
    Commands->setMenu(menu);

    OneScenario = new QLabel(this);
    OneScenario->setObjectName(QStringLiteral("OneScenario"));
    OneScenario->setWordWrap(true);
    OneScenario->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setFocusPolicy(Qt::NoFocus);
    Table->verticalHeader()->setDefaultSectionSize(20);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    Lines = new QPlainTextEdit(this);
    Lines->setObjectName(QStringLiteral("Lines"));
    Lines->setReadOnly(true);
    Lines->setUndoRedoEnabled(false);
    Lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* top = new QHBoxLayout;
    top->addWidget(Selector, 1);
    top->addWidget(Commands);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(OneScenario);
    layout->addWidget(Table, 3);
    layout->addWidget(Lines, 2);
    UpdateCommands();
}

void TScenarioPanel::SetUndoStacks(TUndoStacks* stacks)
{
    // Cuts every connection from the earlier stacks to this panel; otherwise a Restored from them
    // would still reload it.
    if (FStacks) {
        disconnect(FStacks, nullptr, this, nullptr);
    }
    FStacks = stacks;
    if (FStacks) { // an undone or redone scenario step comes back as the file's bytes
        connect(FStacks, &TUndoStacks::Restored, this, [this] {
            Invalidate();
            // A hidden panel is only marked as not loaded, and the file is read at the next Fill.
            // A visible one is filled at once with the names of the last fill.
            if (isVisible()) {
                Guarded([this] { Fill(FNames); });
            }
        });
    }
}

void TScenarioPanel::Load()
{
    // The page's matrix gives the criteria and alternatives counts by which the file's scenarios
    // are read. Without the host's callback a default matrix stands in, and a file that yields no
    // bytes is read as empty text.
    const TRankMatrix current = FHost.CurrentRanks ? FHost.CurrentRanks() : TRankMatrix{};
    TScenarioReading reading = ReadScenarios(ReadFileBytes(CurrentProblemPath).value_or(""),
                                             static_cast<int>(current.Criteria()),
                                             static_cast<int>(current.Alternatives()));
    FList = std::move(reading.List);
    FRanks = std::move(reading.Ranks);
    FLoaded = true;
    Selector->clear();
    for (const TScenarioEntry& scenario : FList.Scenarios) {
        Selector->addItem(Local(scenario.Name));
    }
    Selector->setCurrentIndex(static_cast<int>(FList.Current));
    UpdateCommands();
}

void TScenarioPanel::UpdateCommands()
{
    // The layout has two states: up to one scenario shows the explaining label, two or more show
    // the table and the lines. The label's text is set only for exactly one, since it quotes that
    // scenario's name.
    const std::size_t count = FList.Scenarios.size();
    NewScenario->setEnabled(count < MostScenarios);
    DeleteScenario->setEnabled(count > 1);
    OneScenario->setVisible(count <= 1);
    Table->setVisible(count > 1);
    Lines->setVisible(count > 1);
    if (count == 1) {
        OneScenario->setText(
            tr("В задаче один сценарий — %1. Команда «Новый сценарий…» копирует его оценки под "
               "новым именем: их можно менять, не теряя этих, и сравнивать сценарии здесь, "
               "рядом и все вместе.")
                .arg(Guillemets(FList.Scenarios.front().Name)));
    }
}

void TScenarioPanel::Fill(const TAnalysisNames& names)
{
    FNames = names;
    if (!FLoaded) {
        Load();
    }
    // With fewer than two scenarios there is nothing to compare. The selector and the commands are
    // already up to date through Load.
    if (FRanks.size() < 2 || !FHost.CurrentRanks) {
        return;
    }
    // The comparison works on a copy: the current scenario's unsaved ranks take part in it, while
    // FRanks stays as the file holds it.
    std::vector<TScenarioRanks> scenarios = FRanks;
    scenarios[FList.Current].Matrix = FHost.CurrentRanks();
    // FillTable takes its row numbers from the names and uses them to index the shares, so the two
    // counts must agree before anything is compared.
    if (scenarios[FList.Current].Matrix.Alternatives() != names.Alternatives.size()) {
        return; // the page is between two shows
    }
    const TScenarioComparison comparison = CompareScenarios(scenarios);
    FillTable(comparison, names);
    QStringList text;
    for (const std::string& line : ScenarioLines(comparison, FList.Names(), names)) {
        text << Local(line);
    }
    ReplaceMemoLines(Lines, text);
}

// Rows are alternatives; columns are the scenarios in list order, then the joint result. With
// three scenarios, columns 0 to 2 are theirs and column 3 is the joint one. Headers come from
// FList and cells from the comparison, so both must hold the scenarios in the same order.
void TScenarioPanel::FillTable(const TScenarioComparison& comparison, const TAnalysisNames& names)
{
    const std::size_t scenarios = comparison.Scenarios.size();
    const std::size_t alternatives = names.Alternatives.size();
    // Deletes the old items and headers but keeps the table's dimensions, which is why both counts
    // are set again right after.
    Table->clear();
    Table->setRowCount(static_cast<int>(alternatives));
    Table->setColumnCount(static_cast<int>(scenarios + 1));
    QStringList columns;
    for (const TScenarioEntry& scenario : FList.Scenarios) {
        columns << Local(scenario.Name);
    }
    columns << Local(TogetherColumnTitle());
    Table->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (const std::string& name : names.Alternatives) {
        rows << Local(name);
    }
    Table->setVerticalHeaderLabels(rows);
    // The emptiness test comes before the index: a result without shares gives a dash in every row
    // instead of a read past the end of the list.
    const auto share = [&names](const std::vector<long double>& percent, std::size_t j) {
        return percent.empty()
                   ? QStringLiteral("—")
                   : Local(FormatFixed(percent[j], 0, ShareDecimals, names.DecimalSeparator));
    };
    for (std::size_t j = 0; j < alternatives; ++j) {
        for (std::size_t s = 0; s < scenarios; ++s) {
            // A scenario that is not comparable gets dashes down its whole column and no
            // highlighted cell, whatever its Top holds.
            const TScenarioColumn& column = comparison.Scenarios[s];
            Table->setItem(
                static_cast<int>(j), static_cast<int>(s),
                ShareItem(column.Comparable ? share(column.Percent, j) : QStringLiteral("—"),
                          column.Comparable && Contains(column.Top, j)));
        }
        Table->setItem(
            static_cast<int>(j), static_cast<int>(scenarios),
            ShareItem(share(comparison.CombinedPercent, j), Contains(comparison.CombinedTop, j)));
    }
}

QString TScenarioPanel::DefaultName(const std::vector<std::string>& names)
{
    // Numbering starts at 2 and takes the first gap: with "Сценарий 2" and "Сценарий 4" present,
    // the result is "Сценарий 3". The loop ends because the list of names is finite.
    for (int number = 2;; ++number) {
        const QString name = tr("Сценарий %1").arg(number);
        if (std::none_of(names.begin(), names.end(),
                         [&name](const std::string& other) { return SameName(name, other); })) {
            return name;
        }
    }
}

QString TScenarioPanel::NameRefusal(const QString& name, const std::vector<std::string>& others)
{
    // The rules judge the cleaned name, the same form AskName returns, so input that cleaning
    // leaves empty is refused as a missing name.
    const std::string cleaned = CleanedName(name);
    if (cleaned.empty()) {
        return tr("У сценария должно быть имя.");
    }
    // The limit counts characters, not bytes, and a name of exactly MostNameCharacters is
    // accepted.
    if (CharacterCount(cleaned) > MostNameCharacters) {
        return tr("Имя сценария может быть не длиннее %1 знаков.").arg(MostNameCharacters);
    }
    for (const std::string& other : others) {
        if (SameName(Local(cleaned), other)) {
            return tr("Сценарий %1 в этой задаче уже есть: у сценариев должны быть разные имена.")
                .arg(Guillemets(other));
        }
    }
    return {};
}

std::optional<std::string> TScenarioPanel::AskName(const QString& caption, const QString& label,
                                                   const QString& start, std::size_t renamed)
{
    std::vector<std::string> others = FList.Names();
    // The renamed scenario's own name is left out of the duplicate check, so a change of letter
    // case alone is allowed. An index past the end removes nothing; a new scenario passes the
    // list's size for that reason.
    if (renamed < others.size()) {
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(renamed));
    }
    QString text = start;
    for (;;) {
        const std::optional<QString> given = InputLine(this, {caption, label, text});
        if (!given) {
            return std::nullopt;
        }
        const QString refusal = NameRefusal(*given, others);
        if (refusal.isEmpty()) {
            return CleanedName(*given);
        }
        MessageDlg(this, refusal, caption, TMsgIcon::Warning, TMsgButtons::Ok);
        // The next box starts from the refused text as it was typed, so the user corrects it
        // instead of starting over.
        text = *given;
    }
}

// The one path by which this panel changes the file. The order matters: save, take the old bytes,
// edit, record, load, show. The description becomes the text of the history step.
void TScenarioPanel::Change(const QString& description,
                            const std::function<void(TIniDocument&)>& edit)
{
    if (FHost.SaveRanks) {
        FHost.SaveRanks();
    }
    const std::filesystem::path path = CurrentProblemPath;
    // Read after SaveRanks, so the recorded step covers the scenario edit alone; undoing it brings
    // back a file that already holds the page's latest ranks.
    const TFileBytes before = ReadFileBytes(path);
    try {
        edit(CurrentProblemDocument());
    } catch (...) {
        Load(); // the selector shows the scenario that is still current
        throw;
    }
    // Reached only when the edit did not throw, so a failed edit leaves no step in the history.
    if (FStacks) {
        FStacks->RecordProblemChange(path, before, {description, {}});
    }
    // The list is refreshed before the page is told to show the ranks, so code that calls List()
    // or Fill from there meets the new current scenario.
    Load();
    if (FHost.ShowStoredRanks) {
        FHost.ShowStoredRanks();
    }
}

void TScenarioPanel::SwitchTo(int index)
{
    // Choosing the current scenario again, or an index of -1 for no choice, ends here without a
    // save or an empty history step.
    if (index < 0 || static_cast<std::size_t>(index) == FList.Current) {
        return;
    }
    const std::string from = FList.Scenarios[FList.Current].Name;
    const std::string to = FList.Scenarios[static_cast<std::size_t>(index)].Name;
    Change(tr("сценарий %1 вместо %2").arg(Guillemets(to), Guillemets(from)),
           [index](TIniDocument& problem) {
               SwitchScenario(problem, static_cast<std::size_t>(index));
           });
}

void TScenarioPanel::NewScenarioExecute()
{
    const QString caption = tr("Новый сценарий");
    // UpdateCommands disables the action at this limit too; the check here covers a call that
    // arrives with the list already full.
    if (FList.Scenarios.size() >= MostScenarios) {
        MessageDlg(this, tr("В задаче уже %1 сценариев, больше нельзя.").arg(MostScenarios),
                   caption, TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    const std::string current = FList.Scenarios[FList.Current].Name;
    const std::optional<std::string> name = AskName(
        caption,
        tr("Имя нового сценария (он начнётся с оценок сценария %1):").arg(Guillemets(current)),
        DefaultName(FList.Names()), FList.Scenarios.size());
    if (!name) {
        return;
    }
    // The name is captured by reference, which holds because Change runs the edit before it
    // returns.
    Change(tr("новый сценарий %1").arg(Guillemets(*name)),
           [&name](TIniDocument& problem) { AddScenario(problem, *name); });
}

void TScenarioPanel::RenameScenarioExecute()
{
    // Index and old name are copied out, because the Load inside Change replaces FList.
    const std::size_t index = FList.Current;
    const std::string old = FList.Scenarios[index].Name;
    const std::optional<std::string> name =
        AskName(tr("Переименование сценария"), tr("Новое имя сценария %1:").arg(Guillemets(old)),
                Local(old), index);
    // An unchanged name ends here without a history step. The comparison is exact, so "план" to
    // "План" still goes through as a renaming.
    if (!name || *name == old) {
        return;
    }
    // The namespace is spelled out because inside the class the bare name RenameScenario finds the
    // QAction member, which hides the function.
    Change(
        tr("переименование сценария %1 в %2").arg(Guillemets(old), Guillemets(*name)),
        [index, &name](TIniDocument& problem) { vorsinta::RenameScenario(problem, index, *name); });
}

void TScenarioPanel::DeleteScenarioExecute()
{
    const QString caption = tr("Удаление сценария");
    if (FList.Scenarios.size() <= 1) {
        MessageDlg(this,
                   tr("Сценарий %1 — единственный в задаче, его нельзя удалить.")
                       .arg(Guillemets(FList.Scenarios.front().Name)),
                   caption, TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    const std::size_t index = FList.Current;
    const std::string name = FList.Scenarios[index].Name;
    // The neighbour named in the question: the following scenario, or the one before when the last
    // is deleted. Of three, deleting index 1 names index 2, and deleting index 2 names index 1.
    // The size check above keeps index - 1 from going below zero. RemoveScenario is given only the
    // index, so its own choice has to match this one.
    const std::size_t next = index + 1 < FList.Scenarios.size() ? index + 1 : index - 1;
    // Any answer other than Yes leaves the file and the history as they are.
    if (MessageDlg(this,
                   tr("Удалить сценарий %1 с его оценками? Текущим станет сценарий %2.")
                       .arg(Guillemets(name), Guillemets(FList.Scenarios[next].Name)),
                   caption, TMsgIcon::Question, TMsgButtons::YesNo,
                   TMsgAnswer::No) != TMsgAnswer::Yes) {
        return;
    }
    Change(tr("удаление сценария %1").arg(Guillemets(name)),
           [index](TIniDocument& problem) { RemoveScenario(problem, index); });
}

} // namespace vorsinta

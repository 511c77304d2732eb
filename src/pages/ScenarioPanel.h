#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"
#include "model/ScenarioComparison.h"
#include "storage/Scenarios.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QPushButton;

namespace vorsinta {

class TUndoStacks;

// What the matrix page does for the scenarios' tab.
struct TScenarioHost {
    // The current scenario's ranks as the page holds them, saved or not.
    std::function<TRankMatrix()> CurrentRanks;
    // Writes the page's ranks into the file, before a command changes the scenarios.
    std::function<void()> SaveRanks;
    // Shows the ranks the file holds now (the current scenario's) in the grid, with the result
    // lines, the verdict and the analysis.
    std::function<void()> ShowStoredRanks;
};

// The tab "Сценарии" of the matrix page: the selector of the current scenario, the commands
// that add, rename and delete scenarios, and, with two or more, every scenario's shares side
// by side with the result of all of them together and the lines that say it in words.
//
// Every command saves the page's ranks first, changes the file in one replacement, becomes a
// step of the problem's history (when the stacks are given) and has the page show the current
// scenario again.
class TScenarioPanel : public QWidget {
    Q_OBJECT

public:
    explicit TScenarioPanel(QWidget* parent = nullptr);

    void SetHost(TScenarioHost host) { FHost = std::move(host); }
    void SetUndoStacks(TUndoStacks* stacks);

    // The scenarios of the current problem are read again at the next Fill: the page calls it
    // at its show, so that a show reads nothing more while the tab is not in front.
    void Invalidate() { FLoaded = false; }
    // Shows the selector, the table and its lines for the page's ranks as they are now.
    void Fill(const TAnalysisNames& names);

    const TScenarioList& List() const { return FList; }

    // The first of "Сценарий 2", "Сценарий 3", ... that no scenario of names has.
    static QString DefaultName(const std::vector<std::string>& names);
    // Why name (as the user typed it) cannot name a scenario beside others; empty when it can.
    static QString NameRefusal(const QString& name, const std::vector<std::string>& others);

    QComboBox* Selector = nullptr;
    QPushButton* Commands = nullptr; // its menu holds the three commands
    QAction* NewScenario = nullptr;
    QAction* RenameScenario = nullptr;
    QAction* DeleteScenario = nullptr;
    QLabel* OneScenario = nullptr;
    QTableWidget* Table = nullptr;
    QPlainTextEdit* Lines = nullptr;

private:
    // Reads the scenarios of the current problem, from one read of its file.
    void Load();
    void SwitchTo(int index);
    void NewScenarioExecute();
    void RenameScenarioExecute();
    void DeleteScenarioExecute();
    // The name the user gives in the box, asked again after each refusal; nothing when the
    // user cancels.
    std::optional<std::string> AskName(const QString& caption, const QString& label,
                                       const QString& start, std::size_t renamed);
    // Saves the page's ranks, makes the change, records it as a step and shows the result.
    void Change(const QString& description, const std::function<void(TIniDocument&)>& edit);
    void UpdateCommands();
    void FillTable(const TScenarioComparison& comparison, const TAnalysisNames& names);

    TScenarioHost FHost;
    TUndoStacks* FStacks = nullptr;
    bool FLoaded = false;
    TAnalysisNames FNames; // of the last fill
    TScenarioList FList;
    std::vector<TScenarioRanks> FRanks; // as the file holds them; the current one's from the page
};

} // namespace vorsinta

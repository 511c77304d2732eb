// The tab "Сценарии" of the matrix page: the selector, the commands with their questions and
// refusals, and the scenarios side by side.
#include "pages/MatrixPageFixture.h"

#include "grid/StGColl.h"
#include "pages/AnalysisTabs.h"
#include "pages/ScenarioPanel.h"
#include "pages/Sol2010.h"
#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"
#include "storage/Scenarios.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <deque>
#include <optional>

namespace vorsinta::testkit {
namespace {

// Answers the line-input boxes from a queue and records them; an answer of nothing cancels, and
// so does an empty queue unless AcceptOffered takes the text the box offers.
class TScriptedInputs {
public:
    // The installed answerer works on this object's queue and settings. A box is recorded before
    // it is answered, so cancelled ones are in Asked too. Queued answers go first; AcceptOffered
    // matters only once the queue is empty.
    TScriptedInputs()
    {
        SetInputAnswerer([this](const TInputRequest& request) -> std::optional<QString> {
            Asked.push_back(request);
            if (Queued.empty()) {
                return AcceptOffered ? std::optional<QString>(request.Text) : std::nullopt;
            }
            std::optional<QString> answer = Queued.front();
            Queued.pop_front();
            return answer;
        });
    }
    // Takes the answerer away, as it holds a pointer to this object and a later box would reach a
    // dead one.
    ~TScriptedInputs() { SetInputAnswerer({}); }
    // A copy would not be the object the answerer points to, and its destructor would remove the
    // answerer of the first.
    TScriptedInputs(const TScriptedInputs&) = delete;
    TScriptedInputs& operator=(const TScriptedInputs&) = delete;

    // An entry without a value cancels its box, which differs from an empty text: that is passed
    // on as an answer.
    std::deque<std::optional<QString>> Queued;
    bool AcceptOffered = false;
    std::vector<TInputRequest> Asked;
};

class ScenarioTabTest : public TMatrixPageTest {
protected:
    TScenarioPanel* Panel() const { return Page->TabsAnalysis->Scenarios; }

    // The analysis is opened and its scenario tab brought to the front because isVisible() is true
    // only when all the parents of a widget are shown too.
    void ShowScenarioTab(const std::string& problem)
    {
        ShowProblem(problem);
        Page->ButAnalysis->setChecked(true);
        Page->TabsAnalysis->setCurrentWidget(Panel());
    }

    // Names come in the selector's order, so a position here is the index to pass to activated().
    QStringList SelectorNames() const
    {
        QStringList names;
        for (int i = 0; i < Panel()->Selector->count(); ++i) {
            names << Panel()->Selector->itemText(i);
        }
        return names;
    }

    // The table must already hold an item at this place, as item() gives null for an empty one;
    // tests check the table before they read it.
    QString Cell(int row, int column) const { return Panel()->Table->item(row, column)->text(); }
    bool Marked(int row, int column) const
    {
        const QTableWidgetItem* item = Panel()->Table->item(row, column);
        // Both signs are needed, bold type and pure green behind it; either one alone does not
        // count as marked.
        return item->font().bold() && item->background().color() == QColor(0, 255, 0);
    }

    // Adds a scenario under the default name, as the user would by pressing Enter in the box.
    void AddDefaultScenario()
    {
        Inputs.AcceptOffered = true;
        // The box is answered while trigger() runs, so the setting is needed only around this
        // call. Left on, it would accept later boxes that a test expects to be cancelled.
        Panel()->NewScenario->trigger();
        Inputs.AcceptOffered = false;
    }

    // As a member of the derived fixture it is made before SetUp runs and destroyed before the
    // base's members, so the answerer is in place for the whole test.
    TScriptedInputs Inputs;
};

TEST_F(ScenarioTabTest, AProblemOfTodayHasOneScenarioAndTheTabSaysWhatANewOneDoes)
{
    ShowScenarioTab(WorkedProblemFile);
    const std::string before = ProblemText();
    ASSERT_EQ(Page->TabsAnalysis->tabText(5), "Сценарии");
    EXPECT_EQ(SelectorNames(), QStringList{"Основной"});
    EXPECT_TRUE(Panel()->OneScenario->isVisible());
    EXPECT_TRUE(Panel()->OneScenario->text().startsWith("В задаче один сценарий — «Основной». "
                                                        "Команда «Новый сценарий…» копирует"));
    EXPECT_FALSE(Panel()->Table->isVisible());
    EXPECT_TRUE(Panel()->NewScenario->isEnabled());
    EXPECT_FALSE(Panel()->DeleteScenario->isEnabled());

    // Reached anyway, the deletion of the only scenario is refused in words.
    Panel()->DeleteScenario->setEnabled(true);
    // A disabled QAction ignores trigger(), which is why it was enabled first; otherwise the
    // refusal would never be reached.
    Panel()->DeleteScenario->trigger();
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text,
              "Сценарий «Основной» — единственный в задаче, его нельзя удалить.");
    EXPECT_EQ(ProblemText(), before);
}

TEST_F(ScenarioTabTest, ANewScenarioCopiesTheRanksAndEachKeepsItsOwnEdits)
{
    ShowScenarioTab(WorkedProblemFile);
    AddDefaultScenario();
    ASSERT_EQ(Inputs.Asked.size(), 1u);
    EXPECT_EQ(Inputs.Asked[0].Caption, "Новый сценарий");
    EXPECT_EQ(Inputs.Asked[0].Text, "Сценарий 2");
    EXPECT_EQ(SelectorNames(), (QStringList{"Основной", "Сценарий 2"}));
    EXPECT_EQ(Panel()->Selector->currentIndex(), 1);
    ASSERT_TRUE(Panel()->Table->isVisible());
    // One column for each of the two scenarios and a last one for both together.
    ASSERT_EQ(Panel()->Table->columnCount(), 3);
    EXPECT_EQ(Panel()->Table->horizontalHeaderItem(2)->text(), "Вместе");
    EXPECT_EQ(Panel()->Table->verticalHeaderItem(2)->text(), "Домик в деревне");
    // Equal shares in both columns show that the ranks were copied. The decimal comma is the one
    // the fixture sets in SetUp.
    EXPECT_EQ(Cell(2, 0), "45,08");
    EXPECT_EQ(Cell(2, 1), "45,08");
    EXPECT_TRUE(Marked(2, 0) && Marked(2, 1) && Marked(2, 2));
    EXPECT_FALSE(Marked(0, 0));
    EXPECT_TRUE(
        Panel()->Lines->toPlainText().startsWith("Все сценарии выбирают «Домик в деревне»."));

    // «Домик в деревне» is the worst for its cost in the new scenario only.
    TypeOnCell(4, 1, "10");
    // The first scenario must keep its share, while the edited one changes and loses its mark.
    EXPECT_EQ(Cell(2, 0), "45,08");
    EXPECT_NE(Cell(2, 1), "45,08");
    EXPECT_FALSE(Marked(2, 1));
    EXPECT_TRUE(Panel()->Lines->toPlainText().contains("В сценарии «Основной» лучший выбор — "
                                                       "«Домик в деревне»."));

    // Back to the first: the edit is kept with its scenario, the grid shows the first's ranks.
    emit Panel()->Selector->activated(0);
    EXPECT_EQ(Page->StGSol->Cells(4, 1).trimmed(), "1");
    // Grid cell (4, 1) is alternative 2 of criterion 0, as the names take up the first row and the
    // first two columns are not alternatives. Its rank in the first scenario is still the file's
    // 1.
    EXPECT_EQ(TProblemReading(CurrentProblemDocument()).AlternativeRank(0, 2), 1);
    // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the test emits it itself.
    emit Panel()->Selector->activated(1);
    EXPECT_EQ(Page->StGSol->Cells(4, 1).trimmed(), "10");
    EXPECT_EQ(ReadScenarioList(CurrentProblemDocument()).Current, 1u);
}

TEST_F(ScenarioTabTest, NamesAreRefusedWithTheirReasonAndAskedAgain)
{
    ShowScenarioTab(WorkedProblemFile);
    const std::string before = ProblemText();
    // Four answers in turn: only blanks, the existing name in lower case, 256 letters where 255
    // are allowed, and a cancel. The first three each bring a refusal and a new box, hence four
    // boxes and three messages.
    Inputs.Queued = {QString("   "), QString("основной"), QString(256, QChar(u'я')), std::nullopt};
    Panel()->NewScenario->trigger();
    EXPECT_EQ(Inputs.Asked.size(), 4u);
    ASSERT_EQ(Answers.Asked().size(), 3u);
    EXPECT_EQ(Answers.Asked()[0].Text, "У сценария должно быть имя.");
    EXPECT_EQ(Answers.Asked()[1].Text,
              "Сценарий «Основной» в этой задаче уже есть: у сценариев должны быть разные имена.");
    EXPECT_EQ(Answers.Asked()[2].Text, "Имя сценария может быть не длиннее 255 знаков.");
    EXPECT_EQ(Inputs.Asked[2].Text, "основной") << "the refused name is offered again to mend";
    EXPECT_EQ(ProblemText(), before) << "a cancelled box changes nothing";

    // Renaming: the scenario's own name in another case is its name, a line break a blank.
    Inputs.Queued = {QString("  Мой\nвыбор ")};
    Panel()->RenameScenario->trigger();
    EXPECT_EQ(Inputs.Asked.back().Caption, "Переименование сценария");
    EXPECT_EQ(Inputs.Asked.back().Text, "Основной");
    // The blanks at both ends are gone and the line break has become one blank.
    EXPECT_EQ(SelectorNames(), QStringList{"Мой выбор"});
    EXPECT_EQ(ReadScenarioList(CurrentProblemDocument()).Names(),
              std::vector<std::string>{"Мой выбор"});
}

TEST_F(ScenarioTabTest, DeletingAsksFirstAndTheNextBecomesCurrent)
{
    ShowScenarioTab(WorkedProblemFile);
    AddDefaultScenario();
    TypeOnCell(4, 1, "10");
    emit Panel()->Selector->activated(0);
    // Clears what was recorded so far, so that the count and index 0 below belong to the question
    // about deleting.
    Answers.Forget();

    Answers.Queue(TMsgAnswer::No);
    Panel()->DeleteScenario->trigger();
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text,
              "Удалить сценарий «Основной» с его оценками? Текущим станет сценарий «Сценарий 2».");
    // Pressing Enter in the box must not delete anything.
    EXPECT_EQ(Answers.Asked()[0].DefaultButton, TMsgAnswer::No);
    EXPECT_EQ(SelectorNames().size(), 2);

    Answers.Queue(TMsgAnswer::Yes);
    Panel()->DeleteScenario->trigger();
    EXPECT_EQ(SelectorNames(), QStringList{"Сценарий 2"});
    // The 10 was typed in the second scenario, so the grid now shows that scenario's own ranks,
    // not those of the deleted one.
    EXPECT_EQ(Page->StGSol->Cells(4, 1).trimmed(), "10");
    EXPECT_FALSE(Panel()->DeleteScenario->isEnabled());
    EXPECT_TRUE(Panel()->OneScenario->isVisible());
}

TEST_F(ScenarioTabTest, AtNineScenariosNoNewOne)
{
    ShowScenarioTab(WorkedProblemFile);
    // The problem starts with one scenario, so eight are added to reach nine.
    for (int k = 2; k <= 9; ++k) {
        AddDefaultScenario();
    }
    EXPECT_EQ(SelectorNames().size(), 9);
    EXPECT_EQ(SelectorNames().back(), "Сценарий 9");
    EXPECT_FALSE(Panel()->NewScenario->isEnabled());
    // Nine scenarios and the column for all of them together.
    EXPECT_EQ(Panel()->Table->columnCount(), 10);
}

} // namespace
} // namespace vorsinta::testkit

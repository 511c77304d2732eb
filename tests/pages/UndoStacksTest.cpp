// The undo stacks of the pages: they follow the problems' histories, name each step in plain
// Russian, answer refusals and failed writes with their boxes, and send deleted files to the
// user's trash where there is one.
#include "pages/UndoStacks.h"
#include "pages/Trash.h"
#include "pages/UndoTexts.h"
#include "platform/Application.h"
#include "storage/SystemCalls.h"

#include "testkit/FullDisk.h"
#include "testkit/TestKit.h"
#include "testkit/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cerrno>
#include <vector>

namespace vorsinta {
namespace {

using testkit::TFullDisk;

using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TScriptedAnswers;
using testkit::TTempFolder;
using testkit::WriteBytes;

TEST(UndoTexts, NameEveryKindOfStep)
{
    // Each pair holds a text as built and as expected. The two hints wrap a description in the
    // verb and the shortcut; the other entries check the bare description, which the undo stack
    // shows as its text.
    const std::vector<std::pair<QString, QString>> cases = {
        {UndoHint(RankDescription("Домик в деревне", "Стоимость", 1, 2)),
         "Отменить: оценка «Домик в деревне» по критерию «Стоимость» 1 → 2 (Ctrl+Z)"},
        {RedoHint(ImportanceDescription("Стоимость", 3, 1)),
         "Вернуть: важность критерия «Стоимость» 3 → 1 (Ctrl+Shift+Z)"},
        {ItemAddedDescription(TNameList::Alternatives, "Дача"), "новая альтернатива «Дача»"},
        {ItemAddedDescription(TNameList::Criteria, "Цена"), "новый критерий «Цена»"},
        {NameChangedDescription(TNameList::Alternatives, "Дом", "Домик"),
         "название альтернативы «Дом» → «Домик»"},
        {NameChangedDescription(TNameList::Criteria, "Цена", "Стоимость"),
         "название критерия «Цена» → «Стоимость»"},
        {ItemDeletedDescription(TNameList::Criteria, "Цена"), "удаление критерия «Цена»"},
        {ProblemAddedDescription("Квартира"), "новая задача «Квартира»"},
        {ProblemFromTemplateDescription("Квартира", "Жильё"),
         "новая задача «Квартира» по шаблону «Жильё»"},
        {RenamedDescription(TStoreFile::Problem, "Квартира", "Дом"),
         "переименование задачи «Квартира» в «Дом»"},
        {RenamedDescription(TStoreFile::Template, "Жильё", "Дом"),
         "переименование шаблона «Жильё» в «Дом»"},
        {DeletedDescription(TStoreFile::Problem, "Квартира"), "удаление задачи «Квартира»"},
        {DeletedDescription(TStoreFile::Template, "Жильё"), "удаление шаблона «Жильё»"},
        {SavedAsTemplateDescription("Квартира", "Квартира"),
         "сохранение задачи «Квартира» как шаблона «Квартира»"},
        // A name holding a placeholder of QString::arg stays as it is.
        {NameChangedDescription(TNameList::Alternatives, "%2", "%1"),
         "название альтернативы «%2» → «%1»"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

// The ranks of a matrix page: what undo set last.
class TRanksSet : public TRanksInMemory {
public:
    // Keeps a log and not a current state, so a test sees how many times a rank was set as well as
    // the value.
    void SetRank(const TRankCell& cell, int32_t rank) override { Set.emplace_back(cell, rank); }
    std::vector<std::pair<TRankCell, int32_t>> Set;
};

// A data folder with a problem, the user's trash under a folder of the test, the stacks and
// every change they report.
class UndoStacksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The former value is kept for TearDown because the environment belongs to the whole
        // process, and later tests would otherwise look for the trash in a folder that is gone.
        FFormerDataHome = qgetenv("XDG_DATA_HOME");
        // Has to happen before any deletion, so that deleted files land under the test's folder
        // and not in the trash of whoever runs the test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(DataHome.string())));
        WriteBytes(Problem, "[Alt]\r\nA_0=Дом\r\nCount=1\r\n");
        QObject::connect(&Stacks, &TUndoStacks::Restored,
                         [this](const TRestoredChange& change) { Restored.push_back(change); });
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", FFormerDataHome); }

    // The alternative renamed to name, recorded as the list page records it.
    void Rename(const std::string& name)
    {
        const TFileBytes before = ReadFileBytes(Problem);
        WriteBytes(Problem, "[Alt]\r\nA_0=" + name + "\r\nCount=1\r\n");
        // The description names "Дом" as the old name whatever the file held before. After
        // Rename("Дача") and Rename("Изба") the second step therefore reads «Дом» → «Изба», though
        // its undo brings back "Дача".
        Stacks.RecordProblemChange(
            Problem, before,
            {NameChangedDescription(TNameList::Alternatives, "Дом", QString::fromStdString(name)),
             TChangedPlace::OfItem(TNameList::Alternatives, 0)});
    }

    // Looks the history up by the path at every call, so it shows the stack that belongs to
    // Problem at that moment.
    const QUndoStack& Stack() { return Stacks.StackOf(Stacks.HistoryOf(Problem)); }

    TTempFolder Folder;
    std::filesystem::path Problem = Folder / "Задача.vrz";
    // Only a path at this point: no folder is made for it here, and the trash test decides whether
    // a folder or a regular file stands there.
    std::filesystem::path DataHome = Folder / "share";
    TScriptedAnswers Answers;
    TUndoStacks Stacks;
    std::vector<TRestoredChange> Restored;

private:
    QByteArray FFormerDataHome;
};

TEST_F(UndoStacksTest, TheStackMovesWithTheFileAndReportsThePlaceThatCameBack)
{
    Rename("Дача");
    Rename("Изба");
    EXPECT_EQ(Stack().count(), 2);
    EXPECT_EQ(Stack().undoText(), "название альтернативы «Дом» → «Изба»");

    ASSERT_TRUE(Stacks.Undo(Stacks.HistoryOf(Problem), nullptr));
    EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Дача\r\nCount=1\r\n");
    // The index counts the steps now in force: 2 after both renames, 1 after one undo, 2 again
    // after the redo.
    EXPECT_EQ(Stack().index(), 1);
    EXPECT_EQ(Stack().redoText(), "название альтернативы «Дом» → «Изба»");
    ASSERT_EQ(Restored.size(), 1u);
    EXPECT_EQ(Restored[0].Problem, Problem);
    EXPECT_TRUE(Restored[0].Undone);
    EXPECT_EQ(Restored[0].Place.Kind, TChangedPlace::TKind::Item);
    EXPECT_EQ(Restored[0].Place.Index, 0);

    ASSERT_TRUE(Stacks.Redo(Stacks.HistoryOf(Problem), nullptr));
    EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Изба\r\nCount=1\r\n");
    EXPECT_EQ(Stack().index(), 2);

    // A new action after an undo drops the undone step from both.
    Stacks.Undo(Stacks.HistoryOf(Problem), nullptr);
    // The undo left "Дача" in force and "Изба" waiting for a redo. The new step takes the place of
    // "Изба", so the count stays at 2 and nothing is left to redo.
    Rename("Хата");
    EXPECT_EQ(Stack().count(), 2);
    EXPECT_FALSE(Stack().canRedo());
    EXPECT_EQ(Stacks.HistoryOf(Problem).Count(), 2u);
    EXPECT_TRUE(Answers.Asked().empty());
}

// The page writes back what it shows in reply to an undo, in its own form (here with a section
// added): no new step, and the steps go on from the bytes it wrote.
TEST_F(UndoStacksTest, WhatThePageWritesWhileShowingAnUndoIsNoNewStep)
{
    Rename("Дача");
    Rename("Изба");
    // Stands in for a page that saves while it shows a change. It runs inside the undo or redo
    // that sent the signal, so its RecordProblemChange arrives before that call has returned.
    QObject::connect(&Stacks, &TUndoStacks::Restored, [this](const TRestoredChange&) {
        const TFileBytes before = ReadFileBytes(Problem);
        // In the second round the bytes brought back may already end with the section, and it must
        // not be added twice.
        if (!before->ends_with("[Memo]\r\n")) {
            WriteBytes(Problem, *before + "[Memo]\r\n");
        }
        // Recorded even when nothing was added, as a page that saves unconditionally would do;
        // neither case may become a step.
        Stacks.RecordProblemChange(Problem, before, {"эхо", {}});
    });
    // The second round starts from the bytes the page wrote, not from those first recorded. Were
    // the page's own write taken for a foreign change, these calls would be refused with a box.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Stacks.Undo(Stacks.HistoryOf(Problem), nullptr));
        EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Дача\r\nCount=1\r\n[Memo]\r\n");
        EXPECT_EQ(Stack().count(), 2);
        EXPECT_EQ(Stack().redoText(), "название альтернативы «Дом» → «Изба»");
        ASSERT_TRUE(Stacks.Redo(Stacks.HistoryOf(Problem), nullptr));
        EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Изба\r\nCount=1\r\n[Memo]\r\n");
    }
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(UndoStacksTest, AStepThatChangedNoByteIsNone)
{
    // The file already holds "Дом", so the same bytes are written again and there is nothing to
    // undo.
    Rename("Дом");
    EXPECT_EQ(Stack().count(), 0);
}

TEST_F(UndoStacksTest, TheStackKeepsTheNewestEntriesWhenTheHistoryDropsTheOldest)
{
    // A separate set of stacks with a limit of three steps; the fixture's own stacks take no part
    // in this test.
    TUndoStacks limited(nullptr, THistoryLimits{.Steps = 3});
    // Five steps go in and three fit: "А" and "Б" are dropped, while "В", "Г" and "Д" stay. The
    // stack has to drop the same entries as the history, or its texts would name the wrong steps.
    for (const char* name : {"А", "Б", "В", "Г", "Д"}) {
        const TFileBytes before = ReadFileBytes(Problem);
        WriteBytes(Problem, std::string("[Alt]\r\nA_0=") + name + "\r\nCount=1\r\n");
        limited.RecordProblemChange(Problem, before, {QString::fromUtf8(name), {}});
    }
    TProblemHistory& history = limited.HistoryOf(Problem);
    const QUndoStack& stack = limited.StackOf(history);
    ASSERT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.index(), 3);
    for (const char* name : {"Д", "Г", "В"}) {
        EXPECT_EQ(stack.undoText(), QString::fromUtf8(name));
        ASSERT_TRUE(limited.Undo(history, nullptr));
    }
    // Three undos lead back to the state before the oldest step kept. That is "Б" and not the
    // first "Дом", because the steps leading further back are gone.
    EXPECT_FALSE(stack.canUndo());
    EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Б\r\nCount=1\r\n");
}

TEST_F(UndoStacksTest, RanksInMemoryAreSetBackAndFollowTheirSave)
{
    TRanksSet ranks;
    // While ranks in memory are registered, undo sets the rank there, as ranks.Set shows below.
    Stacks.SetRanksInMemory(&ranks);
    const TRankCell cell{.Row = 1, .Alternative = 0};
    // The change holds the cell, the old rank and the new one: 1 became 2, so the undo must set 1.
    Stacks.RecordRank(Problem, {cell, 1, 2},
                      {RankDescription("Дом", "Стоимость", 1, 2), TChangedPlace::OfRank(cell)});
    Stacks.RecordRank(Problem, {{.Row = 0, .Alternative = {}}, 4, 4},
                      {"ничего", {}}); // the same rank: no step
    ASSERT_EQ(Stack().count(), 1);
    ASSERT_TRUE(Stacks.Undo(Stacks.HistoryOf(Problem), nullptr));
    // Exactly one call: the undo sets the one cell it concerns and leaves the others alone.
    ASSERT_EQ(ranks.Set.size(), 1u);
    EXPECT_EQ(ranks.Set[0], std::pair(cell, int32_t{1}));
    EXPECT_EQ(Restored.back().Place.Kind, TChangedPlace::TKind::Rank);
    EXPECT_EQ(Restored.back().Place.Cell, cell);

    // The page is left with the rank undone: its save writes the file's own ranks, and the
    // step made again from another page writes the rank into the file.
    Stacks.SetRanksInMemory(nullptr);
    const TFileBytes bytes = ReadFileBytes(Problem);
    // The same bytes before and after say that the save changed nothing in the file. The undone
    // step has to survive that, or the redo below would have nothing to make.
    Stacks.RanksSaved(Problem, bytes, bytes);
    EXPECT_EQ(Stack().count(), 1);
    ASSERT_TRUE(Stacks.Redo(Stacks.HistoryOf(Problem), nullptr));
    // The key carries row 1 and alternative 0 of the cell, and its value is the new rank 2. Only
    // this entry is looked for, as the rest of the file is not the matter here.
    EXPECT_NE(ReadBytes(Problem).find("Ind_A_1*0=2"), std::string::npos) << ReadBytes(Problem);
}

TEST_F(UndoStacksTest, AFileChangedOutsideIsLeftAndTheHistoryCleared)
{
    Rename("Дача");
    WriteBytes(Problem, "чужое");
    EXPECT_FALSE(Stacks.Undo(Stacks.HistoryOf(Problem), nullptr));
    EXPECT_EQ(ReadBytes(Problem), "чужое");
    // The remaining step starts from bytes that are no longer in the file, so the stack and the
    // history are both emptied.
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(Stacks.HistoryOf(Problem).CanUndo());
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text,
              "Файл задачи изменён вне программы: отменить изменение нельзя.");
    EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Warning);
    // Pages reload on this signal, and a refused undo has brought nothing back to show.
    EXPECT_TRUE(Restored.empty());
}

TEST_F(UndoStacksTest, AFailedWriteShowsTheBoxOfAFailedSaveAndCanBeTriedAgain)
{
    Rename("Дача");
    {
        // Writes fail only while this object lives, so the block ends before the second attempt.
        const TFullDisk full;
        EXPECT_FALSE(Stacks.Undo(Stacks.HistoryOf(Problem), nullptr));
    }
    EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Дача\r\nCount=1\r\n");
    // A failed write leaves the step in force, unlike a foreign change, which clears the history.
    // That is what lets the same undo succeed once there is room again.
    EXPECT_EQ(Stack().index(), 1);
    EXPECT_TRUE(Restored.empty());
    ASSERT_EQ(Answers.Asked().size(), 1u);
    const TMessageRequest& box = Answers.Asked()[0];
    EXPECT_EQ(box.Icon, TMsgIcon::Error);
    EXPECT_EQ(box.Caption, TApplication::Title());
    EXPECT_TRUE(box.Text.contains("No space left on device")) << box.Text.toStdString();

    ASSERT_TRUE(Stacks.Undo(Stacks.HistoryOf(Problem), nullptr));
    EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Дом\r\nCount=1\r\n");
}

// A deletion to the trash, with a trash that can be made and with none (the folder of the
// user's data a regular file), then a file of the same name made meanwhile, and the undo.
TEST_F(UndoStacksTest, ADeletedFileGoesToTheTrashWhereThereIsOneAndComesBack)
{
    const std::string bytes = ReadBytes(Problem);
    // Each round ends with the problem back in place with its first bytes, so the second one
    // starts from the same file.
    for (const bool hasTrash : {true, false}) {
        SCOPED_TRACE(hasTrash ? "with a trash" : "without a trash");
        // Removes the folder and the trash of the round before; a path that does not exist is no
        // error for remove_all.
        std::filesystem::remove_all(DataHome);
        if (hasTrash) {
            std::filesystem::create_directory(DataHome); // the trash is made inside
        } else {
            // No folder can be made below a regular file, so no trash can be had. The deletion
            // must still go through and stay undoable.
            WriteBytes(DataHome, "не папка");
        }
        Stacks.DeleteToTrash(Problem,
                             {DeletedDescription(TStoreFile::Problem, "Задача"), TChangedPlace{}});
        EXPECT_FALSE(std::filesystem::exists(Problem));
        // The desktop trash keeps the file under files and a note about it under info, so both
        // have to be checked, after the deletion and after the undo.
        const auto inTrash = DataHome / "Trash" / "files" / "Задача.vrz";
        const auto note = DataHome / "Trash" / "info" / "Задача.vrz.trashinfo";
        if (hasTrash) {
            EXPECT_EQ(ReadBytes(inTrash), bytes);
            EXPECT_TRUE(std::filesystem::exists(note));
        }
        EXPECT_EQ(Stacks.StackOf(Stacks.StoreHistory()).undoText(), "удаление задачи «Задача»");

        // A new file takes the name of the deleted one. The undo may not overwrite it, but the
        // step is kept, since the obstacle can be removed.
        WriteBytes(Problem, "новая");
        EXPECT_FALSE(Stacks.Undo(Stacks.StoreHistory(), nullptr));
        ASSERT_EQ(Answers.Asked().size(), 1u);
        EXPECT_EQ(Answers.Asked()[0].Text,
                  "Файл «Задача.vrz» уже есть: отменить изменение нельзя, пока он на этом месте.");
        EXPECT_EQ(ReadBytes(Problem), "новая");
        EXPECT_TRUE(Stacks.StoreHistory().CanUndo());
        // Without this the second round would count the box of the first as well and find two
        // instead of one.
        Answers.Forget();

        std::filesystem::remove(Problem);
        ASSERT_TRUE(Stacks.Undo(Stacks.StoreHistory(), nullptr));
        EXPECT_EQ(ReadBytes(Problem), bytes);
        EXPECT_EQ(Restored.back().File, Problem);
        // A step of the store reports the file that came back and leaves the problem empty, which
        // tells it from a step inside a problem.
        EXPECT_TRUE(Restored.back().Problem.empty());
        if (hasTrash) {
            EXPECT_FALSE(std::filesystem::exists(inTrash));
            EXPECT_FALSE(std::filesystem::exists(note)) << "the trash lists a file taken back";
        }
        // Nothing else may remain beside the problem, such as a copy kept for the undo; "share" is
        // there in both rounds, as a folder or as a regular file.
        EXPECT_EQ(NamesIn(Folder.Path()), (std::vector<std::string>{"share", "Задача.vrz"}));
    }
}

TEST_F(UndoStacksTest, ARenameTakenBackKeepsTheProblemsHistory)
{
    Rename("Дача");
    // The reference is kept across the rename and its undo, and the addresses are compared: the
    // history must be the same object under either name, not a copy.
    TProblemHistory& history = Stacks.HistoryOf(Problem);
    const auto renamed = Folder / "Дом.vrz";
    std::filesystem::rename(Problem, renamed);
    // The rename has already been done on disk; this call records it and moves the history to the
    // new path.
    Stacks.RecordStoreRename(Problem, renamed,
                             {RenamedDescription(TStoreFile::Problem, "Задача", "Дом"), {}});
    EXPECT_EQ(&Stacks.HistoryOf(renamed), &history) << "the history follows the file";

    ASSERT_TRUE(Stacks.Undo(Stacks.StoreHistory(), nullptr));
    EXPECT_EQ(Restored.back().File, Problem);
    EXPECT_EQ(&Stacks.HistoryOf(Problem), &history);
    // The step was recorded before the rename and must still find its file after the name has
    // changed twice.
    ASSERT_TRUE(Stacks.Undo(history, nullptr));
    EXPECT_EQ(ReadBytes(Problem), "[Alt]\r\nA_0=Дом\r\nCount=1\r\n");
}

} // namespace
} // namespace vorsinta

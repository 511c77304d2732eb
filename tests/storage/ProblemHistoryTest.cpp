// Histories of random sessions across the store, the list pages and the matrix page: undoing
// every step gives back every byte of the data folder, redoing them gives the session's end.
#include "WritingOperations.h"

#include "model/TSolElem.h"
#include "storage/ComUnit.h"
#include "storage/IniDocument.h"
#include "storage/Judgements.h"
#include "storage/ProblemFile.h"
#include "storage/ProblemHistory.h"
#include "storage/ProblemStore.h"
#include "storage/RanksFile.h"
#include "storage/SystemCalls.h"
#include "storage/UndoHistories.h"

#include "testkit/DataFolderAt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace vorsinta {
namespace {

using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TDataFolderAt;
using testkit::TTempFolder;
using testkit::WriteBytes;

// Every file of a folder with its bytes.
using TFolderBytes = std::map<std::string, std::string>;

// The map is ordered by name, so two snapshots are equal only when the same names hold the same
// bytes. A file that was added, lost or renamed shows up just as a changed byte does.
TFolderBytes BytesIn(const std::filesystem::path& folder)
{
    TFolderBytes files;
    for (const std::string& name : NamesIn(folder)) {
        files[name] = ReadBytes(folder / name);
    }
    return files;
}

// A folder standing for the user's trash; one that takes nothing stands for a system without.
class TFolderTrash : public TTrashCan {
public:
    TFolderTrash(std::filesystem::path folder, bool takes)
        : FFolder(std::move(folder)), FTakes(takes)
    {
    }
    std::optional<std::filesystem::path> MoveToTrash(const std::filesystem::path& file) override
    {
        // Nothing is moved here: the empty result tells the caller that the file still lies in its
        // place.
        if (!FTakes) {
            return std::nullopt;
        }
        // The growing number keeps two deletions of one name apart: the first "Дом.vrz" becomes
        // "Дом.vrz.1" and the next "Дом.vrz.2". Without it the second move would replace the first
        // file, and its undo would bring back the wrong bytes.
        const auto inTrash = FFolder / (file.filename().string() + "." + std::to_string(++FMoved));
        // A rename does not copy, so both folders must be on one file system; otherwise it throws.
        std::filesystem::rename(file, inTrash);
        return inTrash;
    }
    // Nothing is noted about a moved file besides the file itself, so there is nothing to drop.
    void Forget(const std::filesystem::path&) override {}

private:
    std::filesystem::path FFolder;
    bool FTakes;
    int FMoved = 0;
};

// The ranks of the matrix page while it is shown.
class TMatrixRows : public TRanksInMemory {
public:
    // Makes one row for each criterion of the problem and then loads the ranks from the same
    // reading. The alternatives are cut at MaxAlternatives, and the random picks of the session
    // stay below that count.
    explicit TMatrixRows(const TIniDocument& problem)
    {
        const TProblemReading reading(problem);
        Alternatives =
            std::min<int>(reading.Count(TNameList::Alternatives), TSolElem::MaxAlternatives);
        for (int32_t i = 0; i < reading.Count(TNameList::Criteria); ++i) {
            FOwned.push_back(std::make_unique<TSolElem>(reading.Name(TNameList::Criteria, i)));
            Rows.push_back(FOwned.back().get());
        }
        // The rows must all be there first, since this call fills the ranks of the rows it is
        // handed.
        LoadRanks(Rows, Alternatives, reading);
    }
    // The way by which undo and redo reach the open page: the session passes this object as the
    // ranks in memory.
    void SetRank(const TRankCell& cell, int32_t rank) override { RankAt(cell) = rank; }
    // A cell without an alternative stands for the rank of the criterion itself, one with an
    // alternative for that alternative's rank under the criterion. The result is a reference, so
    // it serves for reading and for writing. Nothing is checked: the row must be below
    // Rows.size().
    int32_t& RankAt(const TRankCell& cell)
    {
        TSolElem& row = *Rows[cell.Row];
        return cell.Alternative ? row.IndexA[*cell.Alternative] : row.IndexQ;
    }

    std::vector<TSolElem*> Rows;
    int Alternatives = 0;

private:
    // Owns what Rows points to. Each row is a heap object of its own, so the pointers in Rows stay
    // valid while this vector grows.
    std::vector<std::unique_ptr<TSolElem>> FOwned;
};

// A user's session: the problems page's history, one per problem, and the order of the steps.
class TSession {
public:
    TSession(unsigned seed, const std::filesystem::path& trashFolder, bool trashTakes)
        : FRandom(seed), FTrash(trashFolder, trashTakes)
    {
    }

    // Each action runs on the page that is open at the moment. The matrix page is closed at the
    // end, so that its ranks are in the file before the test takes its snapshot, and so that
    // UndoAll and RedoAll work on files alone.
    void RunActions(int count)
    {
        for (int action = 0; action < count; ++action) {
            FMatrix ? RunMatrixAction() : RunPageAction();
        }
        if (FMatrix) {
            LeaveMatrix();
        }
    }

    // Each entry of FDone names the history whose newest step comes next. Steps recorded as store,
    // A, B, store are undone as store, B, A, store, across the histories. The order matters: a
    // rename must be taken back before the older steps that know the file by its former path.
    // FDone itself is left as it is for RedoAll.
    void UndoAll()
    {
        for (auto it = FDone.rbegin(); it != FDone.rend(); ++it) {
            Undo(**it);
        }
    }

    // Walks the same entries forward, so it needs a full UndoAll before it.
    void RedoAll()
    {
        for (TProblemHistory* history : FDone) {
            Redo(*history);
        }
    }

private:
    // Gives 0 to count - 1, so the count must be at least 1. The random choices all come from
    // here, which lets a seed repeat its session; the distribution may give other numbers with
    // another standard library.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }

    TProblemHistory& HistoryOf(const std::filesystem::path& problem)
    {
        return FHistories.Of(problem);
    }

    // Keeps FDone in step with the histories: one entry is added for one recorded step. It stores
    // the address of the history, which therefore has to stay where it is for the whole session.
    void Record(TProblemHistory& history, TUndoStep step)
    {
        FUndone.clear(); // a new step drops the undone ones
        history.Record(std::move(step));
        FDone.push_back(&history);
    }

    void Undo(TProblemHistory& history)
    {
        // With the matrix page open its rows are passed, so a rank step can change them in memory;
        // with the page closed the pointer is null and the step has only the file to work on.
        FHistories.Undo(history, FMatrix ? &*FMatrix : nullptr, &FTrash);
    }

    void Redo(TProblemHistory& history)
    {
        FHistories.Redo(history, FMatrix ? &*FMatrix : nullptr, &FTrash);
    }

    // No names give no pick, as Pick(0) would ask for a number between 0 and -1.
    std::optional<std::string> PickName(const std::vector<std::string>& names)
    {
        if (names.empty()) {
            return std::nullopt;
        }
        return names[static_cast<std::size_t>(Pick(static_cast<int>(names.size())))];
    }

    // A file replaced by an operation of the store, recorded when it changed.
    void RecordReplacement(TProblemHistory& history, const std::filesystem::path& path,
                           const std::function<void()>& operation)
    {
        // Read before the operation runs, and empty as an optional when there is no file yet. The
        // operation has to leave a file behind, since the bytes after it are read as a plain
        // string.
        TFileBytes before = ReadFileBytes(path);
        operation();
        std::string after = ReadBytes(path);
        // A file that was missing differs even from an empty new one, so its creation is recorded.
        // An operation that writes the same bytes again leaves no step, neither in the history nor
        // in FDone.
        if (before != after) {
            Record(history, FileReplaced(path, std::move(before), std::move(after)));
        }
    }

    void SaveList(const std::string& problem, TNameList list)
    {
        const auto path = ProblemFilePath(problem);
        // Between 2 and 9 names, drawn from the twenty "Пункт 0" to "Пункт 19", so a list may well
        // hold the same name twice.
        std::vector<std::string> names(static_cast<std::size_t>(2 + Pick(8)));
        for (std::string& name : names) {
            name = "Пункт " + std::to_string(Pick(20));
        }
        // The document is opened inside the operation, after the earlier bytes have been read. The
        // judgements are normalised last, when the new list is already in the document.
        RecordReplacement(HistoryOf(path), path, [&] {
            TIniDocument doc(path);
            WriteNameList(doc, list, names);
            NormaliseJudgements(doc);
        });
    }

    void RunPageAction()
    {
        // Listed afresh for each action, because earlier ones have created, renamed and deleted
        // files. Either pick may be empty, and the cases that need it then do nothing.
        const auto problem = PickName(ListProblemNames());
        const auto templateName = PickName(ListTemplateNames());
        // Of the eight numbers five stand for one store operation each, 5 and 6 both change a
        // list, and 7 opens the matrix page.
        switch (Pick(8)) {
        case 0: {
            // The counter is shared with the renames and never goes back, so a new name cannot
            // meet a file made earlier in the session.
            const std::string name = "Новая " + std::to_string(++FNames);
            // A failed ASSERT leaves only this method; RunActions goes on with the next action.
            ASSERT_TRUE(CreateProblemFile(name));
            Record(FHistories.Store(), FileCreated(ProblemFilePath(name), ""));
            break;
        }
        case 1:
            if (templateName) {
                // The target may exist already: the template "Шаблон Квартира" leads to
                // "Квартира", whose present bytes then become the state to go back to.
                RecordReplacement(FHistories.Store(),
                                  ProblemFilePath(ProblemNameForTemplate(*templateName)),
                                  [&] { CreateProblemFromTemplate(*templateName); });
            }
            break;
        case 2:
            if (problem) {
                const std::string name = "Другая " + std::to_string(++FNames);
                const auto from = ProblemFilePath(*problem);
                const auto to = ProblemFilePath(name);
                ASSERT_TRUE(RenameProblemFile(*problem, name));
                Record(FHistories.Store(), FileRenamed(from, to, ReadBytes(to)));
                // The problem's own history has to follow the file, so that HistoryOf finds its
                // older steps under the new path and later steps join them.
                FHistories.FileMoved(from, to);
            }
            break;
        case 3:
            if (problem) {
                // The deletion is carried out by running its own step, with the trash if that
                // takes files. It must run before Record, which takes steps that are already done.
                TUndoStep deletion = FileDeletion(ProblemFilePath(*problem));
                RedoStep(deletion, nullptr, &FTrash);
                Record(FHistories.Store(), std::move(deletion));
            }
            break;
        case 4:
            if (problem) {
                RecordReplacement(FHistories.Store(),
                                  TemplateFilePath(TemplateNameForProblem(*problem)),
                                  [&] { SaveProblemAsTemplate(*problem); });
            }
            break;
        case 5:
        case 6:
            if (problem) {
                SaveList(*problem, Pick(2) == 0 ? TNameList::Alternatives : TNameList::Criteria);
            }
            break;
        default:
            if (problem) {
                // The path is set first, as the rows are read from it, and LeaveMatrix later saves
                // to it. Opening the page records no step.
                FMatrixPath = ProblemFilePath(*problem);
                FMatrix.emplace(TIniDocument(FMatrixPath));
            }
        }
    }

    void RunMatrixAction()
    {
        TProblemHistory& history = HistoryOf(FMatrixPath);
        // Numbers 0 to 5 change a rank, 6 undoes, 7 redoes, 8 and 9 leave the page. A number whose
        // condition fails falls to the branches below: with no criteria, 3 undoes a rank step if
        // there is one, else redoes one, else leaves.
        const int action = Pick(10);
        if (action < 6 && !FMatrix->Rows.empty()) {
            TRankCell cell;
            cell.Row = static_cast<std::size_t>(Pick(static_cast<int>(FMatrix->Rows.size())));
            // Two times out of three the cell is that of an alternative, otherwise that of the
            // criterion itself.
            if (FMatrix->Alternatives > 0 && Pick(3) > 0) {
                cell.Alternative = static_cast<std::size_t>(Pick(FMatrix->Alternatives));
            }
            int32_t& rank = FMatrix->RankAt(cell);
            // The new rank lies between 1 and 10 and always differs from an old one in that range.
            // From 3 the picks 0 to 8 give 4 to 10, then 1 and 2; only a pick of 9 would give 3
            // again. The old rank goes into the change here, before the next line overwrites it
            // through the reference.
            const TRankChange change{cell, rank, 1 + (rank + Pick(9)) % 10};
            rank = change.After;
            Record(history, RankChanged(FMatrixPath, change));
        } else if (action < 7 && history.CanUndo() && history.NextUndo().Rank) {
            // Only a rank step is undone here, since undoing a step of the file would change it
            // beneath the open page. While the page is open no other history gets steps, so the
            // last entry of FDone is the one that belongs to this undo.
            Undo(history);
            FUndone.push_back(FDone.back());
            FDone.pop_back();
        } else if (action < 8 && !FUndone.empty()) {
            // FUndone holds just the steps undone since the page was opened and since the last new
            // step, and its last entry is the next to redo.
            Redo(history);
            FDone.push_back(FUndone.back());
            FUndone.pop_back();
        } else {
            LeaveMatrix();
        }
    }

    // The bytes are read on both sides of SaveRanks, so that the histories can tie the rank steps
    // of this visit to what the file held before and after it.
    void LeaveMatrix()
    {
        const TFileBytes before = ReadFileBytes(FMatrixPath);
        TIniDocument doc(FMatrixPath);
        SaveRanks(FMatrix->Rows, FMatrix->Alternatives, doc);
        FHistories.RanksSaved(FMatrixPath, before, ReadFileBytes(FMatrixPath));
        // Must come after SaveRanks, which uses the rows. From here on the session counts as being
        // on the list pages.
        FMatrix.reset();
        FUndone.clear(); // their steps are now steps of the file, redone from any page
    }

    std::mt19937 FRandom;
    TFolderTrash FTrash;
    TUndoHistories FHistories;
    std::vector<TProblemHistory*> FDone;   // the history of every done step, oldest first
    std::vector<TProblemHistory*> FUndone; // the same of the steps undone on the matrix page
    std::optional<TMatrixRows> FMatrix;
    std::filesystem::path FMatrixPath;
    int FNames = 0;
};

// Two problems, one of 9 alternatives and 8 criteria, and a template of it.
void FillDataFolder()
{
    TIniDocument full(ProblemFilePath("Квартира"));
    for (int step = 0; step < 4; ++step) {
        testkit::RunWritingStep(full, step);
    }
    TIniDocument small(ProblemFilePath("Машина"));
    WriteNameList(small, TNameList::Alternatives, {"Лада", "Волга"});
    WriteNameList(small, TNameList::Criteria, {"Цена", "Расход"});
    // Ranked already, so that the first visit of the matrix page writes nothing of its own.
    testkit::WritingOperations()[3].Run(small, 1);
    // Comes last, because the template is made from what the problem's file holds by now.
    SaveProblemAsTemplate("Квартира");
}

// Takes the bytes of the folder before and after a random session, then checks that undoing leads
// to the first snapshot and redoing to the second.
TEST(ProblemHistory, UndoOfARandomSessionGivesBackEveryByteAndRedoItsEnd)
{
    struct TCase {
        unsigned Seed;
        int Actions;
        bool TrashTakes;
    };
    // Three of the eight sessions have a trash that takes nothing, where a deleted file can only
    // come back from what its step keeps.
    for (const TCase c :
         {TCase{1, 10, true}, TCase{2, 30, true}, TCase{3, 20, false}, TCase{4, 30, false},
          TCase{5, 25, true}, TCase{6, 30, true}, TCase{7, 15, false}, TCase{8, 30, true}}) {
        SCOPED_TRACE("seed " + std::to_string(c.Seed));
        TTempFolder folder;
        TTempFolder trash;
        // Has to stand before FillDataFolder, which finds its files through the data folder set
        // here.
        const TDataFolderAt dataFolder(folder.Path());
        FillDataFolder();
        const TFolderBytes original = BytesIn(folder.Path());

        TSession session(c.Seed, trash.Path(), c.TrashTakes);
        session.RunActions(c.Actions);
        const TFolderBytes end = BytesIn(folder.Path());
        // Without a change the comparisons below would hold even if undo did nothing.
        ASSERT_NE(end, original) << "the session changed nothing";

        session.UndoAll();
        EXPECT_EQ(BytesIn(folder.Path()), original);
        EXPECT_TRUE(NamesIn(trash.Path()).empty()) << "undo leaves what it took back in the trash";
        session.RedoAll();
        EXPECT_EQ(BytesIn(folder.Path()), end);
    }
}

// A problem of two alternatives whose list the user has changed once.
struct TEditedProblem {
    // Must be declared before Path, whose initial value is built from it.
    TTempFolder Folder;
    std::filesystem::path Path = Folder / "Задача.vrz";
    std::string Before = "[Alt]\r\nA_0=Дом\r\nA_1=Дача\r\nCount=2\r\n";
    std::string After;
    TProblemHistory History;

    TEditedProblem()
    {
        WriteBytes(Path, Before);
        TIniDocument doc(Path);
        WriteNameList(doc, TNameList::Alternatives, {"Дом", "Домик в деревне"});
        After = ReadBytes(Path);
        // The step describes a change that is already in the file; Record does not write it. After
        // is read back from the file, so the step holds exactly the bytes that undo will find
        // there.
        History.Record(FileReplaced(Path, Before, After));
    }
};

TEST(ProblemHistory, ANewStepAfterUndoDropsTheUndoneOnes)
{
    TEditedProblem problem;
    problem.History.Undo(nullptr, nullptr);
    WriteBytes(problem.Path, "[Alt]\r\nCount=0\r\n");
    // After the undo the file held Before again, so the new step starts from there. It takes the
    // place of the undone one, which is why the count stays at 1.
    problem.History.Record(FileReplaced(problem.Path, problem.Before, "[Alt]\r\nCount=0\r\n"));
    EXPECT_FALSE(problem.History.CanRedo());
    EXPECT_EQ(problem.History.Count(), 1u);
    problem.History.Undo(nullptr, nullptr);
    EXPECT_EQ(ReadBytes(problem.Path), problem.Before);
}

// Undo compares the file with the bytes the step left. Here a section was added from outside, so
// it throws, and the history is emptied because its steps no longer lead to what the file holds.
TEST(ProblemHistory, AFileChangedOutsideIsNotWrittenAndClearsTheHistory)
{
    TEditedProblem problem;
    const std::string outside = problem.After + "[Memo]\r\ntext=чужое\r\n";
    WriteBytes(problem.Path, outside);
    EXPECT_THROW(problem.History.Undo(nullptr, nullptr), EOutsideChange);
    EXPECT_EQ(ReadBytes(problem.Path), outside);
    EXPECT_FALSE(problem.History.CanUndo());
    EXPECT_FALSE(problem.History.CanRedo());
}

// A file of the old name made meanwhile: the undo of a deletion or a rename refuses, writes
// nothing, and can be tried again once the file is gone.
TEST(ProblemHistory, AFileInTheWayStopsTheUndoAndKeepsTheHistory)
{
    for (const bool trashTakes : {true, false}) {
        SCOPED_TRACE(trashTakes ? "deleted to the trash" : "deleted for good");
        TTempFolder folder;
        TTempFolder trashFolder;
        TFolderTrash trash(trashFolder.Path(), trashTakes);
        const auto deleted = folder / "Задача.vrz";
        const auto renamed = folder / "Старое.vrz";
        WriteBytes(deleted, "[Alt]\r\nCount=0\r\n");
        WriteBytes(renamed, "[Qual]\r\nCount=0\r\n");
        TProblemHistory history;
        TUndoStep deletion = FileDeletion(deleted);
        // The deletion is recorded first and the rename second, so the undo below meets the rename
        // first.
        RedoStep(deletion, nullptr, &trash);
        history.Record(std::move(deletion));
        std::filesystem::rename(renamed, folder / "Новое.vrz");
        history.Record(FileRenamed(renamed, folder / "Новое.vrz", "[Qual]\r\nCount=0\r\n"));

        WriteBytes(renamed, "в пути");
        EXPECT_THROW(history.Undo(nullptr, &trash), EFileInTheWay);
        std::filesystem::remove(renamed);
        // Works without recording anything anew: the refused undo has left the step where it was.
        history.Undo(nullptr, &trash);
        EXPECT_EQ(ReadBytes(renamed), "[Qual]\r\nCount=0\r\n");

        WriteBytes(deleted, "в пути");
        // Caught by hand rather than with EXPECT_THROW, since the text shown to the user is
        // checked too.
        try {
            history.Undo(nullptr, &trash);
            ADD_FAILURE() << "the undo replaced a file";
        } catch (const EFileInTheWay& e) {
            EXPECT_EQ(std::string(e.what()), "Файл «Задача.vrz» уже есть: отменить изменение "
                                             "нельзя, пока он на этом месте.");
        }
        EXPECT_EQ(ReadBytes(deleted), "в пути");
        // The rename has been taken back, so the one step left is the refused deletion.
        EXPECT_EQ(history.Done(), 1u);
        std::filesystem::remove(deleted);
        history.Undo(nullptr, &trash);
        EXPECT_EQ(ReadBytes(deleted), "[Alt]\r\nCount=0\r\n");
        EXPECT_TRUE(NamesIn(trashFolder.Path()).empty());
    }
}

// Makes the call numbered FailAt through the seam fail with EIO; counts them all.
class TFailingCall {
public:
    // A number of 0 makes nothing fail, because the first call is already counted as 1; such an
    // object only counts. The former table is kept and put back by the destructor. The count is
    // static, as the replacements capture nothing, so only one object may live at a time.
    explicit TFailingCall(int failAt) : FSaved(SystemCalls())
    {
        Calls = 0;
        FailAt = failAt;
        TSystemCalls& calls = SystemCalls();
        calls.Open = [](const char* p, int f, mode_t m) {
            return Fails() ? -1 : RealSystemCalls().Open(p, f, m);
        };
        calls.Read = [](int fd, void* b, size_t n) -> ssize_t {
            return Fails() ? -1 : RealSystemCalls().Read(fd, b, n);
        };
        calls.Write = [](int fd, const void* b, size_t n) -> ssize_t {
            return Fails() ? -1 : RealSystemCalls().Write(fd, b, n);
        };
        calls.Fsync = [](int fd) { return Fails() ? -1 : RealSystemCalls().Fsync(fd); };
        calls.Rename = [](const char* a, const char* b) {
            return Fails() ? -1 : RealSystemCalls().Rename(a, b);
        };
        calls.RenameNoReplace = [](const char* a, const char* b) {
            return Fails() ? -1 : RealSystemCalls().RenameNoReplace(a, b);
        };
        calls.Unlink = [](const char* p) { return Fails() ? -1 : RealSystemCalls().Unlink(p); };
        calls.Fstat = [](int fd, struct stat* s) {
            return Fails() ? -1 : RealSystemCalls().Fstat(fd, s);
        };
        calls.Fchmod = [](int fd, mode_t m) {
            return Fails() ? -1 : RealSystemCalls().Fchmod(fd, m);
        };
    }
    ~TFailingCall() { SystemCalls() = FSaved; }

    static inline int Calls = 0;
    static inline int FailAt = 0;

private:
    static bool Fails()
    {
        // Just one call fails and the later ones go through, so whatever the code does to clean up
        // after the failure really happens.
        if (++Calls != FailAt) {
            return false;
        }
        // Set as a failed system call would set it, for the code that builds its error from errno.
        errno = EIO;
        return true;
    }
    TSystemCalls FSaved;
};

TEST(ProblemHistory, AFailedUndoLeavesTheFileAndTheHistoryAsTheyWere)
{
    struct TCase {
        std::string Name;
        // Carries out the change on the existing file and gives the step that describes it as
        // done.
        std::function<TUndoStep(const std::filesystem::path&)> Make;
    };
    const std::vector<TCase> cases = {
        {"replacement",
         [](const std::filesystem::path& path) {
             const std::string before = ReadBytes(path);
             WriteBytes(path, "[Alt]\r\nCount=0\r\n");
             return FileReplaced(path, before, "[Alt]\r\nCount=0\r\n");
         }},
        {"deletion",
         [](const std::filesystem::path& path) {
             TUndoStep step = FileDeletion(path);
             // Without a trash the file is gone for good, and undo must write it anew from the
             // step.
             RedoStep(step, nullptr, nullptr);
             return step;
         }},
        {"creation",
         [](const std::filesystem::path& path) {
             std::filesystem::remove(path);
             WriteBytes(path, "");
             return FileCreated(path, "");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempFolder folder;
        const auto path = folder / "Задача.vrz";
        WriteBytes(path, "[Alt]\r\nA_0=Дом\r\nCount=1\r\n");
        TProblemHistory history;
        TUndoStep step = c.Make(path);
        // Copied now, since the step is moved into the history on the next line.
        const TFileBytes before = step.Before;
        history.Record(std::move(step));
        const TFileBytes after = ReadFileBytes(path);
        int calls = 0;
        {
            TFailingCall counting(0);
            // A second history with the same step is used for counting, so the one under test
            // stays untouched. The count is read before the redo, which only brings the file back
            // and must not add its own calls.
            TProblemHistory probe;
            probe.Record(history.NextUndo());
            probe.Undo(nullptr, nullptr);
            calls = TFailingCall::Calls;
            probe.Redo(nullptr, nullptr);
        }
        ASSERT_GT(calls, 1);
        // A failure reported leaves all as it was; the flush of the folder after a move or a
        // removal is the one call whose failure is not worth an error.
        int reported = 0;
        for (int failAt = 1; failAt <= calls; ++failAt) {
            bool failed = false;
            {
                // The inner block ends the object's life before the checks, so that they read the
                // file through the real calls.
                TFailingCall failing(failAt);
                try {
                    history.Undo(nullptr, nullptr);
                } catch (const std::exception&) {
                    failed = true;
                }
            }
            const std::string where = "call " + std::to_string(failAt);
            if (!failed) {
                // No error means that the undo was done in full; the redo then restores the state
                // in which the next round starts.
                EXPECT_EQ(ReadFileBytes(path), before) << where;
                history.Redo(nullptr, nullptr);
                continue;
            }
            ++reported;
            EXPECT_EQ(ReadFileBytes(path), after) << where;
            // Counts the names in the folder, so a temporary file left by the failed undo would
            // show: one file if the step had left one, none after the deletion.
            EXPECT_EQ(NamesIn(folder.Path()).size(), after ? 1u : 0u) << where;
            EXPECT_EQ(history.Done(), 1u) << where;
        }
        // At most three of the calls may fail without an error being reported.
        EXPECT_GE(reported, calls - 3);
        // After all the failed tries the same step can still be undone.
        history.Undo(nullptr, nullptr);
        EXPECT_EQ(ReadFileBytes(path), before);
    }
}

TEST(ProblemHistory, TheOldestStepsGoBeyondTheLimits)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // One letter repeated 100 times: 'a' for step 0, 'b' for step 1, up to 'i' for step 8. The
    // content read at the end thus tells how far undo went.
    const auto content = [](int step) {
        return std::string(100, static_cast<char>('a' + step % 26));
    };
    struct TCase {
        std::string Name;
        THistoryLimits Limits;
        std::size_t Kept;
    };
    // A step here holds 100 bytes before and 100 after. Under the limit of 650 bytes three steps
    // fit with 600, while a fourth would make 800; in the first case the number of steps is what
    // limits.
    for (const TCase& c : {TCase{"steps", {5, 1u << 20}, 5}, TCase{"bytes", {200, 650}, 3}}) {
        SCOPED_TRACE(c.Name);
        WriteBytes(path, content(0));
        TProblemHistory history(c.Limits);
        for (int step = 1; step <= 8; ++step) {
            WriteBytes(path, content(step));
            history.Record(FileReplaced(path, content(step - 1), content(step)));
        }
        EXPECT_EQ(history.Count(), c.Kept);
        EXPECT_LE(history.KeptBytes(), c.Limits.KeptBytes);
        while (history.CanUndo()) {
            history.Undo(nullptr, nullptr);
        }
        // Undo ends where the oldest kept step began: with 5 of the 8 steps kept that is
        // content(3), all 'd', with 3 kept it is content(5), all 'f'.
        EXPECT_EQ(ReadBytes(path), content(static_cast<int>(8 - c.Kept)));
    }
}

} // namespace
} // namespace vorsinta

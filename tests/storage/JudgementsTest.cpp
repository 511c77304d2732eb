/*
 * Checks how NormaliseJudgements rebuilds the section QualM from the counts in Alt and Qual,
 * comparing the bytes of the file before and after. A table of small files covers which pairs are
 * kept, added or dropped; separate tests cover a second run, a failed rename, counts that are too
 * large and the form without an argument, which works on the global CurrentProblem. Two tests put
 * a TRenameSeam into the shared table SystemCalls(); it has to be the only one alive, since its
 * count and its switch are static.
 */
#include "storage/Judgements.h"
#include "storage/ComUnit.h"
#include "storage/SystemCalls.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

// Counts the renames, that is the replacements of files, while it lives; fails them on demand.
class TRenameSeam {
public:
    // Copies the whole table before Rename is replaced, so that the destructor can put back
    // whatever was there.
    TRenameSeam() : FSaved(SystemCalls())
    {
        Count = 0;
        Fail = false;
        // The lambda captures nothing and so reaches only static members, which is why the
        // constructor has to reset them for each test.
        SystemCalls().Rename = [](const char* from, const char* to) {
            ++Count;
            if (Fail) {
                errno = EIO;
                return -1;
            }
            // Goes through RealSystemCalls(): Rename in SystemCalls() is this lambda now and would
            // call itself without end.
            return RealSystemCalls().Rename(from, to);
        };
    }
    ~TRenameSeam() { SystemCalls() = FSaved; }
    TRenameSeam(const TRenameSeam&) = delete;
    TRenameSeam& operator=(const TRenameSeam&) = delete;

    static inline int Count = 0;
    static inline bool Fail = false;

private:
    TSystemCalls FSaved;
};

std::string Counts(int criteria, int alternatives)
{
    // Alt is written first although criteria is the first parameter: Counts(3, 2) gives Count=2
    // under Alt and Count=3 under Qual.
    return "[Alt]\r\nCount=" + std::to_string(alternatives) +
           "\r\n[Qual]\r\nCount=" + std::to_string(criteria) + "\r\n";
}

struct TRebuildCase {
    const char* Name;
    std::string Before;
    std::string After;
};

class RebuildTable : public ::testing::TestWithParam<TRebuildCase> {};

TEST_P(RebuildTable, HoldsOneKeyPerPresentPairInOrder)
{
    const TRebuildCase& c = GetParam();
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    WriteBytes(path, c.Before);
    TIniDocument doc(path);
    NormaliseJudgements(doc);
    EXPECT_EQ(ReadBytes(path), c.After);
}

// With n criteria and m alternatives the section holds n(n-1)/2 pairs of criteria, then m(m-1)/2
// pairs of alternatives for each criterion. Three and two give 3 + 3*1 = 6 keys, three and three
// give 3 + 3*3 = 12.
INSTANTIATE_TEST_SUITE_P(
    Sections, RebuildTable,
    ::testing::Values(
        // Stale pair dropped, missing ones added with 1, the section goes to the end.
        TRebuildCase{"three_criteria_two_alternatives",
                     "[QualM]\r\nQ_0*Q_1=5\r\nQ_0*Q_3=4\r\n" + Counts(3, 2),
                     Counts(3, 2) + "[QualM]\r\nQ_0*Q_1=5\r\nQ_0*Q_2=1\r\nQ_1*Q_2=1\r\n"
                                    "A_0*A_1&Q_0=1\r\nA_0*A_1&Q_1=1\r\nA_0*A_1&Q_2=1\r\n"},
        // Keys stored in another order come out in the fixed one; values as integers read.
        TRebuildCase{"three_by_three_reordered",
                     Counts(3, 3) + "[QualM]\r\nA_1*A_2&Q_2=9\r\nq_1*q_2= 07\r\n"
                                    "Q_0*Q_2=abc\r\nA_0*A_1&Q_0=$A\r\nOther=x\r\n",
                     Counts(3, 3) + "[QualM]\r\nQ_0*Q_1=1\r\nQ_0*Q_2=1\r\nQ_1*Q_2=7\r\n"
                                    "A_0*A_1&Q_0=10\r\nA_0*A_2&Q_0=1\r\nA_1*A_2&Q_0=1\r\n"
                                    "A_0*A_1&Q_1=1\r\nA_0*A_2&Q_1=1\r\nA_1*A_2&Q_1=1\r\n"
                                    "A_0*A_1&Q_2=1\r\nA_0*A_2&Q_2=1\r\nA_1*A_2&Q_2=9\r\n"},
        TRebuildCase{"no_criteria_erases_the_section",
                     "[QualM]\r\nQ_0*Q_1=5\r\n[Alt]\r\nCount=3\r\n", "[Alt]\r\nCount=3\r\n"},
        TRebuildCase{"one_criterion_three_alternatives", Counts(1, 3),
                     Counts(1, 3) + "[QualM]\r\nA_0*A_1&Q_0=1\r\nA_0*A_2&Q_0=1\r\n"
                                    "A_1*A_2&Q_0=1\r\n"},
        TRebuildCase{"one_alternative", Counts(2, 1) + "[QualM]\r\nA_0*A_1&Q_0=3\r\n",
                     Counts(2, 1) + "[QualM]\r\nQ_0*Q_1=1\r\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(NormaliseJudgements, RebuildsInOneReplacementAndASecondRunChangesNothing)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // Q_8*Q_0 has the larger index first, so it is no key of the rebuilt section and goes.
    // A_7*A_8&Q_8 is the last of the 36 + 9*36 = 360 keys and keeps its 3.
    WriteBytes(path, Counts(9, 9) + "[QualM]\r\nQ_8*Q_0=2\r\nA_7*A_8&Q_8=3\r\n");
    TIniDocument doc(path);
    TRenameSeam renames;
    NormaliseJudgements(doc);
    EXPECT_EQ(TRenameSeam::Count, 1);
    const std::string first = ReadBytes(path);
    EXPECT_EQ(doc.ReadInteger("QualM", "A_7*A_8&Q_8", 0), 3);
    EXPECT_EQ(doc.ReadString("QualM", "Q_8*Q_0", "gone"), "gone");

    NormaliseJudgements(doc);
    EXPECT_EQ(TRenameSeam::Count, 1); // nothing to change: the file is not even rewritten
    EXPECT_EQ(ReadBytes(path), first);
}

TEST(NormaliseJudgements, FailedReplacementLeavesTheOldSectionWhole)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    const std::string before = Counts(3, 3) + "[QualM]\r\nQ_0*Q_1=5\r\n";
    WriteBytes(path, before);
    TIniDocument doc(path);
    TRenameSeam renames;
    // Set after the seam is made, because its constructor turns Fail off.
    TRenameSeam::Fail = true;
    EXPECT_THROW(NormaliseJudgements(doc), EIniWriteError);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(NormaliseJudgements, CountBeyondThePageLimitIsTakenAsNine)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // Both counts are above nine, so the indices must stop at 8 for criteria and alternatives
    // alike.
    WriteBytes(path, Counts(2000000000, 12));
    TIniDocument doc(path);
    NormaliseJudgements(doc);
    // The last pair of nine by nine was added with 1; the keys with Q_9 are missing and give the
    // default 0.
    EXPECT_EQ(doc.ReadInteger("QualM", "A_7*A_8&Q_8", 0), 1);
    EXPECT_EQ(doc.ReadInteger("QualM", "Q_8*Q_9", 0), 0);
    EXPECT_EQ(doc.ReadInteger("QualM", "A_0*A_1&Q_9", 0), 0);
}

TEST(NormaliseJudgements, WorksOnTheCurrentProblem)
{
    TTempFolder folder;
    CurrentProblem.reset();
    EXPECT_THROW(NormaliseJudgements(), std::logic_error);

    CurrentProblemPath = folder / "Задача.vrz";
    WriteBytes(CurrentProblemPath, Counts(2, 2));
    OpenCurrentProblem();
    NormaliseJudgements();
    EXPECT_EQ(ReadBytes(CurrentProblemPath),
              Counts(2, 2) + "[QualM]\r\nQ_0*Q_1=1\r\nA_0*A_1&Q_0=1\r\nA_0*A_1&Q_1=1\r\n");
    // The globals outlive this test while its folder does not, so they are emptied here.
    CurrentProblem.reset();
    CurrentProblemPath.clear();
}

} // namespace
} // namespace vorsinta

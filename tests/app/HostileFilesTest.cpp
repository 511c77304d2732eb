// Problem files that someone or something else has written: the program is walked through
// every page on each of them and must neither crash, hang nor show "nan" or "inf", and it
// must change no file but the problem it works on.
#include "app/WizardFixture.h"

#include "app/FormInit.h"
#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/Sol2010.h"
#include "platform/BitBtn.h"
#include "storage/IniDocument.h"
#include "testkit/Cp1251File.h"

#include <QPlainTextEdit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vorsinta::testkit {
namespace {

namespace fs = std::filesystem;

// Three alternatives and three criteria, to which a case adds its own lines.
const std::string PlainProblem = "[Alt]\nA_0=Квартира\nA_1=Дом\nA_2=Комната\nCount=3\n"
                                 "[Qual]\nQ_0=Цена\nQ_1=Дорога\nQ_2=Тишина\nCount=3\n";

void WriteLongLine(const fs::path& file)
{
    // A name of 50 MB: read back cut, shown cut, and never a reason to hang.
    std::string text = Cp1251FileBytes("[Alt]\nA_0=Квартира\nA_1=Дом\nA_2=Комната\nA_3=");
    text.append(50u * 1024u * 1024u, '\xC6'); // "Ж" in code page 1251
    text += Cp1251FileBytes("\nCount=4\n[Qual]\nQ_0=Цена\nQ_1=Дорога\nCount=2\n");
    WriteBytes(file, text);
}

void WriteThousandsOfKeys(const fs::path& file)
{
    std::string text = PlainProblem + "[QualM]\n";
    for (int i = 0; i < 3000; ++i) {
        text += "A_" + std::to_string(i) + "*A_" + std::to_string(i + 1) +
                "&Q_0=" + std::to_string(i % 7) + "\n";
    }
    text += "[Index]\n";
    for (int i = 0; i < 60; ++i) {
        text += "Ind_Q_" + std::to_string(i) + "=" + std::to_string(1 + i % 10) + "\n";
        for (int j = 0; j < 60; ++j) {
            text += "Ind_A_" + std::to_string(i) + "*" + std::to_string(j) + "=" +
                    std::to_string(1 + (i + j) % 10) + "\n";
        }
    }
    WriteBytes(file, Cp1251FileBytes(text));
}

struct THostileCase {
    std::string Label;
    std::string Problem; // its name as listed
    std::function<void(const fs::path& file)> Make;
    bool Writable = true;      // false where nothing may be written: a folder, a huge file
    std::string FileName = {}; // the file's name when it is not Problem + ".vrz"
};

// A file of 2 GiB that is one hole but for its first lines: far beyond the size a problem may
// have, so it is listed and never loaded.
void WriteHugeSparseFile(const fs::path& file)
{
    WriteBytes(file, "[Alt]\r\nCount=2\r\n");
    fs::resize_file(file, std::uintmax_t{2} << 30);
}

// The path's kind and size as the disk has them, to see that nothing changed.
std::string Describe(const fs::path& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return "missing";
    }
    if (S_ISDIR(status.st_mode)) {
        return "<folder>";
    }
    return std::to_string(status.st_size) + " bytes in " + std::to_string(status.st_blocks) +
           " blocks";
}

THostileCase FromCorpus(const std::string& label, const std::string& file)
{
    const std::string name = file.substr(0, file.size() - 4);
    return {label, name, [file](const fs::path& target) {
                fs::copy_file(fs::path(VORSINTA_TEST_DATA) / "hostile" / file, target);
            }};
}

std::vector<THostileCase> HostileCases()
{
    std::vector<THostileCase> cases = {
        FromCorpus("binary", "binary.vrz"),
        FromCorpus("nul_bytes", "nul-bytes.vrz"),
        FromCorpus("invalid_utf8", "invalid-utf8.vrz"),
        FromCorpus("mixed_encodings", "mixed-encodings.vrz"),
        FromCorpus("utf16", "utf16.vrz"),
        FromCorpus("counts_0", "counts-0.vrz"),
        FromCorpus("counts_1", "counts-1.vrz"),
        FromCorpus("counts_12", "counts-12.vrz"),
        FromCorpus("counts_minus_5", "counts-minus-5.vrz"),
        FromCorpus("counts_2147483647", "counts-2147483647.vrz"),
        FromCorpus("counts_abc", "counts-abc.vrz"),
        FromCorpus("ranks_0", "ranks-0.vrz"),
        FromCorpus("ranks_minus_3", "ranks-minus-3.vrz"),
        FromCorpus("ranks_11", "ranks-11.vrz"),
        FromCorpus("ranks_2147483647", "ranks-2147483647.vrz"),
        {"line_of_50_MB", "Длинная строка", WriteLongLine},
        {"thousands_of_keys", "Тысячи ключей", WriteThousandsOfKeys},
        {"folder_named_like_a_problem", "Папка",
         [](const fs::path& target) { fs::create_directory(target); }, false},
        {"huge_sparse_file", "Огромная", WriteHugeSparseFile, false},
        // "Привет" in code page 1251 bytes, as copied from an old system.
        {"name_in_code_page_1251", "Привет",
         [](const fs::path& target) { WriteBytes(target, Cp1251FileBytes(PlainProblem)); }, true,
         "\xCF\xF0\xE8\xE2\xE5\xF2.vrz"},
    };
    return cases;
}

// Every file of the data folder but one, with its bytes.
std::map<fs::path, std::string> Snapshot(const fs::path& folder, const fs::path& except)
{
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path() != except) {
            files[entry.path()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
        }
    }
    return files;
}

void ExpectFiniteResult(const TFormSol2010* matrix)
{
    const QString text = matrix->MemoInfo->toPlainText();
    EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains("Лучший выбор : ")) << text.toStdString();
}

class HostileFilesTest : public TWizardTest, public ::testing::WithParamInterface<THostileCase> {
protected:
    void SetUp() override
    {
        TWizardTest::SetUp();
        fs::create_directory(DataPath());
        // Neighbours that the walk must leave as they are.
        WriteBytes(DataPath() / "Соседняя задача.vrz", Cp1251FileBytes(PlainProblem));
        WriteBytes(DataPath() / "Шаблон Соседняя задача.vrt", Cp1251FileBytes(PlainProblem));
        WriteBytes(DataPath() / "Пустая.vrz", "");
        const std::string& fileName = GetParam().FileName;
        Problem = DataPath() / (fileName.empty() ? GetParam().Problem + ".vrz" : fileName);
        GetParam().Make(Problem);
    }

    // Chooses the problem on the problems page.
    void ChooseProblem()
    {
        TFormListProblem* problems = Pages->FormListProblem.get();
        for (int i = 0; i < problems->StGList->Count(); ++i) {
            if (problems->ListItem(i)->Name == GetParam().Problem) {
                problems->StGList->SetRow(i + 1);
                return;
            }
        }
        FAIL() << "the problem is not listed";
    }

    // Brings a list page to an acceptable count, as the user would, and goes forward.
    void GoOn(TFormStart* page, const QString& newName)
    {
        while (page->StGList->Count() > 9) {
            page->StGList->setFocus();
            page->StGList->SetRow(1);
            page->MenuDel->trigger();
        }
        while (page->StGList->Count() < 2) {
            AddName(page, newName + QString::number(page->StGList->Count() + 1));
        }
        Click(page->ButNext);
    }

    fs::path Problem;
};

TEST_P(HostileFilesTest, EveryPageCopesAndNoOtherFileChanges)
{
    const std::map<fs::path, std::string> others = Snapshot(DataPath(), Problem);
    const std::string problemBefore = Describe(Problem);

    Pages->FormInit->Show();
    ExpectShown(Pages->FormInit.get());
    Click(Pages->FormInit->ButNext);
    ExpectShown(Pages->FormListProblem.get());
    ChooseProblem();
    Click(Pages->FormListProblem->ButNext);
    ExpectShown(Pages->FormListAlt.get());

    if (!GetParam().Writable) {
        // Nothing can be saved there: every save is reported, and the page stays.
        GoOn(Pages->FormListAlt.get(), "Вариант ");
        EXPECT_TRUE(Pages->FormListAlt->isVisible());
        ASSERT_FALSE(Answers.Asked().empty());
        for (const TMessageRequest& box : Answers.Asked()) {
            EXPECT_TRUE(box.Text.startsWith("Unable to write to")) << box.Text.toStdString();
        }
        EXPECT_EQ(Describe(Problem), problemBefore);
        EXPECT_EQ(Snapshot(DataPath(), Problem), others);
        return;
    }

    GoOn(Pages->FormListAlt.get(), "Вариант ");
    ExpectShown(Pages->FormListQuality.get());
    GoOn(Pages->FormListQuality.get(), "Критерий ");
    TFormSol2010* matrix = Pages->FormSol2010.get();
    ExpectShown(matrix);
    ExpectFiniteResult(matrix);
    EXPECT_EQ(ResultLines().size(), matrix->AlternativesCount() + 2);

    TypeRank(2, 1, "2");
    EditRank(1, 2, "10");
    ExpectFiniteResult(matrix);
    Click(matrix->ButPrev);
    ExpectShown(Pages->FormListQuality.get());
    Click(Pages->FormListQuality->ButPrev);
    ExpectShown(Pages->FormListAlt.get());
    Click(Pages->FormListAlt->ButPrev);
    ExpectShown(Pages->FormListProblem.get());
    Click(Pages->FormListProblem->ButPrev);
    ExpectShown(Pages->FormInit.get());

    EXPECT_TRUE(Answers.Asked().empty()) << Answers.Asked().front().Text.toStdString();
    EXPECT_EQ(Snapshot(DataPath(), Problem), others);

    // What was saved reads back the same way: the matrix shows the ranks just typed.
    Click(Pages->FormInit->ButNext);
    ExpectShown(Pages->FormListProblem.get());
    ChooseProblem();
    Click(Pages->FormListProblem->ButNext);
    Click(Pages->FormListAlt->ButNext);
    Click(Pages->FormListQuality->ButNext);
    ExpectShown(matrix);
    EXPECT_EQ(matrix->StGSol->Cells(2, 1), "    2");
    EXPECT_EQ(matrix->StGSol->Cells(1, 2), "    10");
    ExpectFiniteResult(matrix);
}

INSTANTIATE_TEST_SUITE_P(Corpus, HostileFilesTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& hostileCase) { return hostileCase.param.Label; });

// The alternatives' count changed by other means while the user is on the criteria page: the
// judgements and the matrix are built for at most nine alternatives, and nothing hangs.
using CountChangedBehindThePagesTest = TWizardTest;

TEST_F(CountChangedBehindThePagesTest, MatrixStaysWithinNineAlternatives)
{
    fs::create_directory(DataPath());
    const fs::path problem = DataPath() / "Задача.vrz";
    WriteBytes(problem, Cp1251FileBytes(PlainProblem));
    Pages->FormInit->Show();
    ExpectShown(Pages->FormInit.get());
    Click(Pages->FormInit->ButNext);
    ExpectShown(Pages->FormListProblem.get());
    Click(Pages->FormListProblem->ButNext);
    ExpectShown(Pages->FormListAlt.get());
    Click(Pages->FormListAlt->ButNext);
    ExpectShown(Pages->FormListQuality.get());

    TIniDocument other(problem);
    other.WriteInteger("Alt", "Count", 2147483647);
    Click(Pages->FormListQuality->ButNext);

    TFormSol2010* matrix = Pages->FormSol2010.get();
    ExpectShown(matrix);
    EXPECT_EQ(matrix->StGSol->ColCount(), 9 + 2);
    EXPECT_EQ(matrix->StGSol->Cells(4, 0), "Комната");
    EXPECT_EQ(matrix->StGSol->Cells(5, 0), "");
    ExpectFiniteResult(matrix);
    EXPECT_TRUE(Answers.Asked().empty());
}

} // namespace
} // namespace vorsinta::testkit

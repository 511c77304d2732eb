#include "pages/PageFixture.h"

#include "platform/Form.h"
#include "platform/Locale.h"
#include "platform/Translations.h"
#include "storage/ComUnit.h"
#include "storage/TextEncoding.h"
#include "testkit/Cp1251File.h"

#include <QApplication>
#include <QTest>

namespace vorsinta::testkit {

void TPageTest::SetUp()
{
    SetDecimalSeparator(QChar(','));
    // The program's texts in Russian with their plural forms, as the program shows them; Qt's
    // own stay untranslated, as the tests of the save dialog expect.
    InstallProgramTranslations(*qApp, TLanguage::Russian);
    std::filesystem::create_directory(DataFolder);
}

void TPageTest::TearDown()
{
    SetDecimalSeparator(QChar());
    EXPECT_EQ(Answers.Unused(), 0u) << "answers left unused";
}

void TPageTest::OpenProblem(std::string_view text, std::string_view name)
{
    CurrentProblemPath = DataFolder / (std::string(name) + ".vrz");
    WriteBytes(CurrentProblemPath, Cp1251FileBytes(text));
    OpenCurrentProblem();
}

std::filesystem::path TPageTest::ProblemPath() const
{
    return CurrentProblemPath;
}

std::string TPageTest::ProblemText() const
{
    const std::string bytes = ReadBytes(ProblemPath());
    const std::string decoded = DecodeText(bytes, DetectEncoding(bytes));
    std::string text;
    for (char c : decoded) {
        if (c != '\r') {
            text += c;
        }
    }
    return text;
}

bool TPageTest::CRLF() const
{
    const std::string bytes = ReadBytes(ProblemPath());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

void ShowAndActivate(TForm* page)
{
    page->Show();
    // The offscreen platform keeps a hidden window as its focus window, so showing that window
    // again does not activate it; the activation is then made here.
    if (!QTest::qWaitFor([page] { return QApplication::activeWindow() == page; }, 200)) {
        QApplication::setActiveWindow(page);
    }
    ASSERT_EQ(QApplication::activeWindow(), page) << "the page did not become the active window";
}

} // namespace vorsinta::testkit

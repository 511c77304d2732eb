/*
 * Gives page tests a problem file on disk in the program's own form and reads it back as plain
 * text. A text goes through ToFileBytes to CurrentProblemPath, and ProblemText undoes this by
 * decoding the bytes and dropping carriage returns. SetUp comes first, as OpenProblem writes into
 * the data folder it makes.
 */
#include "pages/PageFixture.h"

#include "platform/Form.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"
#include "storage/TextEncoding.h"

#include <QApplication>
#include <QTest>
#include <optional>

namespace vorsinta::testkit {

namespace {

std::string ToFileBytes(std::string_view text)
{
    std::string withCRLF;
    for (char c : text) {
        if (c == '\n') {
            withCRLF += '\r';
        }
        withCRLF += c;
    }
    const std::optional<std::string> bytes = EncodeCp1251(withCRLF);
    if (!bytes) {
        throw std::invalid_argument("the text does not fit code page 1251");
    }
    return *bytes;
}

} // namespace

void TPageTest::SetUp()
{
    SetDecimalSeparator(QChar(','));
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
    WriteBytes(CurrentProblemPath, ToFileBytes(text));
    // It takes no argument, so the path must be set and the file written before this call.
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
        // A line feed at position 0 has no byte before it to look at; a file without line feeds
        // passes.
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
    // ASSERT_EQ leaves only this function; a calling test goes on after the failure.
    ASSERT_EQ(QApplication::activeWindow(), page) << "the page did not become the active window";
}

} // namespace vorsinta::testkit

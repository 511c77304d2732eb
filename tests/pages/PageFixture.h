#pragma once

#include "platform/MessageBox.h"
#include "testkit/TestKit.h"
#include "testkit/gui/GuiDriver.h"

#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {
class TForm;
}

// Readable texts in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vorsinta::testkit {

// A work folder of its own with its data folder made, a current problem on a file in it, and
// message boxes answered from a queue and recorded. Files are written and read in code page 1251
// with CR LF, as the program keeps them; the texts the tests pass are UTF-8 with plain line feeds.
class TPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the problem (text may be empty) and makes it the current problem.
    void OpenProblem(std::string_view text, std::string_view name = "Задача");
    std::filesystem::path ProblemPath() const;
    // The problem file decoded (code page 1251, or UTF-8 where a name needs it), with CR LF turned
    // into line feeds; CRLF() tells whether every line ended in CR LF.
    std::string ProblemText() const;
    bool CRLF() const;

    // Answers for the coming message boxes, in order; a box without a queued answer gets OK
    // or No. Every box shown is recorded in Answers.Asked().
    TScriptedAnswers Answers;
    TWorkFolder Folder;
};

// Shows a page and waits until it is the active window, so that keys reach it.
void ShowAndActivate(TForm* page);

} // namespace vorsinta::testkit

#pragma once

#include "app/Pages.h"
#include "platform/MessageBox.h"
#include "testkit/TestKit.h"
#include "testkit/gui/GuiDriver.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QPushButton;

namespace vorsinta {
class TForm;
class TFormStart;
} // namespace vorsinta

namespace vorsinta::testkit {

// The whole program in a folder of its own: the current directory is a fresh temporary
// folder while the test runs, every page is created as at start-up, the decimal separator is
// the comma, and every message box is recorded and answered OK or No.
class TWizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path DataPath() const { return DataFolderIn(Folder.Path()); }

    // Waits until page is the active window (so that keys reach it) and checks that it is
    // the only page shown.
    void ExpectShown(TForm* page);
    void Click(QPushButton* button);
    // The add command of a list page with the default name typed over.
    void AddName(TFormStart* page, const QString& name);
    // A rank typed on a cell of the matrix: the first character opens the editor.
    void TypeRank(int col, int row, const QString& rank);
    // A rank changed after F2, which opens the editor on the cell's text.
    void EditRank(int col, int row, const QString& rank);
    QStringList ResultLines() const;

    TScriptedAnswers Answers;
    TWorkFolder Folder;
    std::unique_ptr<TPages> Pages;
};

} // namespace vorsinta::testkit

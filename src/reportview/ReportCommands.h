#pragma once

#include "report/Report.h"

#include <QString>
#include <QStringList>
#include <filesystem>

class QWidget;

namespace vorsinta {

struct TSaveChoice;

// The filters of the report's save dialog, PDF first.
QStringList ReportFilters();

// Where the save dialog proposes to put the report of that problem: "<problem>.pdf" in the
// folder a report was last saved to in this run, at first in the user's documents folder.
QString ProposedReportPath(const std::string& problemName);

// The file the user chose, with the extension of the chosen filter added when the name has
// none of a report.
std::filesystem::path ChosenReportFile(const TSaveChoice& choice);

// The command "save the report": asks for the file through the save dialog, then makes the
// report and writes it there off the user-interface thread (a large PDF takes a tenth of a
// second); a failed write is shown in an error box over parent and leaves no file.
void SaveReportAsked(QWidget* parent, const TReportSource& source);

// Reports of SaveReportAsked whose outcome has not come back yet; tests wait for none.
int ReportWritesUnderway();

// The command "print the report": Qt's print preview, with its print dialog.
void PrintReportAsked(QWidget* parent, const TReportSource& source);

} // namespace vorsinta

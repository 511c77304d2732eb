#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace vorsinta {

// What one save dialog asks: the seam hands it to the answerer in force.
struct TSaveRequest {
    QString Caption;
    QString ProposedPath; // the folder and file name the dialog opens with
    QStringList Filters;  // "Отчёт PDF (*.pdf)" and the like; the first is chosen at first
};

// The user's choice: the file and the filter that was chosen with it.
struct TSaveChoice {
    QString Path;
    QString Filter;
};

// Shows Qt's own modal save dialog over parent (its texts in Russian as Qt's translations
// give them); nothing when the user cancels. Every save dialog of the program goes through
// here, as every message box goes through MessageDlg.
std::optional<TSaveChoice> AskSaveFile(QWidget* parent, const TSaveRequest& request);

// Tests put an answerer in place of the real dialog; an empty function brings it back.
using TSaveAnswerer = std::function<std::optional<TSaveChoice>(const TSaveRequest&)>;
void SetSaveAnswerer(TSaveAnswerer answerer);

} // namespace vorsinta

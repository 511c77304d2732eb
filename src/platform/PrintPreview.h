#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace vorsinta {

// Draws the pages of a document on the printer it is given.
using TPaintPages = std::function<void(QPrinter& printer)>;

// Shows Qt's modal print preview over parent, whose print button leads on to Qt's print
// dialog; paint draws the pages whenever the preview or the printer needs them. docName is
// the document's name as the printing system lists it. Every print of the program goes
// through here.
void ShowPrintPreview(QWidget* parent, const QString& docName, const TPaintPages& paint);

// Tests put a printer of their own in place of the real preview: it receives the document's
// name and the painting, and prints where it likes (to a PDF file, say). An empty function
// brings the real preview back.
using TPrintAnswerer = std::function<void(const QString& docName, const TPaintPages& paint)>;
void SetPrintAnswerer(TPrintAnswerer answerer);

} // namespace vorsinta

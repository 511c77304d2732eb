#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace vorsinta {

// Draws the pages of a document on the printer it is given.
using TPaintPages = std::function<void(QPrinter& printer)>;

// What one print asks: the document's name as the printing system lists it, the page layout
// the printer starts with, and the painting of the pages.
struct TPrintRequest {
    QString DocName;
    QPageLayout PageLayout;
    TPaintPages Paint;
};

// Shows Qt's modal print preview over parent, whose print button leads on to Qt's print
// dialog; the painting draws the pages whenever the preview or the printer needs them.
// Every print of the program goes through here.
void ShowPrintPreview(QWidget* parent, const TPrintRequest& request);

// Tests put a printer of their own in place of the real preview: it receives the request
// and prints where it likes (to a PDF file, say). An empty function brings the real
// preview back.
using TPrintAnswerer = std::function<void(const TPrintRequest& request)>;
void SetPrintAnswerer(TPrintAnswerer answerer);

} // namespace vorsinta

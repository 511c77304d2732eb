/*
 * Sends a print request to the answerer when one is set, and otherwise to a modal preview over a
 * high-resolution printer. One function-local static holds the answerer for both public functions.
 */
#include "platform/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vorsinta {

namespace {

TPrintAnswerer& Answerer()
{
    static TPrintAnswerer answerer;
    return answerer;
}

} // namespace

void ShowPrintPreview(QWidget* parent, const TPrintRequest& request)
{
    if (Answerer()) {
        Answerer()(request);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.DocName);
    printer.setPageLayout(request.PageLayout);
    QPrintPreviewDialog preview(&printer, parent);
    // The lambda may hold request by reference because exec() returns only after the preview is
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&request](QPrinter* target) { request.Paint(*target); });
    preview.exec();
}

void SetPrintAnswerer(TPrintAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

} // namespace vorsinta

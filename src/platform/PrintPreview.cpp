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

void ShowPrintPreview(QWidget* parent, const QString& docName, const TPaintPages& paint)
{
    if (Answerer()) {
        Answerer()(docName, paint);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

void SetPrintAnswerer(TPrintAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

} // namespace vorsinta

/*
 * Asks for a save path through the installed answerer, or through Qt's file dialog when none is
 * set, and gives back nothing for an empty path.
 */
#include "platform/SaveDialog.h"

#include <QFileDialog>

namespace vorsinta {

namespace {

TSaveAnswerer& Answerer()
{
    static TSaveAnswerer answerer;
    return answerer;
}

} // namespace

std::optional<TSaveChoice> AskSaveFile(QWidget* parent, const TSaveRequest& request)
{
    if (Answerer()) {
        return Answerer()(request);
    }
    // getSaveFileName reads the starting filter here and writes the chosen one back.
    QString filter = request.Filters.value(0);
    const QString path =
        QFileDialog::getSaveFileName(parent, request.Caption, request.ProposedPath,
                                     request.Filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return TSaveChoice{path, filter};
}

void SetSaveAnswerer(TSaveAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

} // namespace vorsinta

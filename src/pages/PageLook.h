#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QFrame;
class QPlainTextEdit;
class QWidget;

namespace vorsinta {

// Put before the caption of every page's window but the evaluation matrix's.
inline const QString TitlePrefix = QStringLiteral("Ворсинта Трамель 2020   | ");

// The pages' font at a character height in pixels, so that the fixed layouts hold whatever
// the desktop's font scaling; the old typeface where installed, else a condensed sans serif
// with Cyrillic letters (whose widths come nearest the old one's), else any sans serif.
QFont PageFont(int pixelHeight);

// Gives memo the largest pixel size, not above its font's, at which each of lines fits the
// memo's width, and shows the lines. The pages' texts were broken into lines for the old
// typeface; a wider one would wrap every line and strand a word or two on a line of its own.
// Lines that do not fit even at the smallest readable size are wrapped.
void ShowLinesInMemo(QPlainTextEdit* memo, const QStringList& lines);

// A panel: a raised frame in the button-face colour, the container of the pages' controls.
QFrame* MakePanel(QWidget* parent, bool raised = true);

} // namespace vorsinta

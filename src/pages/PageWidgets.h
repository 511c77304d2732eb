#pragma once

#include "platform/Glyphs.h"

#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QAction;
class QFrame;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace vorsinta {

class TBitBtn;

// Put before the caption of every page's window but the evaluation matrix's.
inline QString TitlePrefix()
{
    return QCoreApplication::translate("PageWidgets", "Ворсинта Трамель 2020   | ");
}

// The pages' font at a character height in pixels, so that the fixed layouts hold whatever
// the desktop's font scaling; the old typeface where installed, else a condensed sans serif
// with Cyrillic letters (whose widths come nearest the old one's), else any sans serif.
QFont PageFont(int pixelHeight);

// Gives memo the largest pixel size, not above largestPixelSize (or its font's), at which
// each of lines fits the memo's width, and shows the lines. The memo's font gives the
// typeface. The pages' texts were broken into lines for the old
// typeface; a wider one would wrap every line and strand a word or two on a line of its own.
// Lines that do not fit even at the smallest readable size are wrapped.
void ShowLinesInMemo(QPlainTextEdit* memo, const QStringList& lines, int largestPixelSize);
void ShowLinesInMemo(QPlainTextEdit* memo, const QStringList& lines);

// Shows lines in memo in place of its text; the memo keeps its font and where it is scrolled
// to.
void ReplaceMemoLines(QPlainTextEdit* memo, const QStringList& lines);

// A name in «», by the one rule of the texts (model/TextRules.h).
QString InGuillemets(const QString& name);

// A panel: a raised frame in the button-face colour, the container of the pages' controls.
QFrame* MakePanel(QWidget* parent, bool raised = true);

// The controls below carry the name their page knows them by as their object name.

// A picture button on parent, placed at geometry.
TBitBtn* MakeButton(QWidget* parent, const char* name, const QString& caption, TGlyph glyph,
                    const QRect& geometry);

// An action owned by parent (a page or one of its menus).
QAction* MakeAction(QObject* parent, const char* name, const QString& caption);

} // namespace vorsinta

#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QWidget;

namespace vorsinta {

// Put before the caption of every page's window but the evaluation matrix's.
inline const QString TitlePrefix = QStringLiteral("Ворсинта Трамель 2020   | ");

// The pages' font at a character height in pixels, so that the fixed layouts hold whatever
// the desktop's font scaling; the old typeface where installed, else a sans serif with
// Cyrillic letters.
QFont PageFont(int pixelHeight);

// A panel: a raised frame in the button-face colour, the container of the pages' controls.
QFrame* MakePanel(QWidget* parent, bool raised = true);

}  // namespace vorsinta

#pragma once

#include "pages/Glyphs.h"

#include <QRect>
#include <QString>

class QAction;
class QObject;
class QWidget;

namespace vorsinta {

class TBitBtn;

// Controls shared by the pages; each carries the name its page knows it by as its object name.

// A picture button on parent, placed at geometry.
TBitBtn* MakeButton(QWidget* parent, const char* name, const QString& caption, TGlyph glyph,
                    const QRect& geometry);

// An action owned by parent (a page or one of its menus).
QAction* MakeAction(QObject* parent, const char* name, const QString& caption);

} // namespace vorsinta

/*
 * Builds buttons and actions that belong to the parent they are given. Object names are read as
 * Latin-1, so unlike the captions they cannot hold Cyrillic letters.
 */
#include "pages/PageControls.h"

#include "pages/BitBtn.h"

#include <QAction>

namespace vorsinta {

TBitBtn* MakeButton(QWidget* parent, const char* name, const QString& caption, TGlyph glyph,
                    const QRect& geometry)
{
    auto* button = new TBitBtn(caption, glyph, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QAction* MakeAction(QObject* parent, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace vorsinta

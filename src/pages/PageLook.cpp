/*
 * Gives pages a common font and panel background.
 */
#include "pages/PageLook.h"

#include <QFrame>
#include <QStringList>

namespace vorsinta {

QFont PageFont(int pixelHeight)
{
    QFont font;
    // Qt takes the families in this order, and the style hint guides its choice when none of them
    // is installed.
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Sans Serif")});
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFrame* MakePanel(QWidget* parent, bool raised)
{
    auto* panel = new QFrame(parent);
    if (raised) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
    } else {
        panel->setFrameShape(QFrame::NoFrame);
    }
    // The role only picks the colour; without auto-fill the panel would not paint it.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    return panel;
}

}  // namespace vorsinta

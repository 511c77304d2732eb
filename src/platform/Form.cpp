/*
 * Gives the program's pages their common window behaviour: size, place on the screen, and the
 * hooks FormCreate, FormShow and FormClose. Showing goes through setVisible, which runs FormShow
 * while the window is still hidden; closing goes through closeEvent, which lets FormClose choose
 * the outcome.
 */
#include "platform/Form.h"

#include "platform/Application.h"

#include <QCloseEvent>
#include <QScreen>

namespace vorsinta {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

TForm::~TForm() = default;

QString TForm::Caption() const
{
    return windowTitle();
}

void TForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TForm::SetFixedClientSize(int width, int height)
{
    setFixedSize(width, height);
    FFixedSize = true;
}

void TForm::SetResizableClientSize(int width, int height)
{
    // The limits left by setFixedSize must go first, or resize would be held to the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, height);
    FFixedSize = false;
}

bool TForm::IsFixedSize() const
{
    return FFixedSize;
}

void TForm::Show()
{
    // A page already visible gets no second FormShow from this; it is only brought to the front.
    show();
    raise();
    activateWindow();
}

void TForm::Hide()
{
    hide();
}

bool TForm::Visible() const
{
    return isVisible();
}

void TForm::RunFormCreate()
{
    if (FCreated) {
        return;
    }
    // Set before the call, so FormCreate is not run again if it throws or leads back here.
    FCreated = true;
    FormCreate();
}

void TForm::setVisible(bool visible)
{
    // FormShow runs before the window appears, so that the page is never seen half rebuilt.
    // Restoring a minimised window does not come through here.
    if (visible && !isVisible()) {
        // Centred on the first showing only; later the page keeps the place the user gave it.
        if (!FPlaced) {
            FPlaced = true;
            PlaceInCentre();
        }
        // An error in FormShow is shown in its box, and the page still appears.
        Guarded([this] { FormShow(); });
    }
    QWidget::setVisible(visible);
}

void TForm::FormClose(TCloseAction&) {}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    TCloseAction action = caHide;
    try {
        FormClose(action);
    } catch (...) {
        // When FormClose fails, the page stays open.
        event->ignore();
        TApplication::ShowException(std::current_exception());
        return;
    }
    switch (action) {
    case caNone:
        event->ignore();
        break;
    case caHide:
        event->accept();
        break;
    case caMinimize:
        event->ignore();
        showMinimized();
        break;
    }
}

void TForm::PlaceInCentre()
{
    const QScreen* where = screen();
    if (!where) {
        return;
    }
    const QRect area = where->availableGeometry();
    // On a free area of 1920 x 1040 at 0, 0 the centre is 959, 519, so an 800 x 600 page goes to
    // 559, 219.
    move(area.center() - QPoint(width() / 2, height() / 2));
}

} // namespace vorsinta

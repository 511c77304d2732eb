/*
 * Puts messages and one-line questions to the user and returns the answer. MessageDlg and
 * InputLine first look for an installed answerer and, if there is one, return its reply without
 * creating a widget. Otherwise they run a Qt dialog and wait until it is closed. The two answerers
 * are shared by the whole program and set independently.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vorsinta {

namespace {

TMessageAnswerer& Answerer()
{
    // Created empty at the first call, which makes it usable whatever the order of static
    // initialisation; empty means that the real box is shown.
    static TMessageAnswerer answerer;
    return answerer;
}

TInputAnswerer& InputAnswerer()
{
    static TInputAnswerer answerer;
    return answerer;
}

QMessageBox::Icon ToQtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::Error:
        return QMessageBox::Critical;
    case TMsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

TMsgAnswer ShowRealBox(QWidget* parent, const TMessageRequest& request)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, request);
    box->exec();
    // With a single button every way of closing the box counts as Ok, so the clicked button is not
    // looked at.
    if (request.Buttons == TMsgButtons::Ok) {
        return TMsgAnswer::Ok;
    }
    // The buttons are known only inside MakeMessageBox, so the answer is read from the clicked
    // button's role.
    return box->buttonRole(box->clickedButton()) == QMessageBox::YesRole ? TMsgAnswer::Yes
                                                                         : TMsgAnswer::No;
}

} // namespace

QString ErrorCaption()
{
    // Looked up at each call, so the text follows the translator installed at that moment.
    return QCoreApplication::translate("vorsinta::MessageBox", "Ошибка");
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const TMessageRequest& request)
{
    auto box = std::make_unique<QMessageBox>(ToQtIcon(request.Icon), request.Caption, request.Text,
                                             QMessageBox::NoButton, parent);
    // The text is shown as it is: an error text holding a path or a name with "<" in it must
    // not be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    if (request.Buttons == TMsgButtons::Ok) {
        box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        return box;
    }
    QPushButton* yes = box->addButton(QCoreApplication::translate("vorsinta::MessageBox", "Да"),
                                      QMessageBox::YesRole);
    QPushButton* no = box->addButton(QCoreApplication::translate("vorsinta::MessageBox", "Нет"),
                                     QMessageBox::NoRole);
    box->setDefaultButton(request.DefaultButton == TMsgAnswer::Yes ? yes : no);
    // Esc and the close box answer No, even when Yes is the default button for Enter.
    box->setEscapeButton(no);
    return box;
}

TMsgAnswer MessageDlg(QWidget* parent, const QString& text, const QString& caption, TMsgIcon icon,
                      TMsgButtons buttons, TMsgAnswer defaultButton)
{
    const TMessageRequest request{text, caption, icon, buttons, defaultButton};
    if (Answerer()) {
        return Answerer()(request);
    }
    return ShowRealBox(parent, request);
}

void SetMessageAnswerer(TMessageAnswerer answerer)
{
    // An empty function brings the real boxes back.
    Answerer() = std::move(answerer);
}

std::optional<QString> InputLine(QWidget* parent, const TInputRequest& request)
{
    if (InputAnswerer()) {
        return InputAnswerer()(request);
    }
    QInputDialog box(parent);
    box.setWindowTitle(request.Caption);
    box.setLabelText(request.Label);
    box.setTextValue(request.Text);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QCoreApplication::translate("vorsinta::MessageBox", "Отмена"));
    box.setWindowModality(Qt::WindowModal);
    // Cancelling gives no value, while accepting an empty line gives an empty string, so the
    // caller can tell them apart.
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

void SetInputAnswerer(TInputAnswerer answerer)
{
    InputAnswerer() = std::move(answerer);
}

} // namespace vorsinta

#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace vorsinta {

namespace {

TMessageAnswerer& Answerer()
{
    static TMessageAnswerer answerer;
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
    QMessageBox box(ToQtIcon(request.Icon), request.Caption, request.Text, QMessageBox::NoButton,
                    parent);
    box.setWindowModality(Qt::WindowModal);
    if (request.Buttons == TMsgButtons::Ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.exec();
        return TMsgAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(request.DefaultButton == TMsgAnswer::Yes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? TMsgAnswer::Yes : TMsgAnswer::No;
}

}  // namespace

TMsgAnswer MessageDlg(QWidget* parent, const QString& text, const QString& caption,
                      TMsgIcon icon, TMsgButtons buttons, TMsgAnswer defaultButton)
{
    const TMessageRequest request{text, caption, icon, buttons, defaultButton};
    if (Answerer())
        return Answerer()(request);
    return ShowRealBox(parent, request);
}

void SetMessageAnswerer(TMessageAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace vorsinta

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace vorsinta {

enum class TMsgIcon { None, Warning, Question, Error };
enum class TMsgButtons { Ok, YesNo };
enum class TMsgAnswer { Ok, Yes, No };

// What one modal box asks: the seam hands it to the answerer in force.
struct TMessageRequest {
    QString Text;
    QString Caption;
    TMsgIcon Icon = TMsgIcon::None;
    TMsgButtons Buttons = TMsgButtons::Ok;
    TMsgAnswer DefaultButton = TMsgAnswer::Ok;
};

// Shows a modal message box over parent (button texts "Да", "Нет", "OK" in the user's
// language) and returns the button the user chose. Every box of the program goes through here.
TMsgAnswer MessageDlg(QWidget* parent, const QString& text, const QString& caption, TMsgIcon icon,
                      TMsgButtons buttons, TMsgAnswer defaultButton = TMsgAnswer::Ok);

// The caption of a box that tells of an error: "Ошибка".
QString ErrorCaption();

// The real box of request, set up and not yet shown: MessageDlg runs it when no answerer is
// in place.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const TMessageRequest& request);

// Tests put an answerer in place of the real dialog: it receives every request and returns
// the answer. An empty function brings the real dialog back.
using TMessageAnswerer = std::function<TMsgAnswer(const TMessageRequest&)>;
void SetMessageAnswerer(TMessageAnswerer answerer);

// What one line-input box asks: a caption, the label above the line, the text it starts with.
struct TInputRequest {
    QString Caption;
    QString Label;
    QString Text;
};

// Shows a modal box with one line to edit ("OK" and "Отмена"); the text entered, or nothing
// when the user cancels. Every line-input box of the program goes through here.
std::optional<QString> InputLine(QWidget* parent, const TInputRequest& request);

// Tests answer the input boxes as they answer the message boxes; an empty function brings the
// real box back.
using TInputAnswerer = std::function<std::optional<QString>(const TInputRequest&)>;
void SetInputAnswerer(TInputAnswerer answerer);

} // namespace vorsinta

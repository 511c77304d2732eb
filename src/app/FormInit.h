#pragma once

#include "pages/PageNavigation.h"
#include "platform/Form.h"

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace vorsinta {

class TBitBtn;

// The introduction page: the program's main window, a picture, the program's description and
// the button that leads on to the problems page.
class TFormInit : public TForm {
    Q_OBJECT

public:
    explicit TFormInit(QWidget* parent = nullptr);
    ~TFormInit() override;

    // Opens the current problem document and moves on to the problems page.
    void NextExecute();

    // Next: the problems page.
    TPageLinks Links;
    // Runs before the page moves on: start-up creates the pages that follow here when they
    // are not there yet.
    std::function<void()> BeforeNext;

    QLabel* Image1;
    QPlainTextEdit* MemoInf;
    QFrame* Panel1;
    TBitBtn* ButNext;

protected:
    // Sets the data folder and the current problem's path from the current directory, and
    // puts the program's name before the caption.
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;
};

} // namespace vorsinta

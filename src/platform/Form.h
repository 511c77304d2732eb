#pragma once

#include <QWidget>
#include <memory>
#include <utility>

namespace vorsinta {

// What closing a form's window does, as FormClose decides it.
enum TCloseAction {
    caNone,    // the close is cancelled; the window stays as it was
    caHide,    // the window is hidden (the default)
    caMinimize // the window is minimised
};

// The window of a page: a top-level widget with a close box and a minimise box and no maximise
// box, either of fixed client size or resizable, placed in the centre of the screen's work area
// the first time it is shown and where it was last left afterwards.
//
// The hooks FormCreate, FormShow and FormClose are where a page does its work. An error raised
// in FormShow is reported by the general error handler and the form is shown all the same; an
// error raised in FormClose is reported and the close is cancelled.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Constructs a form and runs its FormCreate once (a virtual hook cannot run from inside the
    // constructor). Errors of FormCreate reach the caller.
    template <class Form, class... Args> static std::unique_ptr<Form> CreateForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        form->RunFormCreate();
        return form;
    }

    QString Caption() const;
    void SetCaption(const QString& caption);

    // Holds the client area at exactly width x height; the user cannot resize the window.
    void SetFixedClientSize(int width, int height);
    // Sets the client area to width x height and lets the user resize the window.
    void SetResizableClientSize(int width, int height);
    bool IsFixedSize() const;

    // Shows the window (running FormShow) and brings it to the front.
    void Show();
    void Hide();
    bool Visible() const;

    // Runs FormCreate unless it has run before; CreateForm calls it.
    void RunFormCreate();

    void setVisible(bool visible) override;

protected:
    // Runs once, after construction, through CreateForm or RunFormCreate.
    virtual void FormCreate() {}
    // Runs each time the form is shown (not when the window is only restored from minimised).
    virtual void FormShow() {}
    // Runs when the user closes the window; Action starts as caHide.
    virtual void FormClose(TCloseAction& Action);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceInCentre();

    bool FCreated = false;
    bool FPlaced = false;
    bool FFixedSize = true;
};

} // namespace vorsinta

#include "app/Pages.h"

#include "app/FormInit.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/Sol2010.h"
#include "pages/UndoStacks.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <functional>

namespace vorsinta {

namespace {

// Calls its action once, on the event loop's next turn after the first paint of a window or of
// a widget inside it. A window wholly covered by its children gets no paint event of its own,
// so the paint events of the whole application are watched until then.
class TFirstPaintHook : public QObject {
public:
    TFirstPaintHook(QWidget* window, std::function<void()> action)
        : FWindow(window), FAction(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == FWindow || FWindow->isAncestorOf(static_cast<QWidget*>(watched)))) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, FAction, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* FWindow;
    std::function<void()> FAction;
};

} // namespace

TPages::TPages() : TPages(TIntroductionOnly{})
{
    BuildOtherPages();
}

TPages::TPages(TIntroductionOnly)
{
    FormInit = TForm::CreateForm<TFormInit>();
}

TPages::~TPages() = default;

void TPages::BuildOtherPages()
{
    if (FormListAlt) {
        return;
    }
    FormListAlt = TForm::CreateForm<TFormListAlt>();
    FormListProblem = TForm::CreateForm<TFormListProblem>();
    FormSol2010 = TForm::CreateForm<TFormSol2010>();
    FormListQuality = TForm::CreateForm<TFormListQuality>();
    UndoStacks = std::make_unique<TUndoStacks>();
    FormListProblem->UseUndo(*UndoStacks);
    FormListAlt->UseUndo(*UndoStacks);
    FormListQuality->UseUndo(*UndoStacks);
    FormSol2010->UseUndo(*UndoStacks);
    LinkPages();
}

void TPages::BuildOtherPagesAfterFirstPaint()
{
    FormInit->BeforeNext = [this] { BuildOtherPages(); };
    FFirstPaintHook =
        std::make_unique<TFirstPaintHook>(FormInit.get(), [this] { BuildOtherPages(); });
}

void TPages::LinkPages()
{
    FormInit->Links.Next = FormListProblem.get();
    FormListProblem->Links.Prev = FormInit.get();
    FormListProblem->Links.Next = FormListAlt.get();
    FormListAlt->Links.Prev = FormListProblem.get();
    FormListAlt->Links.Next = FormListQuality.get();
    FormListQuality->Links.Prev = FormListAlt.get();
    FormListQuality->Links.Next = FormSol2010.get();
    FormSol2010->Links.Prev = FormListQuality.get();
}

} // namespace vorsinta

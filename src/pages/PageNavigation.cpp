/*
 * Ends open grid edits, swaps the visible page and puts the exit question, whose answer comes back
 * to the closing form through Action.
 */
#include "pages/PageNavigation.h"

#include "grid/StGColl.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

namespace vorsinta {

void EndOpenEdits(QWidget& page)
{
    // findChildren searches at every depth, so a grid inside nested panels is reached too.
    for (TStGCollect* grid : page.findChildren<TStGCollect*>()) {
        grid->EndEdit();
    }
}

void MovePage(TForm& from, TForm* to)
{
    if (to == nullptr) {
        return;
    }
    from.Hide();
    to->Show();
}

void AskExitQuestion(QWidget* page, TCloseAction& Action)
{
    EndOpenEdits(*page);
    const TMsgAnswer answer =
        MessageDlg(page,
                   QCoreApplication::translate("PageNavigation",
                                               "Закончить работу с программой \"Ворсинта\" ?"),
                   QCoreApplication::translate("PageNavigation", "Вопрос"), TMsgIcon::Question,
                   TMsgButtons::YesNo, TMsgAnswer::No);
    if (answer == TMsgAnswer::Yes) {
        TApplication::Terminate();
        return;
    }
    // Any answer but Yes lands here; after Yes, Action keeps the caller's value.
    Action = caNone;
}

} // namespace vorsinta

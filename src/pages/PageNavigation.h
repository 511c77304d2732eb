#pragma once

#include "platform/Form.h"

namespace vorsinta {

// The pages that a page's backward and forward commands show. The program's start-up fills
// them in for every page in one place, so that the order of the pages is written only there.
struct TPageLinks {
    TForm* Prev = nullptr;
    TForm* Next = nullptr;
};

// Hands the text of every grid editor open on page to its grid, so that what was typed without
// Enter is taken before the page is left, saved or reported on. A command that leaves the page
// calls it before its own work (a mouse click on its button has moved the focus, and so ended
// the edit, already; a key or a close box has not).
void EndOpenEdits(QWidget& page);

// Hides from and then shows to, so that one page is visible at a time. With no page to go
// to, from stays as it is.
void MovePage(TForm& from, TForm* to);

// Ends the open edits of page and asks whether to end the program when the user closes its
// window. Yes tells the application to end; No sets Action to caNone, so that the page stays
// as it was.
void AskExitQuestion(QWidget* page, TCloseAction& Action);

} // namespace vorsinta

#pragma once

#include "platform/Form.h"

namespace vorsinta {

// The pages that a page's backward and forward commands show. The program's start-up fills
// them in for every page in one place, so that the order of the pages is written only there.
struct TPageLinks {
    TForm* Prev = nullptr;
    TForm* Next = nullptr;
};

// Hides from and then shows to, so that one page is visible at a time. With no page to go
// to, from stays as it is.
void MovePage(TForm& from, TForm* to);

// Asks whether to end the program when the user closes a page's window. Yes tells the
// application to end; No sets Action to caNone, so that the page stays as it was.
void AskExitQuestion(QWidget* page, TCloseAction& Action);

} // namespace vorsinta

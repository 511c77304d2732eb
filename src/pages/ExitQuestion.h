#pragma once

#include "platform/Form.h"

namespace vorsinta {

// Asks whether to end the program when the user closes a page's window. Yes tells the
// application to end; No sets Action to caNone, so that the page stays as it was.
void AskExitQuestion(QWidget* page, TCloseAction& Action);

} // namespace vorsinta

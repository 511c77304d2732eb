/*
 * Switches pages, checking the target before anything is hidden.
 */
#include "pages/PageLinks.h"

#include "platform/Form.h"

namespace vorsinta {

void MovePage(TForm& from, TForm* to)
{
    if (to == nullptr)
        return;
    from.Hide();
    to->Show();
}

} // namespace vorsinta

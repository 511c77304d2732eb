#include "app/Pages.h"

#include "app/FormInit.h"
#include "pages/ListProblem.h"

namespace vorsinta {

TPages::TPages()
{
    FormInit = TForm::CreateForm<TFormInit>();
    FormListProblem = TForm::CreateForm<TFormListProblem>();
    LinkPages();
}

TPages::~TPages() = default;

void TPages::LinkPages()
{
    FormInit->Links.Next = FormListProblem.get();
    FormListProblem->Links.Prev = FormInit.get();
}

}  // namespace vorsinta

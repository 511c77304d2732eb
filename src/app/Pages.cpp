#include "app/Pages.h"

#include "app/FormInit.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/Sol2010.h"

namespace vorsinta {

TPages::TPages()
{
    FormInit = TForm::CreateForm<TFormInit>();
    FormListAlt = TForm::CreateForm<TFormListAlt>();
    FormListProblem = TForm::CreateForm<TFormListProblem>();
    FormSol2010 = TForm::CreateForm<TFormSol2010>();
    FormListQuality = TForm::CreateForm<TFormListQuality>();
    LinkPages();
}

TPages::~TPages() = default;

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

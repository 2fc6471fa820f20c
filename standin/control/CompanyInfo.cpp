/*
 * Opens the form first, because the panel's host window is added to the window that the form
 * brings.
 */
#include "standin/control/CompanyInfo.h"

#include "standin/control/Forms.h"
#include "standin/control/Windows.h"

namespace standin {

HWND OpenCompanyInfoForm(CompanyInfoEdit& object)
{
    const FormWinTag& form = OpenForm(&object);
    return AddHostedWindow("company information panel host", form.window, 0, 0, 600, 400);
}

} // namespace standin

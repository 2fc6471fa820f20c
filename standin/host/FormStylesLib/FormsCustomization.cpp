#include "platform/host/FormStylesLib/FormsCustomization.h"

#include "standin/control/Calls.h"

using namespace standin;

Util::Status FormsCustomizationProcess(const Util::TString& page, CCustomStyle& style, HWND window)
{
    if (Fails("FormsCustomizationProcess", page, style.GetName(), window))
        return Util::Status::Failure();
    return Util::Status::Success();
}

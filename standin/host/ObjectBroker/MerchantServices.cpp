#include "platform/host/ObjectBroker/MerchantServices.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"
#include "standin/control/Company.h"
#include "standin/control/Merchant.h"
#include "standin/control/Preferences.h"

namespace standin {
namespace {

std::string Narrowed(BSTR text)
{
    return text ? AnsiFromWide(std::wstring_view(text, SysStringLen(text))) : std::string();
}

class SignupStatus : public ComObject<IServiceSignupStatus>
{
    HRESULT SetSignupStatus(BSTR entry, BSTR status) override
    {
        if (Fails("IServiceSignupStatus::SetSignupStatus", entry, status) || !entry || !The<CompanyState>().open)
            return E_FAIL;
        The<MerchantServices>().signupStatus[Narrowed(entry)] = Narrowed(status);
        return S_OK;
    }
};

class CompanyPreferences : public ComObject<ICompanyPreferences>
{
    HRESULT SetTextPreference(BSTR name, BSTR value) override
    {
        if (Fails("ICompanyPreferences::SetTextPreference", name, value) || !name || !The<CompanyState>().open)
            return E_FAIL;
        SetCompanyPreference(Narrowed(name), Narrowed(value));
        return S_OK;
    }
};

const NamedObject kSignupStatus(IServiceSignupStatus::kObjectName, [] { return new SignupStatus; });
const NamedObject kPreferences(ICompanyPreferences::kObjectName, [] { return new CompanyPreferences; });

} // namespace
} // namespace standin

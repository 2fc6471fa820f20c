#include "platform/host/ObjectBroker/CompanyUID.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"
#include "standin/control/Company.h"

namespace standin {
namespace {

class CompanyUID : public ComObject<ICompanyUID>
{
    HRESULT GetCompanyUID(BSTR* identifier) override
    {
        *identifier = nullptr;
        if (Fails("ICompanyUID::GetCompanyUID") || !The<CompanyState>().open)
            return E_FAIL;
        const std::string& uid = The<CompanyState>().uid;
        if (!uid.empty())
            *identifier = SysAllocString(WideFromAnsi(uid).c_str());
        return S_OK;
    }
};

const NamedObject kCompanyUID(ICompanyUID::kObjectName, [] { return new CompanyUID; });

} // namespace
} // namespace standin

#include "platform/host/AppServicesLib/ProfileManager.h"

#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "standin/control/Calls.h"
#include "standin/control/HostFacts.h"

CProfileManager* CProfileManager::Create()
{
    return &standin::The<CProfileManager>();
}

HRESULT CProfileManager::GetValue(const char* key, VARIANT* value)
{
    if (standin::Fails("CProfileManager::GetValue", key))
        return E_FAIL;
    const auto& values = standin::The<standin::Profile>().values;
    const auto found = values.find(key ? key : "");
    if (found == values.end())
        return E_FAIL;
    value->vt = VT_BSTR;
    value->bstrVal = Util::AllocBSTRFromString(found->second.c_str());
    return S_OK;
}

/*
 * Stores and fetches one user's values by key, as VARIANTs. Values live in the shared ValueStores
 * under m_userId, so objects with the same user id see the same data. Strings, booleans and 32-bit
 * integers are accepted, and a null key counts as the empty key.
 */
#include "platform/host/SettingsLib/CPersistentAggregateValueManager.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/Errors.h"
#include "standin/control/Calls.h"
#include "standin/control/ValueStores.h"

using namespace standin;

HRESULT CPersistentAggregateValueManager::GetValue(const char* key, VARIANT* value) const
{
    // Initialized before anything can fail, so the caller gets VT_EMPTY along with E_FAIL.
    VariantInit(value);
    if (Fails("CPersistentAggregateValueManager::GetValue", key))
        return E_FAIL;
    const auto& values = The<ValueStores>().byUser[m_userId];
    const auto found = values.find(key ? key : "");
    if (found == values.end())
        return E_FAIL;
    value->vt = found->second.type;
    // This allocates a new BSTR that the caller must release, for instance with VariantClear.
    // Passing the length keeps embedded null characters.
    if (value->vt == VT_BSTR)
        value->bstrVal = SysAllocStringLen(found->second.text.data(), static_cast<UINT>(found->second.text.size()));
    else if (value->vt == VT_BOOL)
        value->boolVal = static_cast<VARIANT_BOOL>(found->second.number);
    else
        value->lVal = static_cast<LONG>(found->second.number);
    return S_OK;
}

HRESULT CPersistentAggregateValueManager::SetValue(const char* key, const VARIANT& value)
{
    if (Fails("CPersistentAggregateValueManager::SetValue", key, value.vt))
        return E_FAIL;
    if (value.vt == VT_BSTR)
    {
        // A null BSTR is stored as an empty string.
        const std::wstring text(value.bstrVal ? value.bstrVal : L"", value.bstrVal ? SysStringLen(value.bstrVal) : 0);
        The<ValueStores>().byUser[m_userId][key ? key : ""] = {VT_BSTR, 0, text};
        return S_OK;
    }
    if (value.vt != VT_BOOL && value.vt != VT_I4)
        return DISP_E_TYPEMISMATCH;
    // VARIANT_TRUE is -1, is stored as -1, and GetValue casts it back to -1.
    const std::int64_t number = value.vt == VT_BOOL ? value.boolVal : value.lVal;
    The<ValueStores>().byUser[m_userId][key ? key : ""] = {value.vt, number, {}};
    return S_OK;
}

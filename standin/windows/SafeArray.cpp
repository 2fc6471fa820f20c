#include "platform/windows/SafeArray.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Ledger.h"

#include <variant>
#include <vector>

struct SAFEARRAY
{
    VARTYPE type;
    LONG lowerBound;
    std::vector<LONG> numbers;
    std::vector<BSTR> texts;
    standin::Loan loan{"safe array"};

    std::size_t Size() const { return type == VT_BSTR ? texts.size() : numbers.size(); }
};

namespace {

// Null when the index is outside the array.
std::size_t* Slot(SAFEARRAY* array, const LONG* index, std::size_t& slot)
{
    if (!array || !index || *index < array->lowerBound)
        return nullptr;
    slot = static_cast<std::size_t>(*index - array->lowerBound);
    return slot < array->Size() ? &slot : nullptr;
}

BSTR CopyOf(BSTR text)
{
    return text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
}

} // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count)
{
    if (type != VT_I4 && type != VT_BSTR)
        return nullptr;
    auto* array = new SAFEARRAY{type, lowerBound, {}, {}};
    if (type == VT_BSTR)
        array->texts.assign(count, nullptr);
    else
        array->numbers.assign(count, 0);
    return array;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (array)
        for (BSTR text : array->texts)
            SysFreeString(text);
    delete array;
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy)
{
    if (!source || !copy)
        return E_INVALIDARG;
    *copy = new SAFEARRAY{source->type, source->lowerBound, source->numbers, {}};
    for (BSTR text : source->texts)
        (*copy)->texts.push_back(CopyOf(text));
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type)
{
    if (!array || !type)
        return E_INVALIDARG;
    *type = array->type;
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || dimension != 1 || !bound)
        return E_INVALIDARG;
    *bound = array->lowerBound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || dimension != 1 || !bound)
        return E_INVALIDARG;
    *bound = array->lowerBound + static_cast<LONG>(array->Size()) - 1;
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* index, void* value)
{
    std::size_t slot = 0;
    if (!value)
        return E_INVALIDARG;
    if (!Slot(array, index, slot))
        return DISP_E_BADINDEX;
    if (array->type == VT_BSTR)
        *static_cast<BSTR*>(value) = CopyOf(array->texts[slot]);
    else
        *static_cast<LONG*>(value) = array->numbers[slot];
    return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, void* value)
{
    std::size_t slot = 0;
    if (!value && array && array->type != VT_BSTR)
        return E_INVALIDARG;
    if (!Slot(array, index, slot))
        return DISP_E_BADINDEX;
    if (array->type == VT_BSTR)
    {
        SysFreeString(array->texts[slot]);
        array->texts[slot] = CopyOf(static_cast<BSTR>(value));
    }
    else
        array->numbers[slot] = *static_cast<LONG*>(value);
    return S_OK;
}

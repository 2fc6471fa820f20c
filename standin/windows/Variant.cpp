#include "platform/windows/Variant.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::optional<double> ParseNumber(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" +");
    if (start == std::string::npos)
        return std::nullopt;
    const char* const end = text.data() + text.find_last_not_of(' ') + 1;
    double number = 0;
    const auto parsed = std::from_chars(text.data() + start, end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<double> NumberOf(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_EMPTY:
        return 0;
    case VT_I4:
    case VT_INT:
        return value.lVal;
    case VT_R8:
        return value.dblVal;
    case VT_BOOL:
        return value.boolVal;
    case VT_BSTR:
        return ParseNumber(value.bstrVal ? AnsiFromWide(value.bstrVal) : "");
    default:
        return std::nullopt;
    }
}

} // namespace

void VariantInit(VARIANT* value)
{
    *value = {};
}

HRESULT VariantClear(VARIANT* value)
{
    if (value->vt == VT_BSTR)
        SysFreeString(value->bstrVal);
    VariantInit(value);
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD flags, VARTYPE type)
{
    const auto number = NumberOf(*source);
    if (standin::Fails("VariantChangeType", flags, type) || !number || (type != VT_INT && type != VT_I4))
        return DISP_E_TYPEMISMATCH;
    const double whole = std::nearbyint(*number);
    if (!(whole >= std::numeric_limits<LONG>::min() && whole <= std::numeric_limits<LONG>::max()))
        return DISP_E_OVERFLOW;
    VariantClear(target);
    target->vt = type;
    target->lVal = static_cast<LONG>(whole);
    return S_OK;
}

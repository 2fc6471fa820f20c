#include "platform/host/UtilitiesLib/Variant.h"

#include "standin/control/ComObject.h"

namespace Util {

TString Variant::GetString() const
{
    TString text;
    if (const auto* flag = std::get_if<bool>(&m_content))
        text = *flag ? "true" : "false";
    else if (const auto* whole = std::get_if<LONG>(&m_content))
        text.Format("%ld", *whole);
    else if (const auto* real = std::get_if<double>(&m_content))
        text.Format("%.15g", *real);
    else if (const auto* string = std::get_if<std::string>(&m_content))
        text = string->c_str();
    return text;
}

HRESULT ConvertUtilVariantToVariant(const Variant& source, VARIANT& target)
{
    // In the order of the alternatives.
    constexpr VARTYPE kTypes[] = {VT_EMPTY, VT_BOOL, VT_I4, VT_R8, VT_BSTR};
    const Variant::Content& content = source.Get();
    VariantClear(&target);
    target.vt = kTypes[content.index()];
    if (const auto* flag = std::get_if<bool>(&content))
        target.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    else if (const auto* whole = std::get_if<LONG>(&content))
        target.lVal = *whole;
    else if (const auto* real = std::get_if<double>(&content))
        target.dblVal = *real;
    else if (const auto* string = std::get_if<std::string>(&content))
        return standin::HandOut(WideFromAnsi(*string), &target.bstrVal);
    return S_OK;
}

} // namespace Util

#include "src/email/batch/BatchArray.h"

#include "platform/windows/Com.h"

namespace {

void Check(HRESULT result)
{
    if (FAILED(result))
        throw _com_error(E_INVALIDARG);
}

} // namespace

BatchArray::BatchArray(SAFEARRAY* source, VARTYPE type)
{
    VARTYPE held = VT_EMPTY;
    Check(source ? SafeArrayGetVartype(source, &held) : E_INVALIDARG);
    Check(held == type ? SafeArrayCopy(source, m_copy.Put()) : E_INVALIDARG);
}

LONG BatchArray::Checked(int index) const
{
    LONG lower = 0;
    LONG upper = -1;
    Check(SafeArrayGetLBound(m_copy.Get(), 1, &lower));
    Check(SafeArrayGetUBound(m_copy.Get(), 1, &upper));
    Check(index >= lower && index <= upper ? S_OK : E_INVALIDARG);
    return index;
}

LONG BatchArray::Number(int index) const
{
    const LONG at = Checked(index);
    LONG value = 0;
    Check(SafeArrayGetElement(m_copy.Get(), &at, &value));
    return value;
}

Bstr BatchArray::Text(int index) const
{
    const LONG at = Checked(index);
    Bstr value;
    Check(SafeArrayGetElement(m_copy.Get(), &at, value.Put()));
    return value;
}

void BatchArray::PutNumber(int index, LONG value)
{
    const LONG at = Checked(index);
    Check(SafeArrayPutElement(m_copy.Get(), &at, &value));
}

void BatchArray::PutText(int index, TextView text)
{
    const LONG at = Checked(index);
    const Bstr value = ToBstr(text);
    Check(SafeArrayPutElement(m_copy.Get(), &at, value.Get()));
}

void BatchArray::ReplaceInto(SAFEARRAY*& field)
{
    SafeArrayDestroy(std::exchange(field, m_copy.Detach()));
}

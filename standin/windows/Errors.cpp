#include "platform/windows/Errors.h"

#include "platform/windows/Com.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

const char* _com_error::ErrorMessage() const
{
    switch (m_result)
    {
    case E_FAIL:
        return "Unspecified error";
    case E_POINTER:
        return "Invalid pointer";
    case E_OUTOFMEMORY:
        return "Out of memory";
    default:
        return "Unknown error";
    }
}

#include "platform/interop/SNSNativeInterop.h"

#include "standin/control/Calls.h"

using namespace standin;

void SNSNativeInterop::ExecuteJS(BSTR script)
{
    Record("SNSNativeInterop::ExecuteJS", static_cast<const wchar_t*>(script));
}

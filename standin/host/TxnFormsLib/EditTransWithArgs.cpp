#include "platform/host/TxnFormsLib/EditTransWithArgs.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

using namespace standin;

// The form stays among the hosted windows, named after the call, so that a test sees what it was given.
HWND EditTransWithArgs(TViewType type, int form, const CArguments& arguments, MorvCommandMap&, int& result)
{
    std::string texts;
    for (const auto& [key, value] : arguments.Entries())
        texts += std::string(key.c_str()) + "=" + value.c_str() + ";";
    result = 0;
    if (Fails("EditTransWithArgs", type, form, texts))
        return nullptr;
    return AddHostedWindow("EditTransWithArgs", nullptr, 0, 0, 0, 0);
}

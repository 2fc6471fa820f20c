#include "platform/interop/MoneyBarEmail.h"

#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/MoneyBar.h"

void MorvMoneyBarEmailModelInterface::AcceptMorvMoneyBarEmailCSubscriptions(void (*executeCommand)(wchar_t*))
{
    standin::RegisterCallback(__func__, executeCommand);
}

void MorvMoneyBarEmailModelInterface::InitMorvMoneyBarEmailCModelViewEvents()
{
    standin::Record("MorvMoneyBarEmailModelInterface::InitMorvMoneyBarEmailCModelViewEvents");
}

void MorvMoneyBarEmailModelInterface::Forward(BSTR xml)
{
    standin::Record("MorvMoneyBarEmailModelInterface::Forward");
    standin::The<standin::MoneyBarEmail>().forwarded.push_back(standin::Narrowed(xml));
}

BSTR MorvMoneyBarEmailModelInterface::OnDoubleClickBatchEmailAttachment(int index, BSTR text)
{
    const auto& reply = standin::The<standin::MoneyBarEmail>().attachmentReply;
    return standin::Ask("MorvMoneyBarEmailModelInterface::OnDoubleClickBatchEmailAttachment", index, text)
        .Bstr(reply ? reply->c_str() : nullptr);
}

BSTR MorvMoneyBarEmailModelInterface::GetMoneyBarEmailCSelectedTransactionDetails(int index)
{
    const auto& details = standin::The<standin::MoneyBarEmail>().selectedDetails;
    return standin::Ask("MorvMoneyBarEmailModelInterface::GetMoneyBarEmailCSelectedTransactionDetails", index)
        .Bstr(details ? details->c_str() : nullptr);
}

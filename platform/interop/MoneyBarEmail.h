#pragma once

// The income tracker's batch e-mail window: it gathers the selected transactions into messages per customer, shows
// their addresses and attachments, and hands the bridge its commands.

#include "platform/windows/Types.h"

struct MorvMoneyBarEmailModelInterface
{
    static void AcceptMorvMoneyBarEmailCSubscriptions(void (*executeCommand)(wchar_t* command));
    // Hooks the view model's events, for good.
    static void InitMorvMoneyBarEmailCModelViewEvents();
    // The "MorvEmailInfoCollection" document of the selections' addresses; the text stays the caller's.
    static void Forward(BSTR xml);
    // The window's "OpenAttachment" document of the attachment that was double-clicked, or null. The caller frees it.
    static BSTR OnDoubleClickBatchEmailAttachment(int index, BSTR text);
    // What the window shows of the selected transactions, or null. The caller frees it.
    static BSTR GetMoneyBarEmailCSelectedTransactionDetails(int index);
};

/*
 * Keeps the state of a bill payment link in the shared BillPay: a connected flag, four lists, a
 * text and a pending sync flag. Opening and closing only switch the flag, and the summary calls do
 * not consult it.
 */
#include "platform/interop/MelioUtil.h"

#include "standin/control/BillPay.h"
#include "standin/control/Calls.h"

using namespace standin;

void MelioUtilInterop::OpenSDKConnection()
{
    Record("MelioUtilInterop::OpenSDKConnection");
    The<BillPay>().connected = true;
}

void MelioUtilInterop::CloseSDKConnection()
{
    Record("MelioUtilInterop::CloseSDKConnection");
    The<BillPay>().connected = false;
}

void MelioUtilInterop::GetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second,
                                         std::string& text, std::list<std::string>& third,
                                         std::list<std::string>& fourth)
{
    Record("MelioUtilInterop::GetPaymentSummary");
    const BillPay& billPay = The<BillPay>();
    // The caller's lists and text are overwritten, not added to. The text sits between the second
    // and third list in the parameters.
    first = billPay.lists[0];
    second = billPay.lists[1];
    text = billPay.text;
    third = billPay.lists[2];
    fourth = billPay.lists[3];
}

void MelioUtilInterop::SetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second)
{
    Record("MelioUtilInterop::SetPaymentSummary", first.size(), second.size());
    // Only the first two lists are replaced, as copies. A later GetPaymentSummary returns them
    // together with the unchanged text and other two lists.
    The<BillPay>().lists[0] = first;
    The<BillPay>().lists[1] = second;
}

bool MelioUtilInterop::GetPendingSyncStatus()
{
    return Record("MelioUtilInterop::GetPendingSyncStatus").Or(The<BillPay>().pendingSync);
}

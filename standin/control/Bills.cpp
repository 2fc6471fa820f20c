/*
 * Settles open bills in the company's records, singly or on command. The command handler turns one
 * record number or a comma-separated list into calls of PayBillInFull, which saves a payment,
 * links it to the bill and then announces both.
 */
#include "standin/control/Bills.h"

#include "platform/host/CommandsUiLib/CArguments.h"
#include "standin/control/Commands.h"
#include "standin/control/Transactions.h"

#include <sstream>
#include <string>

namespace standin {

ULONG PayBillInFull(ULONG bill)
{
    const auto record = FindTransaction(bill, TViewType::Bill);
    if (!record || !record->IsOpen())
        return 0;
    // One amount goes into both the payment and the link, so the two agree.
    const BalType amount = record->OpenBalance();
    const ULONG payment = SaveTransaction({.type = TViewType::BillPaymentCheck,
                                           .date = GetSystemDate(),
                                           .name = record->name,
                                           .account = record->account,
                                           .amount = amount});
    // The link precedes both notices, so whoever reacts to them can already find the payment tied
    // to the bill.
    LinkTransactions(payment, bill, TxnLinkType::BillPaymentCheck, amount);
    AnnounceTransaction(TransChangedNotifyMsg::Modified, payment, TViewType::BillPaymentCheck);
    AnnounceTransaction(TransChangedNotifyMsg::Modified, bill, TViewType::Bill);
    return payment;
}

void PayBillsWhenAsked()
{
    OnCommand("morvw:paybills", [](const CArguments& arguments) {
        Util::TString text;
        if (arguments.GetString("RecordNum", text))
            PayBillInFull(std::stoul(text.c_str()));
        else if (arguments.GetString("RecordNums", text))
        {
            // "12,,15" pays bills 12 and 15 and skips the empty piece; a piece that std::stoul
            // can't read throws after earlier bills are paid.
            std::istringstream numbers(text.c_str());
            for (std::string number; std::getline(numbers, number, ',');)
                if (!number.empty())
                    PayBillInFull(std::stoul(number));
        }
        return LONG{0};
    });
}

} // namespace standin

#pragma once

// A transaction as the calendar and the left navigation pane show it.

#include "platform/host/TxnModelLib/TargType.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"

#include <optional>

struct TransactionRow
{
    Util::TString type;
    Util::TString id;
    Util::TString reference;
    Util::TString name;
    std::optional<int> nameRecNum;
    Util::TString amount;
    Util::TString openBalance;
    Util::TString date;
    Util::TString dueDate;
    Util::TString contact;
    Util::TString status;
    Util::TString memo;
    Util::TString quantity;
    Util::TString account;
    Util::TString otherAccount;
};

inline constexpr std::string_view kUnnamedType = "NOTSET";

// Such as "INVOICE"; kUnnamedType for a type that the windows do not know.
const char* TransactionTypeWord(TViewType type);

// Both are false for a transaction that is not shown. They fill the row in place, so that after an exception it holds
// what was known by then.

// Shown when it has a due date and is still open.
bool FillDueRow(const TargType& target, TransactionRow& row);
// Shown when it has a date, whatever its status.
bool FillEnteredRow(const TargType& target, TransactionRow& row);

// What to log when a row does not arrive. The two "%s" of each format are the row's type and id.
struct RowComplaints
{
    RowComplaints(const LogFormat& either) : refused(either), failed(either) {}
    RowComplaints(const LogFormat& refused, const LogFormat& failed) : refused(refused), failed(failed) {}

    LogFormat refused; // by the managed side
    LogFormat failed;  // with an exception
};

// Fills a row and, if it is to be shown, sends it. Nothing is thrown, so one bad row never ends a list.
template <std::predicate<TransactionRow&> Fill, std::predicate<const TransactionRow&> Send>
void DeliverRow(const RowComplaints& complaints, const Fill& fill, const Send& send)
{
    TransactionRow row;
    Guarded([&] { LogError(complaints.failed, row.type, row.id); },
            [&] {
                if (fill(row) && !send(row))
                    LogError(complaints.refused, row.type, row.id);
            });
}

// Makes a managed row of the texts and hands it to the operation. False when either is refused.
template <class ViewModel, class ManagedRow, class... Texts>
bool SendRow(ViewModel& viewModel, bool (ViewModel::*operation)(const ManagedRow*), const Texts&... texts)
{
    const auto send = [&](const auto&... fields) {
        const ManagedRow row(fields.Get()...);
        const wchar_t* constructed = row.ObjectConstructed();
        return constructed && constructed == std::wstring_view(L"TRUE") && (viewModel.*operation)(&row);
    };
    return send(ToBstr(texts)...);
}

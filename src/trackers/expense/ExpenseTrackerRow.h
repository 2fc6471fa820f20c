#pragma once

// One row of the expense tracker, as its loaders and its change listener write it: a "MorvAllTxnData" aggregate whose
// view, status and age follow from the transaction's type.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

#include <optional>
#include <string>

struct ExpenseTrackerRow
{
    bool paid = false;
    std::optional<bool> received; // the listener's rows say whether the goods came
    std::string view;
    std::string status;
    bool statusFirst = false; // bill payments name their status before their view
    bool statusAged = false;  // a bill's status follows its age
    std::string aging;
    std::string date;
    bool endsWithoutDate = true; // a row without a date stops after it
    std::string dueDate;
    std::string name;
    std::string amount;
    std::string balanceDue;
    std::string docNum;
    bool noPost = false;
    LONG transactionId = 0;
    std::string memo;
    std::string phone;
    std::string email;
    std::optional<LONG> targetId; // the loaders' rows only
};

// The view and status of the type; a bill is aged from its due date, or without one from its date, against today.
// A purchase order closed by hand shows "Closed".
void SetViewAndStatus(ExpenseTrackerRow& row, TViewType type, DateType32 date, DateType32 dueDate,
                      bool closedByHand = false);

// The open balance, or when it shows nothing, "0" for a paid bill payment and the amount for any other row.
std::string BalanceDueText(const BalType& openBalance, const ExpenseTrackerRow& row, TViewType type);

// The name's part of the row; an invalid name gives an empty "MorvName".
void SetName(ExpenseTrackerRow& row, const CName& name);

// Whether the user's data-level permissions let the rows of a vendor be seen.
bool MaySeeName(const CName& name);

void WriteExpenseTrackerRow(CMorvXMLBuilder& xml, const ExpenseTrackerRow& row);

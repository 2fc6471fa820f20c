#pragma once

#include "standin/control/ReportFavorites.h"
#include "standin/control/Rows.h"

namespace standin {

// What the left navigation pane's view model holds.
struct LeftNavPane
{
    // A row's fields: the calendar's, with the name's id after the name.
    enum Field
    {
        Type,
        Id,
        Reference,
        Name,
        NameId,
        Amount,
        OpenBalance,
        Date,
        DueDate,
        Contact,
        Status,
        Memo,
        Quantity,
        Account,
        OtherAccount,
    };

    struct AccountRow
    {
        std::string id;
        std::string number;
        std::string name;
        std::string type;
        std::string balance;

        bool operator==(const AccountRow&) const = default;
    };

    // A favourite report: the pane is given what the host keeps.
    using Report = ReportFavorites::Report;

    struct Icon
    {
        std::string title;
        std::string command;
        std::string image;
        std::int64_t batchCommand = 0;
        std::string toolTip;

        bool operator==(const Icon&) const = default;
    };

    // Due transactions as they are loaded, and added ones as the host saves them, arrive alike.
    Rows added;
    Rows modified;
    Rows deleted;
    std::string today;
    std::vector<Report> favourites;
    // In the order in which they were added. Updating or deleting an id touches every row of that id.
    std::vector<AccountRow> balances;
    std::optional<int> balancesSortType;
    std::vector<Icon> icons;
    bool initialized = false;

    // The balance of the account with that record number, or nothing when the section does not show it.
    std::optional<std::string> BalanceOf(int recNum) const;
    std::vector<std::string> BalanceIds() const;
};

// Accounts of the ledger.
inline constexpr const char* kAccountRowHolders = "account row holder";
inline constexpr const char* kIconHolders = "icon holder";

} // namespace standin

#pragma once

// The company's transactions and the links between them.
//
//     const ULONG invoice = AddTransaction({.type = TViewType::Invoice, .date = day, .name = customer, .amount = sum});
//     ChangeTransaction(invoice, [](TransactionRecord& record) { record.paid = true; });
//
// Names, accounts, items and sites are record numbers of the company's lists; 0 is none.
//
// Who owns what. The store (this file, Transactions.cpp and standin/host/TxnModelLib/TransactionStore.h) is the
// stand-in's core: numbering, targets, links, posting, notices, and the indexes by key, by type and by name, which only
// Transactions.cpp writes. The record's head, lines, dates, amounts, open balance and state flags are the core's too.
// The areas added what their rules read, and own those rules:
//   payroll (src/payroll)               a line's `classId`, `seconds`, `marked` and `status`; `emailed`, `printed`
//                                       and the pay period
//   inventory (src/inventory)           a line's `unit`, `rate`, `receives` and `invoiced`; `shipDate`,
//                                       `currency` and `exchangeRate`
//   multi-entity and approvals          `approvalsApplicable`
//   (src/company_controls)
//   navigation (src/navigation)         `toBeMailed`, `amountsIncludeTax` and `payOnline`
//   the printing of forms               `formStyle`
// A field is declared once, here; a reader of another area's field takes it as that area defines it.

#include "platform/host/TxnModelLib/Links.h"
#include "platform/host/TxnModelLib/TargType.h"
#include "platform/host/TxnModelLib/TransChanged.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TransactionLine
{
    ULONG id = 0; // its target id; 0 takes the next free one
    int name = 0;
    int account = 0;
    int item = 0;
    int payItem = 0;
    BalType amount; // posts against the main account: a line of a general journal entry may be below zero
    BalType quantity;
    std::string memo;
    int site = 0;
    int bin = 0;
    std::string serialNumbers;
    int classId = 0;     // of the class list
    BalType seconds;     // the time that a payroll line pays for
    bool marked = false; // the host's mark that keeps a payroll line out of the payroll reports
    int status = 0;      // of a payroll line: 2 is void
    int unit = 0;        // of standin/control/Inventory.h; 0 is the item's base unit, in which the quantity always is
    BalType rate;        // the price of one unit
    ULONG receives = 0;  // of a bill or item receipt: the id of the purchase-order line whose goods it receives
    // Of a sales-order line: how much of its quantity has been invoiced, in the base unit; the rest is open. An order
    // marked `invoiced` is invoiced in full whatever its lines say.
    BalType invoiced;
};

struct TransactionRecord
{
    ULONG recNum = 0; // 0 takes the next free one; transactions of different types may share one
    TViewType type = TViewType::Invoice;
    DateType32 date;
    DateType32 dueDate;
    DateType32 shipDate;
    std::string number;
    int name = 0;
    int account = 0;
    BalType amount;
    std::optional<BalType> openBalance; // see OpenBalance
    BalType quantity;
    std::string memo;
    std::string notes;

    bool paid = false;
    bool pending = false;
    bool approvalsApplicable = false; // the transaction goes through approval
    bool inactive = false;
    bool received = false;     // the goods of a purchase order
    bool billReceived = false; // the bill for an item receipt
    bool manuallyClosed = false;
    bool invoiced = false;
    ClearedState cleared = ClearedState::Uncleared;
    bool toBePrinted = false;
    bool toBeEmailed = false;
    bool toBeMailed = false;
    bool amountsIncludeTax = false;
    bool payOnline = false;
    bool directDeposit = false;
    bool unlisted = false;

    int site = 0;
    int shipTo = 0;
    int terms = 0;
    // Home units for one unit of its currency.
    double exchangeRate = 1;
    int currency = 0;   // of the currency list; 0 is the home currency
    int formStyle = 1;  // the template that its form prints with; 0 for none
    ULONG targetId = 0; // of the main target; 0 takes the next free one
    ULONG created = 0;  // seconds since 1970; 0 takes the clock
    ULONG modified = 0;
    ULONG emailed = 0;         // seconds since 1970 of the last time it was sent by e-mail; 0 never
    ULONG printed = 0;         // of the last time it was printed; 0 never
    DateType32 payPeriodStart; // of a paycheck or payroll adjustment
    DateType32 payPeriodEnd;
    std::vector<TransactionLine> lines;
    // The types of its links as the company keeps them, joined by commas; unset, they are read from its links.
    std::optional<std::string> linkTypes;

    // Not paid, received, invoiced or closed.
    bool IsOpen() const { return !paid && !received && !invoiced && !manuallyClosed; }
    // Unless it was set, the whole amount while the transaction is open.
    BalType OpenBalance() const { return openBalance.value_or(IsOpen() ? amount : BalType::FromCents(0)); }
};

namespace standin {

// A stored record is never changed, only replaced, so whoever has read one may keep it.
using StoredTransaction = std::shared_ptr<const TransactionRecord>;
using TransactionKey = std::pair<ULONG, TViewType>;

// Puts it into the company as if it had always been there: no notice, and the account balances stay as they are.
// Both give the record number.
ULONG AddTransaction(TransactionRecord record);
// As when a user saves it: it posts to its accounts and the notice goes out. One that exists is replaced.
ULONG SaveTransaction(TransactionRecord record);

// These throw when there is no such transaction. TViewType::None takes the first of any type.
void ChangeTransaction(ULONG recNum, const std::function<void(TransactionRecord&)>& edit,
                       TViewType type = TViewType::None);
// What it had paid or been paid by is open again, with a notice of its own.
void DeleteTransaction(ULONG recNum, TViewType type = TViewType::None);
// Sends a notice that carries the transaction, and changes nothing.
void AnnounceTransaction(TransChangedNotifyMsg kind, ULONG recNum, TViewType type = TViewType::None);

// Silently empties the company of its transactions and their links.
void ClearTransactions();

// Null when there is none.
StoredTransaction FindTransaction(ULONG recNum, TViewType type = TViewType::None);
const std::map<TransactionKey, StoredTransaction>& AllTransactions();
// Those of one type, by record number: a database's index on the type.
const std::map<ULONG, StoredTransaction>& AllTransactionsOfType(TViewType type);
// Those of the types, from the index by type, in the order of AllTransactions.
std::vector<StoredTransaction> AllTransactionsOfTypes(std::span<const TViewType> types);
// Those that name the list name, in their heads or lines, in the order of AllTransactions. By index.
std::vector<StoredTransaction> TransactionsNaming(int name);

// Silently. An amount comes off both open balances, and a transaction left with none is paid.
// Gives the link's own record number.
ULONG LinkTransactions(ULONG first, ULONG second, TxnLinkType type, BalType amount = {});
const std::vector<TxnLink>& LinksOf(ULONG recNum);

// From now on a transaction that is saved gives up its write lock, as some of the host's own saves do.
void DropLockOnSave(bool drop = true);

// The resource, for standin/control/Locks.h, that is the transaction's write lock.
std::string TransactionLock(ULONG recNum, TViewType type);

// What PermittedTransactionTypes answers: these types, with none for no restriction, or null.
void PermitTransactionTypes(std::initializer_list<TViewType> types);
void ForgetPermittedTransactionTypes();

// Accounts of the ledger.
inline constexpr const char* kOpenTransactions = "open transaction";
inline constexpr const char* kConfirmations = "transaction confirmation";
inline constexpr const char* kTransactionLists = "transaction list";
inline constexpr const char* kLinkLists = "link list";

} // namespace standin

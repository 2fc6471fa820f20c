/*
 * Carries a transaction's amounts into account and name balances, and saves the accounts
 * concerned. The main account takes the record's amount on one side and the lines take theirs on
 * the other. Calling with sign -1 undoes what the same record posted with 1.
 */
#include "standin/control/Lists.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <set>

namespace standin {

namespace {

// 1 when the amount debits the main account, -1 when it credits it, 0 for the types that do not post.
int MainSide(TViewType type)
{
    using enum TViewType;
    // Types not listed fall to the default and credit the main account, so a new type that posts
    // nothing or debits must be added above.
    switch (type)
    {
    case Estimate:
    case SalesOrder:
    case PurchaseOrder:
    case InventoryTransfer:
        return 0;
    case Invoice:
    case SalesReceipt:
    case StatementCharge:
    case ReceivePayment:
    case Deposit:
    case GeneralJournal:
    case VendorCredit:
    case APCreditCardRefund:
    case InventoryAdjustment:
    case BuildAssembly:
        return 1;
    default:
        return -1;
    }
}

// Pending transactions give 0 and so leave balances alone, whatever their type.
int PostingSide(const TransactionRecord& record, int sign)
{
    return record.pending ? 0 : sign * MainSide(record.type);
}

void Debit(int accountRecNum, int name, BalType amount)
{
    if (!CAccnt(accountRecNum).IsValid())
        return;
    // The stored account is changed in place through this reference.
    auto& account = InList<AccountRecord>(accountRecNum);
    account.balance = BalAdd(account.balance, amount);

    // A customer's balance is what they owe us, a vendor's what we owe them.
    const bool receivable = account.type == AccntTypeType::AccountsReceivable;
    if ((receivable || account.type == AccntTypeType::AccountsPayable) && CName(name).IsValid())
    {
        BalType& balance = InList<NameRecord>(name).balance;
        balance = receivable ? BalAdd(balance, amount) : BalSubtract(balance, amount);
    }
}

} // namespace

// An invoice of 100 has side 1: the receivable account and the customer rise by 100, and a line of
// 100 lowers its account by 100. A bill of 100 has side -1: the payable account falls by 100,
// while the vendor's balance rises by 100. Lines without a name use the record's.
void PostToBalances(const TransactionRecord& record, int sign)
{
    const int side = PostingSide(record, sign);
    if (side == 0)
        return;
    Debit(record.account, record.name, side > 0 ? record.amount : BalNegate(record.amount));
    for (const auto& line : record.lines)
        Debit(line.account, line.name ? line.name : record.name, side > 0 ? BalNegate(line.amount) : line.amount);
}

// Null records are skipped, so a caller may pass one that does not exist. The set saves an account
// once even when several lines or records use it.
void AnnouncePostedAccounts(std::initializer_list<const TransactionRecord*> records)
{
    std::set<int> accounts;
    for (const TransactionRecord* record : records)
    {
        if (!record || PostingSide(*record, 1) == 0)
            continue;
        accounts.insert(record->account);
        for (const auto& line : record->lines)
            accounts.insert(line.account);
    }
    for (const int account : accounts)
    {
        // Saves a clone of the stored entry, so the balances must be posted before this runs.
        if (CAccnt(account).IsValid())
            SaveEntry(EdListTypeType::Accounts, account, ListStore::Of(EdListTypeType::Accounts).At(account).Clone());
    }
}

} // namespace standin

#include "src/trackers/batchdelete/BatchDeleteGuardRails.h"

#include "platform/host/SettingsLib/PrefsTag.h"

#include <algorithm>
#include <iterator>

namespace {

// The system code page's bullet.
constexpr char kBullet[] = "\x95 ";

struct NeverDeleted
{
    TViewType type;
    const char* sentence;
};

constexpr NeverDeleted kNeverDeleted[] = {
    {TViewType::Paycheck, "You can't delete or void payroll checks."},
    {TViewType::LiabilityCheck, "You can't delete or void liability checks."},
    {TViewType::RefundCheck, "You can't delete or void this transaction because its a refund check"},
    {TViewType::SalesTaxPaymentCheck, "You can't delete or void sales tax payment checks."},
};

} // namespace

void GuardRails::Block(std::string_view sentence)
{
    enabled = false;
    if (!message.empty())
        message += "\r\n";
    message.append(kBullet).append(sentence);
}

ClosedBooks ClosedBooks::Read()
{
    ClosedBooks books;
    if (const PrefsTag* preferences = PrefGetPrefHandle())
    {
        books.closingDate = preferences->GetCurrentClosingDate();
        books.isAccountantsCopy = preferences->GetIsAccntntCopy();
        books.accountantsCopyExists = preferences->GetAccntntCopyExists();
        books.splitTime = preferences->GetAccntntSplitTime();
        books.dividingDate = preferences->GetAccountantCopyDividingDate();
    }
    return books;
}

void ApplyGuardRails(GuardRails& rails, const ClosedBooks& books, const GuardedTransaction& transaction)
{
    // A company that has never closed its books has the null date, which closes nothing.
    if (books.closingDate != NullDate && DateCompare(books.closingDate, transaction.date) >= 0)
        rails.Block("You can't delete or void this transaction, because it's in a closed period.");

    const auto never = std::find_if(std::begin(kNeverDeleted), std::end(kNeverDeleted),
                                    [&](const NeverDeleted& rule) { return rule.type == transaction.type; });
    if (never != std::end(kNeverDeleted))
        rails.Block(never->sentence);

    if (books.isAccountantsCopy)
    {
        if (transaction.modified < books.splitTime && DateCompare(transaction.date, books.dividingDate) > 0)
            rails.Block("You can't delete or void this transaction, because it's dated after the dividing date.");
    }
    else if (books.accountantsCopyExists && DateCompare(transaction.date, books.dividingDate) <= 0)
        rails.Block("You can't delete or void this transaction, because it's dated before the dividing date.");

    if (transaction.directDeposit)
        rails.Block("You can't delete or void direct deposits.");
}

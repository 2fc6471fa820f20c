/*
 * Keeps named balances of what is lent, together with a list of complaints. Audit reports both and
 * clears neither, so a second call repeats the same findings.
 */
#include "standin/control/Ledger.h"

#include "standin/control/Host.h"

#include <set>

namespace standin {

namespace {

struct Ledger
{
    std::map<std::string, Account, std::less<>> accounts;
    std::set<std::string> mayStayOpen;
    std::vector<std::string> complaints;
};

} // namespace

void Account::TakeBack()
{
    // The balance stays at zero when too much is given back, so a surplus shows up as a complaint
    // and can't cancel a later loan.
    if (m_balance > 0)
        --m_balance;
    else
        Complain(m_name + " given back that was not lent");
}

Account& AccountOf(std::string_view name)
{
    auto& accounts = The<Ledger>().accounts;
    const auto found = accounts.find(name);
    // Map nodes don't move when others are added, so references held by callers and by Loan stay
    // valid.
    return (found != accounts.end() ? found : accounts.emplace(name, Account(std::string(name))).first)->second;
}

void Complain(std::string complaint)
{
    The<Ledger>().complaints.push_back(std::move(complaint));
}

void AllowOutstanding(std::string_view account)
{
    The<Ledger>().mayStayOpen.emplace(account);
}

std::vector<std::string> Audit()
{
    const auto& ledger = The<Ledger>();
    auto findings = ledger.complaints;
    for (const auto& [name, account] : ledger.accounts)
    {
        if (account.Balance() != 0 && !ledger.mayStayOpen.contains(name))
            findings.push_back(name + ": " + std::to_string(account.Balance()) + " not given back");
    }
    return findings;
}

} // namespace standin

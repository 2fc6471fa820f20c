#pragma once

// Counts what the stand-in has handed out and must get back: blocks, locks, open transactions, lent elements.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class Account
{
public:
    explicit Account(std::string name) : m_name(std::move(name)) {}

    void Lend() { ++m_balance; }
    // Giving back more than was lent is a complaint.
    void TakeBack();
    std::int64_t Balance() const { return m_balance; }

private:
    std::string m_name;
    std::int64_t m_balance = 0;
};

// Opened on first use and never closed, so a busy caller may keep the reference.
Account& AccountOf(std::string_view name);

// As a member, it keeps its object in an account for as long as the object lives.
class Loan
{
public:
    explicit Loan(std::string_view account) : m_account(&AccountOf(account)) { m_account->Lend(); }
    Loan(const Loan& other) : m_account(other.m_account) { m_account->Lend(); }
    Loan& operator=(const Loan&) { return *this; }
    ~Loan() { m_account->TakeBack(); }

private:
    Account* m_account;
};

// Notes a misuse of the host, such as freeing with the wrong allocator.
void Complain(std::string complaint);

// Declares that the bridge is meant to hold this account's items beyond the present test or scenario.
void AllowOutstanding(std::string_view account);

// A line for each complaint and for each account that is not settled. Empty when all is well.
std::vector<std::string> Audit();

} // namespace standin

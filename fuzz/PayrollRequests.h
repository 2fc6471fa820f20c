#pragma once

// A payroll report's request from a fuzzer's bytes, over a company of one employee paid every four weeks in 2020:
// the driver opens the company once, clears the log before each input and hands the bytes on as wide text.

#include "fuzz/Require.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Transactions.h"

#include <cstdint>
#include <string>

// Pay each four weeks of 2020; `prepare` gets the employee's record number, to add what one report needs, before
// the company opens.
template <class Prepare>
void OpenOnePaidEmployee(Prepare&& prepare)
{
    standin::StopJournalling();
    const int hourly = standin::AddPayItem({.name = "Hourly", .itemType = 1});
    const int tax = standin::AddPayItem({.name = "Unemployment", .itemType = 8});
    const int ada = standin::AddEmployee({.name = "Ada Byron", .firstName = "Ada", .lastName = "Byron"});
    for (DateType32 friday(2020, 1, 3); friday.GetFullYear() == 2020; friday = DateAdd(friday, 28))
    {
        TransactionRecord check{.type = TViewType::Paycheck, .date = friday, .name = ada};
        check.payPeriodStart = DateSub(friday, 6);
        check.payPeriodEnd = friday;
        check.lines.push_back({.payItem = hourly, .amount = BalType::FromCents(80000)});
        check.lines.back().seconds = BalType::FromCents(40 * 3600 * 100);
        check.lines.push_back({.payItem = tax, .amount = BalType::FromCents(480)});
        standin::AddTransaction(std::move(check));
    }
    prepare(ada);
    standin::OpenCompany();
}

// The input's bytes, one wide character each, after the company is open and the log is empty.
template <class Prepare>
std::wstring PayrollRequest(const std::uint8_t* data, std::size_t size, Prepare&& prepare)
{
    static const bool opened = (OpenOnePaidEmployee(prepare), true);
    Require(opened);
    standin::The<standin::Log>().lines.clear();
    std::wstring request;
    for (std::size_t index = 0; index < size; ++index)
        request += static_cast<wchar_t>(data[index]);
    return request;
}

// A BSTR's narrow text, for the reports write only ASCII; null gives the empty text.
inline std::string NarrowReport(const wchar_t* report)
{
    std::string text;
    for (const wchar_t* at = report; at && *at; ++at)
        text += static_cast<char>(*at);
    return text;
}

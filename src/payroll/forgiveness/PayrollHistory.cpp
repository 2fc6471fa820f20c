// The payroll history of the forgiveness report: the employees, and their paychecks and payroll adjustments with
// the lines filed by what they count as. Lines of items that the employee bears never enter the report.

#include "src/foundation/Guard.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"
#include "src/payroll/ppp/PayrollLines.h"

#include "platform/host/EmployeeDataLib/EmpLibEsEmployee.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace PPPForgivenessFTEDetails {

namespace {

using namespace PayrollLines;
using PaycheckRecord = PPPForgivenessFTEDetails::PaycheckRecord;

// Lines of items that the employee bears never enter the report; an adjustment line brings its transaction type.
constexpr LineChoice kPaycheckChoice = {.columns = 10, .employerItemsOnly = true};
constexpr LineChoice kAdjustmentChoice = {.columns = 11, .employerItemsOnly = true};

// Only the last four of nine digits stay; any other count keeps nothing.
std::string MaskedSocialSecurityNumber(const char* stored)
{
    // Everything but digits is dropped before counting, so stored separators do not matter:
    // "123-45-6789" gives nine digits and comes out as "xxxxx6789", while "12-3456" gives six and
    // comes out empty.
    std::string digits;
    for (const char* at = stored; *at; ++at)
        if (std::isdigit(static_cast<unsigned char>(*at)))
            digits += *at;
    return digits.size() == 9 ? "xxxxx" + digits.substr(5) : std::string();
}

// Finds the employee or makes one from the id, which serves both as the key and as the
// constructor's argument. An entry that exists is returned untouched, so names and paychecks can
// be filled in either order. A pay line whose employee was not loaded still gets an entry, with
// the id but no name.
PPPForgivenessFTEDetails::Employee& EmployeeOf(PPPForgivenessFTEDetails::EmployeeTable& employees, int id)
{
    return employees.try_emplace(id, id).first->second;
}

// The first line of a transaction makes its record and fixes its dates.
PaycheckRecord& RecordOf(PPPForgivenessFTEDetails::PaycheckTable& table, const DQEWrapper& query,
                         const DQE::ResultRow* row)
{
    // The record is looked up by transaction id, so the lines of one transaction need not follow
    // each other in the result.
    const int id = query.GetInt(row, kLineTransaction);
    const auto [found, added] = table.try_emplace(id);
    if (added)
    {
        // The pay period must be set before any line is filed, because AddCashCompItem counts its
        // days to work out the hours of a type 0 line.
        found->second.paycheckID = id;
        found->second.paycheckDate = query.GetDateType(row, kLineDate);
        found->second.payPeriodStartDate = query.GetDateType(row, kLinePayPeriodStart);
        found->second.payPeriodEndDate = query.GetDateType(row, kLinePayPeriodEnd);
    }
    return found->second;
}

// Reads one line as the query returned it. The hours are provisional for type 0 lines, where
// AddCashCompItem replaces them.
PPPForgivenessFTEDetails::PayLineItem LineOf(const DQEWrapper& query, const DQE::ResultRow* row)
{
    return {query.GetString(row, kLineItemName).c_str(),
            PaycheckProtectionProgram::AmountToDouble(query.GetBalType(row, kLineAmount, -1)),
            query.GetSmallInt(row, kLineItemType), query.GetSmallInt(row, kLineTrackingType),
            PaycheckProtectionProgram::SecondsToHours(query.GetBalType(row, kLineSeconds, -1))};
}

} // namespace

// Fills in names and masked numbers, adding to whatever the table already holds. A failed query
// makes the whole call return false, but an employee whose record cannot be loaded is only logged
// and skipped, and the result is still true.
bool PPPForgivenessFTEDetails::FetchEmployeeDataFromDB(EmployeeTable& employees)
{
    return Guarded(false, Reporting("Failed to FetchEmployeeDataFromDB DQE: %s"), [&] {
        DQEWrapper query(true);
        if (!RunEmployeeQuery(query))
        {
            LogError("Failed to FetchEmployeeDataFromDB");
            return false;
        }
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            const int id = query.GetListElementIDType(row, kEmployeeRecord);
            EmpLibEsEmployee record;
            // The number comes from the employee's own record and not from the query, hence a load
            // for each row. The table entry is made only after the load succeeds, so a skipped row
            // adds nobody.
            if (const Util::Status loaded = record.Load(id, nullptr); !loaded.Succeeded())
            {
                LogInfo("Employee SSN encryption failure. Failed to load record for ID: %d Reason: %s", id,
                        loaded.Message());
                continue;
            }
            // Zero-filled so that the text is terminated even if nothing is written to it; the
            // masking reads up to the first null character.
            std::array<char, EmpLibEsEmployee::kSocialSecurityNumSize> number{};
            record.GetSocialSecurityNum(number.data());
            Employee& employee = EmployeeOf(employees, id);
            employee.ssn = MaskedSocialSecurityNumber(number.data());
            employee.name = query.GetString(row, kEmployeeFullName).c_str();
            employee.firstName = query.GetString(row, kEmployeeFirstName).c_str();
            employee.lastName = query.GetString(row, kEmployeeLastName).c_str();
        }
        return true;
    });
}

bool PPPForgivenessFTEDetails::GetPaychecksListDBQuery(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kPaycheckLines, kPaycheckChoice, start, end, query);
}

bool PPPForgivenessFTEDetails::GetYTD_LiabAdjList(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kAdjustmentLines, kAdjustmentChoice, start, end, query);
}

// Adds each line to the totals of its paycheck. Filing the same rows twice into one table doubles
// the amounts, because the second pass finds the existing records and adds to them. If a row
// fails, the lines filed before it stay.
bool PPPForgivenessFTEDetails::ProcessPaycheckQueryResults(DQEWrapper& query, EmployeeTable& employees)
{
    return Guarded(false, Reporting("Failed to ProcessPaycheckQueryResults: %s"), [&] {
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            Employee& employee = EmployeeOf(employees, query.GetInt(row, kLineEmployee));
            FileLine(RecordOf(employee.paychecks, query, row), LineOf(query, row));
        }
        return true;
    });
}

bool PPPForgivenessFTEDetails::ProcessYTD_LiabAdjQueryResults(DQEWrapper& query, EmployeeTable& employees)
{
    return Guarded(false, Reporting("Failed to ProcessYTD_LiabAdjkQueryResults: %s"), [&] {
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            Employee& employee = EmployeeOf(employees, query.GetInt(row, kLineEmployee));
            const short type = query.GetSmallInt(row, kLineRateOrType);
            // The transaction type picks the table, which keeps the two kinds of adjustment apart
            // from each other and from paychecks. A line of any other type is filed nowhere,
            // though its employee has already been given an entry.
            PaycheckTable* table = type == kYtdAdjustment         ? &employee.ytdAdjustments
                                   : type == kLiabilityAdjustment ? &employee.liabilityAdjustments
                                                                  : nullptr;
            if (table)
                FileLine(RecordOf(*table, query, row), LineOf(query, row));
        }
        return true;
    });
}

// Types 7 to 10 are taxes whatever their tracking type. Type 3 is one only with tracking type 54,
// and only while the rules held by m_ppp list 54 among the others.
bool PPPForgivenessFTEDetails::IsTaxItem(int type, int trackingType) const
{
    return (type >= 7 && type <= 10) || (type == 3 && trackingType == 54 && m_ppp.IsInList(54, m_ppp.GetOtherList()));
}

bool PPPForgivenessFTEDetails::IsContributionInOtherList(int type, int trackingType) const
{
    return type == 5 && m_ppp.IsInList(trackingType, m_ppp.GetOtherList());
}

// Files a line under the first kind that fits, so the order of the tests matters: a type 3 line
// whose tracking type is in the gross list is cash compensation even if IsTaxItem would also
// accept it. A line that fits no kind is dropped. The line is taken by value because
// AddCashCompItem may change its hours.
void PPPForgivenessFTEDetails::FileLine(PaycheckRecord& record, PayLineItem line) const
{
    const int type = line.type;
    const int tracking = line.trackingType;
    if (type <= 2 || type == 12 || (type == 3 && m_ppp.IsInList(tracking, m_ppp.GetGrossList())))
        AddCashCompItem(record, line);
    else if (IsTaxItem(type, tracking))
    {
        record.taxTotal += line.amount;
        record.taxItems.push_back(std::move(line));
    }
    else if (IsContributionInOtherList(type, tracking))
    {
        // Contributions are kept as sums only, without their lines. For example, type 5 with
        // tracking type 66 and amount 100 adds 100 to the retirement benefit, provided 66 is in
        // the other list. A tracking type in neither set adds nothing.
        if (m_healthTrackingTypes.contains(tracking))
            record.healthBenefit += line.amount;
        else if (m_retirementTrackingTypes.contains(tracking))
            record.retirementBenefit += line.amount;
    }
}

// A period of a single day asks whether the pay period covers that day; a longer one asks whether
// the paycheck date lies in it, both ends included. A paycheck for February 1 to 15, dated
// February 20, matches the single day February 15 but not the range February 1 to 15.
bool PPPForgivenessFTEDetails::FallsInPeriod(const PaycheckRecord& record, DateType32 start, DateType32 end)
{
    if (start.Compare(end) == 0)
        return record.payPeriodStartDate.Compare(start) <= 0 && start.Compare(record.payPeriodEndDate) <= 0;
    return start.Compare(record.paycheckDate) <= 0 && record.paycheckDate.Compare(end) <= 0;
}

void PPPForgivenessFTEDetails::CollectPaychecksInPeriod(const Employee& employee, DateType32 start, DateType32 end,
                                                        DateType32& earliest, DateType32& latest,
                                                        std::list<PaycheckRecord>& out)
{
    // The bounds start crossed over so that the first match replaces both: a lone paycheck of
    // March 13, 2020 becomes the earliest and the latest. This works for paycheck dates from 2019
    // through 2021. With no matching paycheck the bounds stay crossed, earliest after latest.
    earliest = DateType32(2021, 12, 31);
    latest = DateType32(2019, 1, 1);
    for (const auto& [id, paycheck] : employee.paychecks)
        if (FallsInPeriod(paycheck, start, end))
        {
            out.push_back(paycheck);
            if (paycheck.paycheckDate.AsULong() <= earliest.AsULong())
                earliest = paycheck.paycheckDate;
            if (paycheck.paycheckDate.AsULong() >= latest.AsULong())
                latest = paycheck.paycheckDate;
        }
    // Liability adjustments join the list after the paychecks but leave the two dates alone, so
    // those dates describe paychecks only. Year-to-date adjustments are not collected here.
    for (const auto& [id, adjustment] : employee.liabilityAdjustments)
        if (FallsInPeriod(adjustment, start, end))
            out.push_back(adjustment);
}

} // namespace PPPForgivenessFTEDetails

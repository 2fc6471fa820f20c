// The figures of the forgiveness report: average hours a week, full-time equivalents by the simplified and the hours
// method, and for a forgiveness period each employee's pay, employer taxes and benefits, with the first paychecks
// after the period prorated by the days of their pay period that fall inside it.

#include "src/foundation/Guard.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include <algorithm>
#include <cmath>

namespace PPPForgivenessFTEDetails {

namespace {

using Report = PPPForgivenessFTEDetails;

// The hours that count as one full-time employee in both methods.
constexpr double kFullTimeWeek = 40.0;
// The first and last days match the span of history that Calculate loads, so a change there must
// be made here too.
constexpr DateType32 kLastDay(2021, 12, 31);
constexpr DateType32 kFirstDay(2019, 1, 1);
constexpr DateType32 kEndOf2019(2019, 12, 31);

// Rounds the inclusive day count to whole weeks: 10 days give floor(1.43 + 0.5) = 1 and 11 days
// give 2. Three days would give 0, which becomes 1 because callers divide by the result.
int WeeksIn(DateType32 start, DateType32 end)
{
    const int weeks = static_cast<int>(std::floor(Report::CountDaysInclusive(start, end) / 7.0 + 0.5));
    return weeks == 0 ? 1 : weeks;
}

bool ReadPeriod(const std::string& startText, const std::string& endText, DateType32& start, DateType32& end)
{
    // Both dates are read before either result is tested, so that two bad dates are both logged.
    const bool startRead = Report::GetDate(startText, start, "/", Report::MonthDayYear);
    const bool endRead = Report::GetDate(endText, end, "/", Report::MonthDayYear);
    return startRead && endRead;
}

// Both lines of a failed period's calculation.
auto Reporting(const char* withText, const char* alone)
{
    return [withText, alone](const Failure& failure) {
        LogError(LogFormat(withText), failure.what);
        LogError(LogFormat(alone));
    };
}

// The first two tests catch a pay period that holds one end of the period. The last catches one
// lying wholly inside, such as 5 to 11 April in a period of 1 to 30 April.
bool SharesDays(const Report::PaycheckRecord& paycheck, DateType32 start, DateType32 end)
{
    const DateType32 from = paycheck.payPeriodStartDate;
    const DateType32 to = paycheck.payPeriodEndDate;
    return Report::IsDateInRange(from, to, start) || Report::IsDateInRange(from, to, end) ||
           (Report::IsDateInRange(start, end, from) && Report::IsDateInRange(start, end, to));
}

} // namespace

bool PPPForgivenessFTEDetails::IsDateInRange(DateType32 start, DateType32 end, DateType32 date)
{
    return start.Compare(date) < 1 && date.Compare(end) < 1;
}

// In an ordinary period the capped hours are added up and divided once, so that a steady 40 hours a week gives
// exactly 40. A period that ends before it starts counts a negative number of weeks and holds no paycheck: its
// nothing stays 0.0 rather than turning into -0.0, which the report would print with a minus sign.
double PPPForgivenessFTEDetails::GetAvgHoursPaidPerWeek(const Employee& employee, DateType32 start, DateType32 end)
{
    // The cap covers the whole period but applies to one paycheck at a time. In 56 days, or 8
    // weeks, four paychecks of 80 hours stay under the cap of 320 and give 320 / 8 = 40.
    const int weeks = WeeksIn(start, end);
    const bool oneDay = start.Compare(end) == 0;
    double perWeek = 0.0;
    double hours = 0.0;
    for (const auto& [id, paycheck] : employee.paychecks)
    {
        if (!FallsInPeriod(paycheck, start, end))
            continue;
        if (oneDay)
        {
            // The paycheck's own pay period sets cap and divisor: 90 hours over 14 days are capped
            // at 80 and give 80 / 2 = 40. Paychecks whose pay periods both hold the day add up.
            const int own = WeeksIn(paycheck.payPeriodStartDate, paycheck.payPeriodEndDate);
            perWeek += std::min(paycheck.hours, static_cast<double>(own * 40)) / own;
        }
        else
            hours += std::min(paycheck.hours, static_cast<double>(weeks * 40));
    }
    if (!oneDay && hours != 0.0)
        perWeek = hours / weeks;
    return perWeek;
}

bool PPPForgivenessFTEDetails::HasPayHistoryInPeriod(const Employee& employee, DateType32 start, DateType32 end)
{
    // Year-to-date adjustments alone decide this; paychecks are not looked at.
    return std::any_of(employee.ytdAdjustments.begin(), employee.ytdAdjustments.end(),
                       [&](const auto& adjustment) { return FallsInPeriod(adjustment.second, start, end); });
}

bool PPPForgivenessFTEDetails::CalculateFteForCompany(const EmployeeTable& employees, DateType32 start, DateType32 end,
                                                      double& simplified, double& regular)
{
    simplified = 0.0;
    regular = 0.0;
    return Guarded(false, Reporting("Failed in CalculateFteForCompany: %s", "Failed to CalculateFteForCompany"), [&] {
        for (const auto& [id, employee] : employees)
        {
            const double h = GetAvgHoursPaidPerWeek(employee, start, end);
            if (h >= kFullTimeWeek)
                simplified += 1.0;
            else if (h > 0.0)
                simplified += 0.5;
            // Rounds up to the next tenth and stops at 1. At 22 hours, 22 / 40 = 0.55 becomes
            // ceil(5.5) / 10 = 0.6, while the simplified method counts 0.5.
            regular += std::min(1.0, std::ceil((h / kFullTimeWeek) * 10.0) / 10.0);
        }
        return true;
    });
}

bool PPPForgivenessFTEDetails::CalculateFTEData(const EmployeeTable& employees, FTEData& fte)
{
    const bool done = Guarded(false, Complaint("Failed to CalculateFTEData: %s"), [&] {
        DateType32 start;
        DateType32 end;
        if (!ReadPeriod(fte.periodStartDate, fte.periodEndDate, start, end))
            return false;
        fte.hasPayHistory = std::any_of(employees.begin(), employees.end(), [&](const auto& entry) {
            return HasPayHistoryInPeriod(entry.second, start, end);
        });
        // Totals are built in locals because the company calculation can fail part of the way
        // through; the record then keeps its earlier figures.
        double simplified = 0.0;
        double regular = 0.0;
        if (!CalculateFteForCompany(employees, start, end, simplified, regular))
            return false;
        fte.simplified = simplified;
        fte.regular = regular;
        return true;
    });
    if (!done)
        LogError("Failed to CalculateFTEData");
    return done;
}

bool PPPForgivenessFTEDetails::CalculateForgivenessEmployeeData(const Employee& employee, DateType32 start,
                                                                DateType32 end, EmployeeData& data)
{
    return Guarded(
        false, Reporting("Failed to CalculateAndAddJSONForCPAPCP: %s", "Failed to CalculateAndAddJSONForCPAPCP"), [&] {
            data.avgNoOfHoursPaidPerWeek = GetAvgHoursPaidPerWeek(employee, start, end);
            // This sum is uncapped, unlike the weekly average above.
            data.noOfHoursPaidInPeriod = 0.0;
            for (const auto& [id, paycheck] : employee.paychecks)
                if (FallsInPeriod(paycheck, start, end))
                    data.noOfHoursPaidInPeriod += paycheck.hours;
            data.name = employee.name;
            data.ssn = employee.ssn;
            data.firstName = employee.firstName;
            data.lastName = employee.lastName;
            data.hasPayHistoryForThisPeriod = HasPayHistoryInPeriod(employee, start, end);
            data.hasPayHistoryFor2019 = HasPayHistoryInPeriod(employee, kFirstDay, kEndOf2019);

            DateType32 earliest;
            DateType32 latest;
            CollectPaychecksInPeriod(employee, start, end, earliest, latest, data.paycheckList);
            // The prorated paychecks join this list only at the end, so that their full amounts
            // stay out of these totals.
            for (const PaycheckRecord& record : data.paycheckList)
            {
                data.healthBenefit += record.healthBenefit;
                data.retirementBenefit += record.retirementBenefit;
                data.cashCompensation += record.cashCompensation;
                data.taxesIncurred += record.taxTotal;
            }
            // Without pay the dates stay unset, and CalculateForgivenessData repeats this test
            // before it reads them.
            if (data.cashCompensation > 0)
            {
                data.minPaycheckDate = earliest;
                data.maxPaycheckDate = latest;
            }
            // In a one-day period a paycheck whose pay period holds the day has already counted in
            // full, so nothing is left to prorate.
            if (start.Compare(end) == 0)
                return true;

            std::list<PaycheckRecord> candidates;
            DateType32 next = kLastDay;
            for (const auto& [id, paycheck] : employee.paychecks)
            {
                // Paychecks dated up to the end are not prorated; what remains are later ones
                // whose pay period reaches into this period.
                if (paycheck.paycheckDate.Compare(end) < 1 || !SharesDays(paycheck, start, end))
                    continue;
                // The table has no order, so an earlier date discards what was gathered. From
                // paychecks of 8 May, 1 May and 1 May, both of 1 May remain. One dated kLastDay
                // equals the starting value and is still kept.
                if (paycheck.paycheckDate.Compare(next) < 0)
                {
                    candidates.clear();
                    next = paycheck.paycheckDate;
                }
                if (paycheck.paycheckDate.Compare(next) == 0)
                    candidates.push_back(paycheck);
            }
            for (const PaycheckRecord& candidate : candidates)
            {
                // For a period of 1 to 30 April and a pay period of 20 April to 3 May, 11 of 14
                // days fall inside, so pay of 1400 counts as 1100.
                const double share =
                    static_cast<double>(
                        CountOverlapDays(start, end, candidate.payPeriodStartDate, candidate.payPeriodEndDate)) /
                    static_cast<double>(CountDaysInclusive(candidate.payPeriodStartDate, candidate.payPeriodEndDate));
                data.proratedCashCompensation += share * candidate.cashCompensation;
                data.proratedTaxesIncurred += share * candidate.taxTotal;
            }
            if (data.proratedCashCompensation > 0)
                data.proratedPaycheckDate = next;
            data.paycheckList.splice(data.paycheckList.end(), candidates);
            return true;
        });
}

bool PPPForgivenessFTEDetails::CalculateForgivenessData(const EmployeeTable& employees,
                                                        std::map<int, double>& taxPayments, ForgivenessData& data)
{
    const auto failed =
        Reporting("Failed to CalculateAndAddJSONForCPAPCP: %s", "Failed to CalculateAndAddJSONForCPAPCP");
    return Guarded(false, failed, [&] {
        DateType32 start;
        DateType32 end;
        if (!ReadPeriod(data.periodStartDate, data.periodEndDate, start, end))
        {
            LogError("Failed to CalculateAndAddJSONForCPAPCP");
            return false;
        }
        CompanyData& company = data.companyData;
        // The caller passes the same map for each period, so the previous period's payments must
        // go first or they could be counted again.
        taxPayments.clear();
        GetTaxPaymentsFromPSP(taxPayments, start, end);
        // This must follow the call above, since a tax-payment answer is what supplies the
        // activation date.
        company.isDIYToAssistedMigrator = IsDateInRange(start, end, m_activationDate);

        // Record 0 is left out. The entry is added before it is computed and the result is not
        // checked, so an employee whose calculation fails still appears, with what was reached.
        for (const auto& [id, employee] : employees)
            if (employee.id >= 1)
                CalculateForgivenessEmployeeData(employee, start, end, data.employeeData.emplace_back());

        // The bounds start crossed so that real dates replace them; a company without pay keeps 31
        // December 2021 as minimum and 1 January 2019 as maximum.
        company.taxIncurredMaxPaycheckDate = company.taxIncurredproratedMaxPaycheckDate = kFirstDay;
        company.taxIncurredMinPaycheckDate = company.taxIncurredproratedMinPaycheckDate = kLastDay;
        for (const EmployeeData& employee : data.employeeData)
        {
            company.totalIncurredTaxes += employee.taxesIncurred;
            company.totalProratedTaxes += employee.proratedTaxesIncurred;
            company.totalInsuranceBenefit += employee.healthBenefit;
            company.totalRetirementBenefit += employee.retirementBenefit;
            if (employee.cashCompensation > 0)
            {
                company.taxIncurredMinPaycheckDate =
                    std::min(company.taxIncurredMinPaycheckDate, employee.minPaycheckDate);
                company.taxIncurredMaxPaycheckDate =
                    std::max(company.taxIncurredMaxPaycheckDate, employee.maxPaycheckDate);
            }
            if (employee.proratedCashCompensation > 0)
            {
                company.taxIncurredproratedMinPaycheckDate =
                    std::min(company.taxIncurredproratedMinPaycheckDate, employee.proratedPaycheckDate);
                company.taxIncurredproratedMaxPaycheckDate =
                    std::max(company.taxIncurredproratedMaxPaycheckDate, employee.proratedPaycheckDate);
            }
            if (employee.hasPayHistoryForThisPeriod)
                company.hasPayrollHistory = true;
        }

        // The map is sorted by date number, so the walk starts at the first payment on or after
        // the start and includes those on the end date.
        const int last = static_cast<int>(end.AsULong());
        for (auto payment = taxPayments.lower_bound(static_cast<int>(start.AsULong()));
             payment != taxPayments.end() && payment->first <= last; ++payment)
            company.totalPaidTaxes += payment->second;

        // The company's own liability adjustments were not part of the employee loop, so their
        // taxes are added here.
        if (const auto own = employees.find(0); own != employees.end())
            for (const auto& [id, adjustment] : own->second.liabilityAdjustments)
                if (FallsInPeriod(adjustment, start, end))
                    company.totalIncurredTaxes += adjustment.taxTotal;
        return true;
    });
}

} // namespace PPPForgivenessFTEDetails

// The average monthly payroll cost report as a property tree, built where it stands: every value a string, amounts,
// rates and hours with two decimals, and an empty list as the empty string.

#include "src/foundation/Json.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"

namespace PPPAverageMonthlyCostDetails {

namespace {

using boost::property_tree::ptree;
using PaycheckProtectionProgram::ToFixedString;

// Values are shortened only here, on their way into the text. The company totals were added up
// from the full values, so they need not equal the sum of the printed employee figures.
std::string Amount(double value)
{
    return ToFixedString(value, 2);
}

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

// The buffer is local, so the text must be returned as a std::string, which is made before the
// buffer goes away.
std::string DateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kTwoDigitYear);
}

void PutItems(ptree& record, const char* key, const std::list<PayItemDetail>& items)
{
    // The key is added before the loop, so a record without items still carries it.
    ptree& list = AppendChild(record, key);
    for (const PayItemDetail& item : items)
    {
        // Children without a key are how a property tree holds the elements of a JSON array.
        ptree& line = AppendChild(list);
        AppendText(line, "name", item.name);
        AppendText(line, "amount", Amount(item.amount));
    }
}

void PutRecord(ptree& records, const PaycheckData& paycheck, bool adjustment)
{
    ptree& record = AppendChild(records);
    AppendText(record, "checkDate", DateText(paycheck.checkDate));
    AppendText(record, "periodStartDate", DateText(paycheck.payPeriodStart));
    AppendText(record, "periodEndDate", DateText(paycheck.payPeriodEnd));
    AppendText(record, "netAmount", Amount(paycheck.netAmount));
    // Paychecks and adjustments go into the same array, and this flag is what tells them apart.
    AppendText(record, "liabAdjustment", Flag(adjustment));
    ptree& wages = AppendChild(record, "wageDetails");
    for (const WageDetail& wage : paycheck.wageDetails)
    {
        ptree& line = AppendChild(wages);
        AppendText(line, "name", wage.name);
        AppendText(line, "amount", Amount(wage.amount));
        AppendText(line, "rate", Amount(wage.rate));
        AppendText(line, "hours", Amount(wage.hours));
    }
    PutItems(record, "deductionDetails", paycheck.deductionDetails);
    PutItems(record, "employeeTaxDetails", paycheck.employeeTaxDetails);
    // This key differs from the field's name and lacks the "Details" ending of its neighbours;
    // whoever reads the report finds the list by this exact key.
    PutItems(record, "employerContributions", paycheck.employerContributionDetails);
    PutItems(record, "employerTaxDetails", paycheck.employerTaxDetails);
}

} // namespace

// Builds the tree from the top down and only reads the data, so every figure must be final before
// the call. It makes no check of its own: after a failed read or a period out of range it writes
// what was gathered, with zeros for costs that were not computed.
std::string PPPAverageMonthlyCostDetails::WriteReport(const AverageMonthlyCostData& data)
{
    ptree root;
    ptree& period = AppendChild(AppendChild(root, "paycheckProtectionData"), "averageMonthlyCostData");
    // The dates go back as the request wrote them, not through DateText, so even a text that did
    // not read as a date appears unchanged.
    AppendText(period, "periodStartDate", data.periodStartDate);
    AppendText(period, "periodEndDate", data.periodEndDate);
    AppendText(period, "companyName", data.companyName);
    AppendText(period, "paycheckHistoryFlag", Flag(data.paycheckHistoryFlag));
    AppendText(period, "morvPayrollRunForMidFeb2020", Flag(data.midFebPayrollFlag));
    AppendText(period, "totalPayrollCost", Amount(data.totalPayrollCost));
    AppendText(period, "averageMonthlyPayrollCost", Amount(data.averageMonthlyPayrollCost));
    ptree& employees = AppendChild(period, "employeeData");
    // The table is an unordered map, so the order of employees is unspecified and readers must not
    // rely on it. The same holds for the records within each group below.
    for (const auto& [id, employee] : data.employees)
    {
        ptree& entry = AppendChild(employees);
        AppendText(entry, "name", employee.name);
        AppendText(entry, "grossEarning", Amount(employee.grossEarning));
        AppendText(entry, "adjustedEarning", Amount(employee.adjustedEarning));
        AppendText(entry, "allowableEmployerTaxes", Amount(employee.allowableEmployerTaxes));
        AppendText(entry, "allowableCompanyContribution", Amount(employee.allowableCompanyContribution));
        AppendText(entry, "payrollCost", Amount(employee.payrollCost));
        // One array takes both kinds, with all paychecks before the first adjustment.
        ptree& records = AppendChild(entry, "paychecks");
        for (const auto& [number, paycheck] : employee.paychecks)
            PutRecord(records, paycheck, false);
        for (const auto& [number, adjustment] : employee.liabilityAdjustments)
            PutRecord(records, adjustment, true);
    }
    return WriteJson(root, false);
}

} // namespace PPPAverageMonthlyCostDetails

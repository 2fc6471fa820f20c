// The average monthly payroll cost report as a property tree, built where it stands: every value a string, amounts,
// rates and hours with two decimals, and an empty list as the empty string.

#include "src/foundation/Json.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"

namespace PPPAverageMonthlyCostDetails {

namespace {

using boost::property_tree::ptree;
using PaycheckProtectionProgram::ToFixedString;

std::string Amount(double value)
{
    return ToFixedString(value, 2);
}

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

std::string DateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kTwoDigitYear);
}

void PutItems(ptree& record, const char* key, const std::list<PayItemDetail>& items)
{
    ptree& list = record.put_child(key, ptree());
    for (const PayItemDetail& item : items)
    {
        ptree& line = list.push_back({"", ptree()})->second;
        line.put("name", item.name);
        line.put("amount", Amount(item.amount));
    }
}

void PutRecord(ptree& records, const PaycheckData& paycheck, bool adjustment)
{
    ptree& record = records.push_back({"", ptree()})->second;
    record.put("checkDate", DateText(paycheck.checkDate));
    record.put("periodStartDate", DateText(paycheck.payPeriodStart));
    record.put("periodEndDate", DateText(paycheck.payPeriodEnd));
    record.put("netAmount", Amount(paycheck.netAmount));
    record.put("liabAdjustment", Flag(adjustment));
    ptree& wages = record.put_child("wageDetails", ptree());
    for (const WageDetail& wage : paycheck.wageDetails)
    {
        ptree& line = wages.push_back({"", ptree()})->second;
        line.put("name", wage.name);
        line.put("amount", Amount(wage.amount));
        line.put("rate", Amount(wage.rate));
        line.put("hours", Amount(wage.hours));
    }
    PutItems(record, "deductionDetails", paycheck.deductionDetails);
    PutItems(record, "employeeTaxDetails", paycheck.employeeTaxDetails);
    PutItems(record, "employerContributions", paycheck.employerContributionDetails);
    PutItems(record, "employerTaxDetails", paycheck.employerTaxDetails);
}

} // namespace

std::string PPPAverageMonthlyCostDetails::WriteReport(const AverageMonthlyCostData& data)
{
    ptree root;
    ptree& period = root.put_child("paycheckProtectionData", ptree()).put_child("averageMonthlyCostData", ptree());
    period.put("periodStartDate", data.periodStartDate);
    period.put("periodEndDate", data.periodEndDate);
    period.put("companyName", data.companyName);
    period.put("paycheckHistoryFlag", Flag(data.paycheckHistoryFlag));
    period.put("morvPayrollRunForMidFeb2020", Flag(data.midFebPayrollFlag));
    period.put("totalPayrollCost", Amount(data.totalPayrollCost));
    period.put("averageMonthlyPayrollCost", Amount(data.averageMonthlyPayrollCost));
    ptree& employees = period.put_child("employeeData", ptree());
    for (const auto& [id, employee] : data.employees)
    {
        ptree& entry = employees.push_back({"", ptree()})->second;
        entry.put("name", employee.name);
        entry.put("grossEarning", Amount(employee.grossEarning));
        entry.put("adjustedEarning", Amount(employee.adjustedEarning));
        entry.put("allowableEmployerTaxes", Amount(employee.allowableEmployerTaxes));
        entry.put("allowableCompanyContribution", Amount(employee.allowableCompanyContribution));
        entry.put("payrollCost", Amount(employee.payrollCost));
        ptree& records = entry.put_child("paychecks", ptree());
        for (const auto& [number, paycheck] : employee.paychecks)
            PutRecord(records, paycheck, false);
        for (const auto& [number, adjustment] : employee.liabilityAdjustments)
            PutRecord(records, adjustment, true);
    }
    return WriteJson(root, false);
}

} // namespace PPPAverageMonthlyCostDetails

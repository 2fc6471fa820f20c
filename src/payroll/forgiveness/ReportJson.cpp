/*
 * Turns the finished report into a tree of named text values, ready to be written as JSON. The
 * work runs from the top down: the report holds a list of FTE periods and a list of forgiveness
 * periods, and each forgiveness period holds its employees, their paychecks and the lines of
 * those, with one writer for each level calling the next. Each writer builds a tree of its own and
 * returns it, and they share no state, so any of them can be used alone. Nothing is calculated
 * here beyond deciding whether a date is shown; totals arrive ready in the report's records.
 */
#include "src/payroll/forgiveness/ReportJson.h"

#include "src/foundation/Json.h"

namespace PPPForgivenessFTEDetails {

namespace {

using PaycheckProtectionProgram::BoolToString;
using PaycheckProtectionProgram::ToFixedString;

std::string Amount(double value)
{
    return ToFixedString(value, 2);
}

std::string Tenths(double value)
{
    return ToFixedString(value, 1);
}

// Empty unless the amount that the date belongs to is above 0.
std::string DateIf(bool written, DateType32 date)
{
    char text[kDateTextSize];
    // The result is a string of its own, so nothing refers to the local buffer after the return.
    return written ? DateToString(text, date, static_cast<AYearFormat>(1)) : "";
}

// Writes a list as children with empty keys, which is how a property tree represents a JSON array.
// The list's node is added even when there are no records, so the key is present in either case.
// The writer is a parameter so that each record type can bring its own function.
template <class Record, class Writer>
void PutList(Tree& tree, const char* key, const std::list<Record>& records, Writer write)
{
    Tree& list = AppendChild(tree, key);
    for (const Record& record : records)
        AppendChild(list, "", write(record));
}

} // namespace

Tree WriteReportJson(const std::list<Report::FTEData>& fte, const std::list<Report::ForgivenessData>& forgiveness)
{
    Tree tree;
    PutList(tree, "fteData", fte, WriteFTEDataJson);
    PutList(tree, "forgivenessData", forgiveness, WriteForgivenessDataJson);
    return tree;
}

// The two FTE figures stand side by side, and hasPayHistory is written separately, so a reader can
// tell a figure of 0.0 with pay history from one without.
Tree WriteFTEDataJson(const Report::FTEData& fte)
{
    Tree tree;
    AppendText(tree, "periodStartDate", fte.periodStartDate);
    AppendText(tree, "periodEndDate", fte.periodEndDate);
    AppendText(tree, "simplified", Tenths(fte.simplified));
    AppendText(tree, "regular", Tenths(fte.regular));
    AppendText(tree, "hasPayHistory", BoolToString(fte.hasPayHistory));
    return tree;
}

Tree WriteForgivenessDataJson(const Report::ForgivenessData& forgiveness)
{
    Tree tree;
    AppendText(tree, "periodStartDate", forgiveness.periodStartDate);
    AppendText(tree, "periodEndDate", forgiveness.periodEndDate);
    PutList(tree, "employeeData", forgiveness.employeeData, WriteEmployeeDataJson);
    AppendChild(tree, "companyData", WriteCompanyDataJson(forgiveness.companyData));
    return tree;
}

// The paycheck dates depend on the amounts beside them, each on its own: with cash compensation of
// 0 and a prorated amount of 500, the minimum and maximum dates are empty while the prorated date
// is written. A negative amount hides its dates as well.
Tree WriteEmployeeDataJson(const Report::EmployeeData& employee)
{
    Tree tree;
    AppendText(tree, "name", employee.name);
    AppendText(tree, "firstName", employee.firstName);
    AppendText(tree, "lastName", employee.lastName);
    AppendText(tree, "ssn", employee.ssn);
    AppendText(tree, "minPaycheckDate", DateIf(employee.cashCompensation > 0.0, employee.minPaycheckDate));
    AppendText(tree, "maxPaycheckDate", DateIf(employee.cashCompensation > 0.0, employee.maxPaycheckDate));
    AppendText(tree, "proratedPaycheckDate",
               DateIf(employee.proratedCashCompensation > 0.0, employee.proratedPaycheckDate));
    AppendText(tree, "cashCompensation", Amount(employee.cashCompensation));
    AppendText(tree, "proratedCashCompensation", Amount(employee.proratedCashCompensation));
    AppendText(tree, "taxesIncurred", Amount(employee.taxesIncurred));
    AppendText(tree, "proratedTaxesIncurred", Amount(employee.proratedTaxesIncurred));
    AppendText(tree, "hasPayHistoryFor2019", BoolToString(employee.hasPayHistoryFor2019));
    AppendText(tree, "hasPayHistoryForThisPeriod", BoolToString(employee.hasPayHistoryForThisPeriod));
    AppendText(tree, "avgNoOfHoursPaidPerWeek", Tenths(employee.avgNoOfHoursPaidPerWeek));
    AppendText(tree, "noOfHoursPaidInPeriod", Tenths(employee.noOfHoursPaidInPeriod));
    PutList(tree, "paycheckList", employee.paycheckList, WritePaycheckJson);
    return tree;
}

Tree WriteCompanyDataJson(const Report::CompanyData& company)
{
    // Each flag governs a pair of dates, so the minimum and maximum of a pair are either both
    // written or both empty. The test uses the unrounded total: 0.001 still shows the dates.
    const bool incurred = company.totalIncurredTaxes > 0.0;
    const bool prorated = company.totalProratedTaxes > 0.0;
    Tree tree;
    AppendText(tree, "hasPayrollHistory", BoolToString(company.hasPayrollHistory));
    AppendText(tree, "totalPaidTaxes", Amount(company.totalPaidTaxes));
    AppendText(tree, "totalIncurredTaxes", Amount(company.totalIncurredTaxes));
    AppendText(tree, "totalProratedTaxes", Amount(company.totalProratedTaxes));
    AppendText(tree, "totalTaxes", Amount(company.totalTaxes));
    AppendText(tree, "taxIncurredMinPaycheckDate", DateIf(incurred, company.taxIncurredMinPaycheckDate));
    AppendText(tree, "taxIncurredMaxPaycheckDate", DateIf(incurred, company.taxIncurredMaxPaycheckDate));
    // Readers find values by the exact key, including the lower-case "prorated" in the middle of
    // this one and the next, so the spelling is part of the format.
    AppendText(tree, "taxIncurredproratedMinPaycheckDate",
               DateIf(prorated, company.taxIncurredproratedMinPaycheckDate));
    AppendText(tree, "taxIncurredproratedMaxPaycheckDate",
               DateIf(prorated, company.taxIncurredproratedMaxPaycheckDate));
    AppendText(tree, "isDIYToAssistedMigrator", BoolToString(company.isDIYToAssistedMigrator));
    AppendText(tree, "isAssisted", BoolToString(company.isAssisted));
    AppendText(tree, "totalInsuranceBenefit", Amount(company.totalInsuranceBenefit));
    AppendText(tree, "totalRetirementBenefit", Amount(company.totalRetirementBenefit));
    return tree;
}

// The dates are written whatever the amounts, unlike those of employees and the company. The
// record's benefit sums, its total hours and its mark for assumed hours are not written; hours
// appear only on the separate lines.
Tree WritePaycheckJson(const Report::PaycheckRecord& paycheck)
{
    Tree tree;
    AppendText(tree, "paycheckID", std::to_string(paycheck.paycheckID));
    AppendText(tree, "paycheckDate", DateIf(true, paycheck.paycheckDate));
    AppendText(tree, "payPeriodStartDate", DateIf(true, paycheck.payPeriodStartDate));
    AppendText(tree, "payPeriodEndDate", DateIf(true, paycheck.payPeriodEndDate));
    AppendText(tree, "cashCompensation", Amount(paycheck.cashCompensation));
    PutList(tree, "cashCompItems", paycheck.cashCompItems, WritePayLineItemJson);
    AppendText(tree, "taxTotal", Amount(paycheck.taxTotal));
    PutList(tree, "taxItems", paycheck.taxItems, WritePayLineItemJson);
    return tree;
}

// For a type 0 line of cash compensation the hours are the ones that AddCashCompItem worked out
// from the pay period, not those read from the database. The type and tracking type go out as
// plain numbers.
Tree WritePayLineItemJson(const Report::PayLineItem& line)
{
    Tree tree;
    AppendText(tree, "itemName", line.itemName);
    AppendText(tree, "amount", Amount(line.amount));
    AppendText(tree, "type", std::to_string(line.type));
    AppendText(tree, "trackingType", std::to_string(line.trackingType));
    AppendText(tree, "hours", Tenths(line.hours));
    return tree;
}

} // namespace PPPForgivenessFTEDetails
